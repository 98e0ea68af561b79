#pragma once

#include "runtime/core/OwnerScope.hpp"

#include <functional>

namespace zobolegs {

// Runs a function each time the local time's seconds change, for a clock whose hands move once a
// second: between the changes nothing wakes the program (a frame listener would, 25 times a second).
// Where the local time's seconds may change at any moment (a source set by hand), it reads again every
// frame period. The task is recorded in the owner's scope: stop() or the scope's end ends it.
class EachLocalSecond {
public:
    EachLocalSecond() = default;
    EachLocalSecond(const EachLocalSecond&) = delete;
    EachLocalSecond& operator=(const EachLocalSecond&) = delete;

    // From the next change on; a running one starts again with `fn`.
    void start(runtime::OwnerScope& scope, std::function<void()> fn);
    void stop();
    bool running() const { return task_ != 0; }

private:
    void scheduleNext();

    runtime::OwnerScope* scope_ = nullptr;
    std::function<void()> fn_;
    runtime::TaskId task_ = 0;
};

} // namespace zobolegs
