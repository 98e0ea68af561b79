#pragma once

#include <functional>
#include <string_view>

namespace runtime {

// The one debug output of the program. Lines go to standard error unless a sink is installed
// (tests capture them, the game's text debug mode shows them on the stage).
void debugLog(std::string_view line);

using DebugSink = std::function<void(std::string_view)>;
// Installs a sink and returns the previous one; an empty sink restores standard error.
DebugSink setDebugSink(DebugSink sink);

} // namespace runtime
