/*
 * Moves a playhead along a timeline and keeps the clip's children and scripts matched to its
 * frame. A goto sets the frame, builds its children, announces it and runs the pending scripts of
 * the subtree; the tick methods move just the frame number. slots_ runs parallel to the timeline's
 * placements and remembers the child made for each. scriptPending_ marks a script that is due,
 * runningScript_ keeps a clip from re-entering its own, and settled_, cleared by a goto and set by
 * settleIn, holds a fresh frame through the coming tick.
 */
#include "runtime/display/MovieClip.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/HandlerErrors.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/SymbolLibrary.hpp"
#include "runtime/time/Easing.hpp"

#include <algorithm>

namespace runtime {
namespace {
// MovieClip's constructor is protected, so make_shared needs a derived type it can construct.
struct MakeShared : MovieClip {};

// A frame script that keeps sending its clip to another frame would never end; past this many
// rounds in one go the rest is dropped with a log line.
constexpr int kMaxScriptRounds = 64;

// Lets the label getters return a reference when there is no label.
const std::string& emptyString() {
    static const std::string empty;
    return empty;
}

// The looks a placement gives its child on `frame`, tweened between keys.
DisplayObject::Looks placedLooks(const ChildPlacement& p, int frame);
} // namespace

std::shared_ptr<MovieClip> MovieClip::create() {
    auto clip = std::make_shared<MakeShared>();
    clip->bindTimeline(std::make_shared<TimelineDef>());
    return clip;
}

std::shared_ptr<MovieClip> MovieClip::create(std::shared_ptr<const TimelineDef> timeline,
                                             std::shared_ptr<const SymbolLibrary> library) {
    auto clip = std::make_shared<MakeShared>();
    // Set before bindTimeline, which already makes the children of frame 1 from it.
    clip->library_ = std::move(library);
    clip->bindTimeline(timeline ? std::move(timeline) : std::make_shared<TimelineDef>());
    return clip;
}

MovieClip::MovieClip() : Sprite(DisplayKind::MovieClip) {}

MovieClip::~MovieClip() = default;

// slots_ must match the placements before constructFrame indexes it. The script of frame 1 is only
// marked as due here; it runs with a later pass over pending scripts.
void MovieClip::bindTimeline(std::shared_ptr<const TimelineDef> timeline) {
    timeline_ = std::move(timeline);
    slots_.assign(timeline_->children.size(), {});
    currentFrame_ = 1;
    constructFrame();
    scriptPending_ = hasScriptFor(1);
}

// At least 1 even for an empty timeline, so that the clamps and the modulo by this value hold.
int MovieClip::totalFrames() const {
    return std::max(1, timeline_->totalFrames);
}

const std::map<std::string, int>& MovieClip::labels() const {
    return timeline_->labels;
}

bool MovieClip::hasLabel(const std::string& label) const {
    return timeline_->labels.count(label) != 0;
}

int MovieClip::frameOfLabel(const std::string& label) const {
    const auto it = timeline_->labels.find(label);
    if (it == timeline_->labels.end())
        throw Error("MovieClip : the label \"" + label + "\" does not exist in the clip \"" + describe() +
                    "\".");
    return it->second;
}

const std::string& MovieClip::currentLabel() const {
    const std::string* best = nullptr;
    int bestFrame = 0;
    for (const auto& [label, frame] : timeline_->labels) {
        // With labels at 1 and 5, frame 4 gives the one at 1. When labels share a frame, the
        // strict comparison keeps the first by name.
        if (frame <= currentFrame_ && frame > bestFrame) best = &label, bestFrame = frame;
    }
    return best ? *best : emptyString();
}

const std::string& MovieClip::currentFrameLabel() const {
    for (const auto& [label, frame] : timeline_->labels)
        if (frame == currentFrame_) return label;
    return emptyString();
}

std::string MovieClip::describe() const {
    if (!name().empty()) return name();
    if (!className().empty()) return className();
    return "MovieClip";
}

void MovieClip::stop() {
    playing_ = false;
}

void MovieClip::play() {
    playing_ = true;
}

void MovieClip::gotoAndStop(int frame) {
    goTo(frame, false);
}

// The label is looked up first, so an unknown one raises its error before the clip has changed.
void MovieClip::gotoAndStop(const std::string& label) {
    goTo(frameOfLabel(label), false);
}

void MovieClip::gotoAndPlay(int frame) {
    goTo(frame, true);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    goTo(frameOfLabel(label), true);
}

void MovieClip::nextFrame() {
    goTo(std::min(currentFrame_ + 1, totalFrames()), false);
}

void MovieClip::prevFrame() {
    goTo(std::max(currentFrame_ - 1, 1), false);
}

void MovieClip::goTo(int frame, bool play) {
    // Set before the early return below: a goto to the current frame still starts or stops the
    // clip, but rebuilds nothing and runs no script.
    playing_ = play;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == currentFrame_) return;
    // Listeners and scripts run below and may drop the last other reference to this clip.
    const auto keep = shared();
    currentFrame_ = frame;
    settled_ = false;
    constructFrame();
    // Set before the event goes out. A listener may itself send the clip to another frame, and
    // that frame's flag must not be overwritten afterwards.
    scriptPending_ = hasScriptFor(frame);
    notifyConstructed();
    // From this clip's own script the new frame's script runs when the current one returns.
    if (!runningScript_) runScriptsIn(*this);
}

// Passing null just removes the script. Otherwise the new one is marked as due, so it gets onFrame
// for the frame the clip is already on.
void MovieClip::setFrameScript(std::unique_ptr<FrameScript> script) {
    script_ = std::move(script);
    if (!script_) return;
    script_->onAttach(*this);
    scriptPending_ = true;
}

// A C++ script is called on every frame, data actions only on the frames that list them.
bool MovieClip::hasScriptFor(int frame) const {
    return script_ || timeline_->scripts.count(frame) != 0;
}

void MovieClip::notifyConstructed() {
    if (!hasEventListener(DisplayEvent::FRAME_CONSTRUCTED)) return;
    DisplayEvent event(DisplayEvent::FRAME_CONSTRUCTED);
    dispatchEvent(event);
}

bool MovieClip::willAdvance() const {
    return playing_ && settled_ && totalFrames() > 1;
}

// With 10 frames, counts 0, 9 and 10 give frames 1, 10 and 1.
int MovieClip::frameInStep(std::uint64_t stageFrames) const {
    return int(stageFrames % std::uint64_t(totalFrames())) + 1;
}

// Makes a loop show the same frame whenever it was placed: at count 12, a playing 10-frame clip
// goes to 13 % 10 + 1 = 4.
void MovieClip::fallInStep(std::uint64_t stageFrames) {
    // The frame it holds through the coming tick, as a clip just placed does not move on in it.
    if (timeline_->inStep && playing_) gotoAndPlay(frameInStep(stageFrames + 1));
}

// Moves the number alone and returns whether the clip advanced; neither the children nor
// scriptPending_ are updated here.
bool MovieClip::advanceForTick(std::uint64_t stageFrames) {
    if (!willAdvance()) return false;
    // Of 10 frames, 3 is followed by 4 and 10 by 1.
    currentFrame_ = timeline_->inStep ? frameInStep(stageFrames) : currentFrame_ % totalFrames() + 1;
    return true;
}

// Adds without wrapping or rebuilding, so `frames` must stay within what unchangedFramesAhead
// reports, which stops at the last frame.
void MovieClip::skipFrames(int frames, std::uint64_t stageFrames) {
    if (!willAdvance()) return;
    currentFrame_ = timeline_->inStep ? frameInStep(stageFrames) : currentFrame_ + frames;
}

// ---- timeline children ----

namespace {
// Compares exactly, so even the smallest tween step counts as a change.
bool sameLooks(const DisplayObject::Looks& a, const DisplayObject::Looks& b) {
    return a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY &&
           a.rotation == b.rotation && a.alpha == b.alpha && a.visible == b.visible;
}

DisplayObject::Looks placedLooks(const ChildPlacement& p, int frame) {
    DisplayObject::Looks looks{0, 0, 1, 1, 0, 1, true};
    if (p.keys.empty()) return looks;
    // Finds the last key at or before the frame, which needs keys sorted by frame. Before the
    // first key, that key's looks apply.
    std::size_t k = 0;
    while (k + 1 < p.keys.size() && p.keys[k + 1].frame <= frame)
        ++k;
    const PlacementKey& a = p.keys[k];
    looks = {a.x, a.y, a.scaleX, a.scaleY, a.rotation, a.alpha, a.visible};
    if (!a.tweenToNext || k + 1 >= p.keys.size()) return looks;
    const PlacementKey& b = p.keys[k + 1];
    // Also keeps the division below from a zero or negative span.
    if (b.frame <= a.frame || frame <= a.frame) return looks;
    const Easing ease = easing::byName(a.easing);
    // Between keys at frames 1 and 5, frame 2 gives 0.25, so x from 0 to 100 is at 25 when no
    // easing is found for the name.
    const double raw = std::clamp(double(frame - a.frame) / double(b.frame - a.frame), 0.0, 1.0);
    const double t = ease ? ease(raw) : raw;
    const auto mix = [t](double from, double to) { return from + (to - from) * t; };
    // Rotation is mixed as a plain number, so 350 to 10 runs back through 180. Visibility cannot
    // be mixed and holds until the next key.
    return {mix(a.x, b.x),
            mix(a.y, b.y),
            mix(a.scaleX, b.scaleX),
            mix(a.scaleY, b.scaleY),
            mix(a.rotation, b.rotation),
            mix(a.alpha, b.alpha),
            a.visible};
}
} // namespace

int MovieClip::unchangedFramesAhead() const {
    if (script_) return 0;
    const int frame = currentFrame_;
    const auto& placements = timeline_->children;
    const auto inRange = [](const ChildPlacement& p, int f) { return p.firstFrame <= f && f <= p.lastFrame; };
    int unchanged = 0;
    // Each frame is compared with the current one, not its neighbour. From frame 3 with a script
    // on 7 and nothing else changing, 4, 5 and 6 pass and the result is 3.
    for (int next = frame + 1; next <= totalFrames(); ++next, ++unchanged) {
        if (timeline_->scripts.count(next)) return unchanged;
        for (const ChildPlacement& p : placements) {
            const bool was = inRange(p, frame);
            if (was != inRange(p, next)) return unchanged;
            // A single key gives the same looks on every frame, so the comparison is skipped for
            // it.
            if (was && p.keys.size() > 1 && !sameLooks(placedLooks(p, next), placedLooks(p, frame)))
                return unchanged;
        }
    }
    return unchanged;
}

void MovieClip::constructFrame() {
    const int frame = currentFrame_;
    const auto& placements = timeline_->children;
    // Leaving children first, so the entering ones find their places among those that stay.
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const ChildPlacement& p = placements[i];
        SlotState& slot = slots_[i];
        if (!slot.present || (p.firstFrame <= frame && frame <= p.lastFrame)) continue;
        const auto instance = slot.instance.lock();
        // Cleared even when the child is gone or was moved, so that entering the range again makes
        // a new one.
        slot = {};
        // Removes the child only while it is still here under this slot; one that code has moved
        // to another parent stays there.
        if (instance && instance->parent_ == this && instance->timelineSlot_ == int(i)) {
            const int index = getChildIndex(*instance);
            if (index >= 0) detachAt(std::size_t(index));
        }
    }
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const ChildPlacement& p = placements[i];
        if (frame < p.firstFrame || frame > p.lastFrame) continue;
        SlotState& slot = slots_[i];
        // makeChild applies the looks itself. A slot that is present but whose child code removed
        // is not refilled while the range lasts.
        if (!slot.present) {
            makeChild(i);
            continue;
        }
        const auto instance = slot.instance.lock();
        if (instance && instance->parent_ == this && instance->timelineSlot_ == int(i) &&
            !instance->scriptedLooks_)
            instance->applyTimelineLooks(placedLooks(p, frame));
    }
}

// The place just after the last child of a lower slot, or 0 if there is none. Children with slots
// 0, 3 and -1 give index 1 for slot 2; negative slots are passed over.
std::size_t MovieClip::insertionIndexFor(int slot) const {
    std::size_t index = 0;
    for (std::size_t j = 0; j < children_.size(); ++j) {
        const int s = children_[j]->timelineSlot_;
        if (s >= 0 && s < slot) index = j + 1;
    }
    return index;
}

void MovieClip::makeChild(std::size_t slotIndex) {
    const ChildPlacement& p = timeline_->children[slotIndex];
    SlotState& slot = slots_[slotIndex];
    // Marked first: a symbol that cannot be made is reported once per entry into the range.
    slot.present = true;
    DisplayObjectPtr child;
    try {
        if (!library_)
            throw Error("MovieClip : the clip \"" + describe() +
                        "\" has no library to make its children from.");
        child = library_->instantiate(p.symbol);
    } catch (const Error& e) {
        // The slot stays present without an instance, and the clip carries on without this child.
        debugLog(e.what());
        return;
    }
    // Name and looks are set before the child joins the list, so it is never in there unnamed or
    // unplaced.
    child->setName(p.instanceName);
    child->applyTimelineLooks(placedLooks(p, currentFrame_));
    slots_[slotIndex].instance = child;
    DisplayObject& ref = *child;
    insertAt(std::move(child), insertionIndexFor(int(slotIndex)));
    // The slot number lets constructFrame find the child again to update or remove it, so it is
    // given only if the child is still here after the insertion.
    if (ref.parent_ == this) ref.timelineSlot_ = int(slotIndex);
}

// ---- frame scripts ----

void MovieClip::settleIn(DisplayObject& object) {
    if (object.kind() == DisplayKind::MovieClip) {
        auto& clip = static_cast<MovieClip&>(object);
        // A clip whose script is still due stays unsettled and therefore does not advance on the
        // next tick.
        clip.settled_ = !clip.scriptPending_;
    }
    for (const auto& child : static_cast<DisplayObjectContainer&>(object).children())
        if (child->isContainer()) settleIn(*child);
}

void MovieClip::runScriptsIn(DisplayObject& object) {
    if (object.kind() == DisplayKind::MovieClip) static_cast<MovieClip&>(object).runPendingScript();
    // A reference to the live list, so the loop below sees children that scripts add or remove.
    // The cast relies on callers passing containers only.
    const auto& kids = static_cast<DisplayObjectContainer&>(object).children();
    // By index: scripts may change the list as it is walked. Raw pointers are safe here: whatever
    // a script removes stays alive until the end of the turn.
    for (std::size_t i = 0; i < kids.size(); ++i) {
        DisplayObject* child = kids[i].get();
        if (child->isContainer()) runScriptsIn(*child);
    }
}

void MovieClip::runPendingScript() {
    // A goto from this clip's own script does not recurse; it sets scriptPending_ and the loop
    // below picks the new frame up.
    if (runningScript_ || !scriptPending_) return;
    const auto keep = shared();
    runningScript_ = true;
    int rounds = 0;
    while (scriptPending_) {
        // Round 64 still runs; the one after it is dropped.
        if (++rounds > kMaxScriptRounds) {
            debugLog("MovieClip : the frame scripts of \"" + describe() +
                     "\" keep changing its frame; stopped.");
            scriptPending_ = false;
            break;
        }
        // Cleared before the script runs, so that a goto inside it can set the flag again.
        scriptPending_ = false;
        const int frame = currentFrame_;
        // A failing script stops alone: the other clips' scripts run and the frame is drawn.
        try {
            runActions(frame);
            // Data actions come first. If they moved the playhead, the old frame gets no onFrame
            // and the next round serves the new one.
            if (script_ && currentFrame_ == frame) script_->onFrame(*this, frame);
        } catch (...) {
            // Lowered while the error is reported: a goto made from there runs its script at once,
            // and an exception leaving the report does not leave the clip marked as running.
            runningScript_ = false;
            handlerFailed(std::current_exception(), "the frame script of \"" + describe() + "\"");
            runningScript_ = true;
        }
    }
    runningScript_ = false;
}

DisplayObject* MovieClip::actionObject(const std::string& target) {
    if (target.empty() || target == "this") return this;
    if (target == "parent") return parent();
    return getChildByName(target);
}

// Null also for an object that is no clip, which runActions then logs as missing.
MovieClip* MovieClip::actionTarget(const std::string& target) {
    DisplayObject* object = actionObject(target);
    return object ? object->as<MovieClip>() : nullptr;
}

void MovieClip::runActions(int frame) {
    const auto it = timeline_->scripts.find(frame);
    if (it == timeline_->scripts.end()) return;
    for (const FrameAction& action : it->second) {
        // An action that moved the playhead ends this frame's actions (the new frame's run next).
        if (currentFrame_ != frame) return;
        // Handled before the clip lookup, because an event can go to any display object while the
        // other actions need a clip.
        if (action.kind == FrameAction::Kind::Dispatch) {
            DisplayObject* target = actionObject(action.target);
            if (!target) {
                debugLog("MovieClip : frame " + std::to_string(frame) + " of \"" + describe() +
                         "\" sends \"" + action.eventType + "\" to a missing target \"" + action.target +
                         "\".");
                continue;
            }
            Event event(action.eventType, action.bubbles);
            target->dispatchEvent(event);
            continue;
        }
        MovieClip* clip = actionTarget(action.target);
        if (!clip) {
            debugLog("MovieClip : frame " + std::to_string(frame) + " of \"" + describe() +
                     "\" names a missing clip \"" + action.target + "\".");
            continue;
        }
        try {
            switch (action.kind) {
            case FrameAction::Kind::Stop:
                clip->stop();
                break;
            case FrameAction::Kind::Play:
                clip->play();
                break;
            case FrameAction::Kind::GotoAndStop:
                // A label takes precedence over the frame number.
                if (!action.label.empty())
                    clip->gotoAndStop(action.label);
                else
                    clip->gotoAndStop(action.frame);
                break;
            case FrameAction::Kind::GotoAndPlay:
                if (!action.label.empty())
                    clip->gotoAndPlay(action.label);
                else
                    clip->gotoAndPlay(action.frame);
                break;
            // Dispatch was dealt with above; the case keeps the switch complete.
            case FrameAction::Kind::Dispatch:
                break;
            }
        } catch (const Error& e) {
            // An unknown label costs just its own action; the ones after it still run.
            debugLog(e.what());
        }
    }
}

MovieClipPtr childClip(const DisplayObjectContainer& parent, const std::string& name) {
    DisplayObject* child = parent.getChildByName(name);
    // shared() turns the raw pointer into an owning one, so the clip outlives its removal while
    // the caller holds it.
    return child ? std::dynamic_pointer_cast<MovieClip>(child->shared()) : nullptr;
}

} // namespace runtime
