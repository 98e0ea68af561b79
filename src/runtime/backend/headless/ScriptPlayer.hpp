#pragma once

#include "runtime/backend/headless/InputScript.hpp"
#include "runtime/time/Scheduler.hpp"

#include <functional>
#include <string>
#include <vector>

namespace runtime {

class InputRouter;

// Plays a script's steps on the scheduler, as input of the stage: each `wait` lets the clock run
// that long before the next step; the other steps happen at once, in order. `click` is a move, a
// press and a release at the point; `key` a key down and up; `type` the text as typed. The end
// of the script quits like `quit` does.
class ScriptPlayer {
public:
    struct Actions {
        std::function<void(const std::string& file)> shot;
        std::function<void()> quit;
    };

    ScriptPlayer(Scheduler& scheduler, InputRouter& input, std::vector<ScriptStep> steps, Actions actions);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // The first steps run on the scheduler's next turn.
    void start();
    bool finished() const { return next_ >= steps_.size() && !pending_; }

private:
    void runSteps();
    void perform(const ScriptStep& step);

    Scheduler& scheduler_;
    InputRouter& input_;
    std::vector<ScriptStep> steps_;
    Actions actions_;
    std::size_t next_ = 0;
    TaskId pending_ = 0;
};

} // namespace runtime
