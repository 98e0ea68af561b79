/*
 * Holds the program's one handler error sink and passes failures to it. The sink is a
 * function-local static, so it is constructed on first use, whatever the order of static
 * initialisation.
 */
#include "runtime/core/HandlerErrors.hpp"

#include <utility>

namespace runtime {
namespace {
HandlerErrorSink& handlerErrorSink() {
    static HandlerErrorSink sink;
    return sink;
}
} // namespace

HandlerErrorSink setHandlerErrorSink(HandlerErrorSink sink) {
    return std::exchange(handlerErrorSink(), std::move(sink));
}

void handlerFailed(std::exception_ptr error, const std::string& handling) {
    if (const auto& sink = handlerErrorSink()) {
        sink(std::move(error), handling);
        return;
    }
    std::rethrow_exception(error);
}

} // namespace runtime
