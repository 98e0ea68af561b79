#pragma once

#include "runtime/display/FrameScript.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TimelineDef.hpp"

#include <memory>
#include <string>
#include <vector>

namespace runtime {

// A container with a timeline: frames from 1, labels, children that live on ranges of frames,
// data frame actions and an optional C++ frame script.
//
// Timeline children: a placement's child is made (from the clip's library, by symbol name) when
// the playhead enters the placement's range and removed when it leaves it; entering the range
// again makes a new instance. While the range lasts, its keys set the child's x, y, scale,
// rotation, alpha and visibility each frame (tweened between keys), until code sets one of those
// on the child itself (then the timeline leaves its looks alone). Children added by code are
// never touched by the timeline; timeline children are put below them.
//
// Going to a frame (gotoAndStop, gotoAndPlay, nextFrame, prevFrame) from code takes effect at
// once: the frame's children are built, "frameConstructed" is sent on this clip, and the frame's
// script runs before the call returns (after the current script of this clip, when called from
// it). See docs/frame-order.md for the per-tick order.
//
// A clip does not advance on the tick after it reached its frame by a goto or by being made, so
// every frame reached is shown at least once.
class MovieClip : public Sprite {
public:
    // An empty clip: one frame, no children.
    static std::shared_ptr<MovieClip> create();
    // A clip with the given timeline; its children come from `library` (which may be null when the
    // timeline has no children).
    static std::shared_ptr<MovieClip> create(std::shared_ptr<const TimelineDef> timeline,
                                             std::shared_ptr<const SymbolLibrary> library);
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label of the latest labelled frame at or before the current one; "" when none.
    const std::string& currentLabel() const;
    // The label of the current frame itself; "" when it has none.
    const std::string& currentFrameLabel() const;
    const std::map<std::string, int>& labels() const;
    bool hasLabel(const std::string& label) const;
    // The frame of a label; raises runtime::Error naming the label and the clip when unknown.
    int frameOfLabel(const std::string& label) const;

    void stop();
    void play();
    bool isPlaying() const { return playing_; }
    // Frame numbers outside 1..totalFrames are brought into that range.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    // One frame on (stays on the last) or back (stays on the first), and stops.
    void nextFrame();
    void prevFrame();

    // The C++ script bound to this clip; onAttach runs inside this call.
    void setFrameScript(std::unique_ptr<FrameScript> script);
    FrameScript* frameScript() const { return script_.get(); }

    // For messages: the instance name, or the symbol's name, or "MovieClip".
    std::string describe() const;

protected:
    MovieClip();

private:
    friend class Stage;
    friend class SymbolLibrary;
    friend class DisplayObjectContainer;

    struct SlotState {
        std::weak_ptr<DisplayObject> instance;
        bool present = false; // in range and made (even if code removed it since)
    };

    void bindTimeline(std::shared_ptr<const TimelineDef> timeline);
    void goTo(int frame, bool play);
    // Builds the children of the current frame: removes those out of range, makes the entering
    // ones, updates the placed looks.
    void constructFrame();
    void makeChild(std::size_t slot);
    std::size_t insertionIndexFor(int slot) const;
    bool hasScriptFor(int frame) const;
    // Runs the pending frame scripts of a container's subtree, parent before children.
    static void runScriptsIn(DisplayObject& container);
    void runPendingScript();
    void runActions(int frame);
    // The object a frame action names: "" or "this", "parent", or a child's instance name.
    DisplayObject* actionObject(const std::string& target);
    MovieClip* actionTarget(const std::string& target);
    // Frame cycle steps (the stage calls them). Both expect containers.
    bool willAdvance() const;
    // `stageFrames`: the stage's frame count, this tick's included.
    bool advanceForTick(std::uint64_t stageFrames);
    void skipFrames(int frames, std::uint64_t stageFrames);
    // On coming on the stage: a loop kept in step with the stage goes to the frame its count gives.
    void fallInStep(std::uint64_t stageFrames);
    int frameInStep(std::uint64_t stageFrames) const;
    // How many of the frames after the current one, up to the last, show just what it shows and run
    // nothing: no child enters or leaves, no placed looks change, no script is bound or due.
    int unchangedFramesAhead() const;
    // After a tick: clips whose frame script has run may advance on the next one.
    static void settleIn(DisplayObject& container);
    void notifyConstructed();

    std::shared_ptr<const TimelineDef> timeline_;
    std::vector<SlotState> slots_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool settled_ = false;
    bool scriptPending_ = false;
    bool runningScript_ = false;
    std::unique_ptr<FrameScript> script_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

// The child of `parent` named `name` when it is a clip, else null.
MovieClipPtr childClip(const DisplayObjectContainer& parent, const std::string& name);

} // namespace runtime
