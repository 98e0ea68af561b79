/*
 * Drives the display tree from its root: each frame cycle broadcasts events, advances playing
 * clips, builds their new frames, then runs scripts and settles the clips. Tree walks collect
 * shared pointers first and act afterwards, because listeners and scripts may alter the tree in
 * between. A second path looks ahead for cycles that would change nothing and skips them in bulk,
 * moving the same frame counter. Snapshots are handed on to the registered provider.
 */
#include "runtime/display/Stage.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/HitGeometry.hpp"
#include "runtime/display/MovieClip.hpp"

#include <algorithm>

namespace runtime {
namespace {
struct MakeShared : Stage {};
} // namespace

std::shared_ptr<Stage> Stage::create() {
    auto stage = std::make_shared<MakeShared>();
    // The stage is its own stage, so the `stage() == this` test in broadcast() also passes for
    // listeners on the root.
    stage->stage_ = stage.get();
    return stage;
}

Stage::Stage() : DisplayObjectContainer(DisplayKind::Stage), hitMasks_(std::make_unique<HitMaskCache>()) {}

// Children may be held elsewhere and outlive the stage, so their subtrees must drop the pointer to
// it.
Stage::~Stage() {
    for (auto& child : children_)
        setStageInSubtree(*child, nullptr);
}

void Stage::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    contentChanged();
}

void Stage::setFocus(DisplayObject* object) {
    focus_ = WeakRef<DisplayObject>(object);
}

void Stage::notifyResize() {
    // Raised before the event goes out, so listeners already see the new version although no
    // object has changed.
    ++sceneVersion_;
    dispatchEvent(DisplayEvent(DisplayEvent::RESIZE));
}

void Stage::notifyActivate(bool active) {
    dispatchEvent(DisplayEvent(active ? DisplayEvent::ACTIVATE : DisplayEvent::DEACTIVATE));
}

BitmapDataPtr Stage::snapshot(const DisplayObject& object, const Matrix& deviceTransform, int width,
                              int height, Color fillColor, double fillAlpha, bool draft) {
    if (!snapshots_) throw Error("Stage.snapshot() : no renderer is registered to draw snapshots.");
    if (width <= 0 || height <= 0) throw Error("Stage.snapshot() : the bitmap size must be positive.");
    return snapshots_->snapshot(object, {deviceTransform, width, height, fillColor, fillAlpha, draft});
}

// Adds a parent before its children, which gives broadcast() its tree order.
void Stage::collectListeners(DisplayObject& object, const std::string& type) {
    if (object.hasEventListener(type)) scratch_.push_back(object.shared());
    if (!object.isContainer()) return;
    for (const auto& child : static_cast<DisplayObjectContainer&>(object).children())
        collectListeners(*child, type);
}

// The argument must be a container, since it is cast unchecked below; the recursion tests
// isContainer() first. Stopped clips are left out, but their children are still searched.
void Stage::collectAdvancingClips(DisplayObject& container) {
    if (container.kind() == DisplayKind::MovieClip && static_cast<MovieClip&>(container).willAdvance())
        clipScratch_.push_back(std::static_pointer_cast<MovieClip>(container.shared()));
    for (const auto& child : static_cast<DisplayObjectContainer&>(container).children())
        if (child->isContainer()) collectAdvancingClips(*child);
}

void Stage::broadcast(const std::string& type) {
    scratch_.clear();
    collectListeners(*this, type);
    if (scratch_.empty()) return;
    // Listeners may change the tree: each object collected hears the notice if it is still on the stage.
    auto targets = std::move(scratch_);
    scratch_.clear();
    DisplayEvent event(type);
    for (const auto& object : targets)
        if (object->stage() == this) object->dispatchEvent(event);
    targets.clear();
    // Hands the larger buffer back for the next broadcast; a nested one may have left its own in
    // scratch_.
    if (scratch_.capacity() < targets.capacity()) scratch_ = std::move(targets);
}

// Takes the minimum over the subtree: playing clips with 7 and 3 unchanged frames ahead give 3. A
// single 0 settles the answer, so the walk stops there.
int Stage::unchangedFramesAheadIn(const DisplayObject& object) {
    if (object.hasEventListener(DisplayEvent::ENTER_FRAME) ||
        object.hasEventListener(DisplayEvent::FRAME_CONSTRUCTED) ||
        object.hasEventListener(DisplayEvent::EXIT_FRAME))
        return 0;
    if (!object.isContainer()) return kNoChangeAhead;
    int ahead = kNoChangeAhead;
    if (object.kind() == DisplayKind::MovieClip) {
        const auto& clip = static_cast<const MovieClip&>(object);
        if (clip.scriptPending_ || !clip.settled_) return 0;
        if (clip.willAdvance()) ahead = clip.unchangedFramesAhead();
    }
    for (const auto& child : static_cast<const DisplayObjectContainer&>(object).children()) {
        if (ahead == 0) break;
        ahead = std::min(ahead, unchangedFramesAheadIn(*child));
    }
    return ahead;
}

int Stage::unchangedFramesAhead() const {
    return unchangedFramesAheadIn(*this);
}

void Stage::skipUnchangedFramesIn(DisplayObject& object, int frames, std::uint64_t stageFrames) {
    if (!object.isContainer()) return;
    if (object.kind() == DisplayKind::MovieClip)
        static_cast<MovieClip&>(object).skipFrames(frames, stageFrames);
    for (const auto& child : static_cast<DisplayObjectContainer&>(object).children())
        skipUnchangedFramesIn(*child, frames, stageFrames);
}

void Stage::skipUnchangedFrames(int frames) {
    if (frames <= 0) return;
    // Counted first, so clips receive the number of the last skipped cycle: at 100, skipping 3
    // passes 103.
    frames_ += std::uint64_t(frames);
    skipUnchangedFramesIn(*this, frames, frames_);
}

void Stage::runFrameCycle() {
    // Holds the stage through the cycle, in case a listener or script releases the last other
    // reference.
    const auto keep = shared();
    ++frames_;
    broadcast(DisplayEvent::ENTER_FRAME);

    // Advance every playing clip first, then build the new frames, so a clip made while building
    // does not also advance in this tick.
    clipScratch_.clear();
    collectAdvancingClips(*this);
    auto clips = std::move(clipScratch_);
    clipScratch_.clear();
    // Every collected clip advances here, and only those for which advanceForTick() returns true
    // remain to be built.
    std::erase_if(clips, [this](const auto& clip) { return !clip->advanceForTick(frames_); });
    for (const auto& clip : clips) {
        // Building an earlier clip's frame may have taken this one off the stage.
        if (clip->stage() != this) continue;
        clip->constructFrame();
        // Must be set before runScriptsIn() below; while it is set, unchangedFramesAheadIn()
        // returns 0 so the frame is not skipped.
        clip->scriptPending_ = clip->hasScriptFor(clip->currentFrame_);
    }
    clips.clear();
    if (clipScratch_.capacity() < clips.capacity()) clipScratch_ = std::move(clips);

    broadcast(DisplayEvent::FRAME_CONSTRUCTED);
    MovieClip::runScriptsIn(*this);
    broadcast(DisplayEvent::EXIT_FRAME);
    MovieClip::settleIn(*this);
}

} // namespace runtime
