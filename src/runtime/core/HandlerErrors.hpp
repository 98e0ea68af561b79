#pragma once

#include <exception>
#include <functional>
#include <string>

namespace runtime {

// An exception from one handler (a listener, a frame script) stops that handler only: the code that
// called it hands the error here, with what was being handled, and goes on with the next handler.
// The sink decides what becomes of it (the runtime reports it or rethrows it at the end of the turn).
// Without a sink the error leaves at once, as if nothing had caught it.
using HandlerErrorSink = std::function<void(std::exception_ptr error, const std::string& handling)>;
// Installs a sink and returns the previous one.
HandlerErrorSink setHandlerErrorSink(HandlerErrorSink sink);
// `handling` says what failed, for the debug output: `a "click" listener`.
void handlerFailed(std::exception_ptr error, const std::string& handling);

} // namespace runtime
