/*
 * Routes debug lines through one sink slot shared by both functions, where an empty slot means
 * standard error.
 */
#include "runtime/core/Log.hpp"

#include <cstdio>
#include <utility>

namespace runtime {
namespace {
DebugSink& currentSink() {
    static DebugSink sink;
    return sink;
}
} // namespace

void debugLog(std::string_view line) {
    if (const auto& sink = currentSink()) {
        sink(line);
        return;
    }
    // A view need not end in a zero byte, so its length goes in as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

DebugSink setDebugSink(DebugSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace runtime
