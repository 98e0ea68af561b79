/*
 * Feeds parsed script steps to the input router, one step per scheduler task. start queues the
 * first task; each run of runSteps takes the step at next_, performs it and queues the following
 * run, after the wait's time or with no delay. At most one task is queued at a time, and pending_
 * holds its id.
 */
#include "runtime/backend/headless/ScriptPlayer.hpp"

#include "runtime/input/InputRouter.hpp"

namespace runtime {

ScriptPlayer::ScriptPlayer(Scheduler& scheduler, InputRouter& input, std::vector<ScriptStep> steps,
                           Actions actions)
    : scheduler_(scheduler), input_(input), steps_(std::move(steps)), actions_(std::move(actions)) {}

ScriptPlayer::~ScriptPlayer() {
    // The queued task captures this, so it must not outlive the player.
    if (pending_) scheduler_.cancel(pending_);
}

void ScriptPlayer::start() {
    if (pending_) return;
    pending_ = scheduler_.callAfter(0, [this] {
        // Cleared before the step runs, because runSteps stores the id of the next task here.
        pending_ = 0;
        runSteps();
    });
}

// One step a turn, so that what a step releases goes before the next step, as between events.
void ScriptPlayer::runSteps() {
    if (next_ >= steps_.size()) {
        if (actions_.quit) actions_.quit();
        return;
    }
    const ScriptStep& step = steps_[next_++];
    if (step.kind == ScriptStep::Kind::Quit) {
        // Skips whatever follows the quit, so that finished() turns true even when steps are left.
        next_ = steps_.size();
        if (actions_.quit) actions_.quit();
        return;
    }
    perform(step);
    // The step's effect comes first and the delay after it; a wait does nothing in perform and
    // acts only through this delay.
    pending_ = scheduler_.callAfter(step.kind == ScriptStep::Kind::Wait ? step.ms : 0, [this] {
        pending_ = 0;
        runSteps();
    });
}

void ScriptPlayer::perform(const ScriptStep& step) {
    switch (step.kind) {
    case ScriptStep::Kind::Press:
        input_.pointerDown(step.x, step.y);
        break;
    case ScriptStep::Kind::Release:
        input_.pointerUp(step.x, step.y);
        break;
    case ScriptStep::Kind::Move:
        input_.pointerMove(step.x, step.y);
        break;
    case ScriptStep::Kind::Click:
        input_.pointerMove(step.x, step.y);
        input_.pointerDown(step.x, step.y);
        input_.pointerUp(step.x, step.y);
        break;
    case ScriptStep::Kind::RightClick:
        input_.pointerMove(step.x, step.y);
        input_.secondaryDown(step.x, step.y);
        break;
    case ScriptStep::Kind::Key:
        input_.keyDown(step.key, step.charCode);
        input_.keyUp(step.key, step.charCode);
        break;
    case ScriptStep::Kind::Type:
        input_.textInput(step.text);
        break;
    case ScriptStep::Kind::Shot:
        if (actions_.shot) actions_.shot(step.text);
        break;
    case ScriptStep::Kind::Wait:
    case ScriptStep::Kind::Quit:
        break;
    }
}

} // namespace runtime
