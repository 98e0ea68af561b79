#pragma once

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Snapshot.hpp"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

class HitMaskCache;
class MovieClip;

// The root of the display tree: 800 × 600 logical units, white, 25 frames per second.
// Owned by the Runtime (Runtime::stage()).
class Stage : public DisplayObjectContainer {
public:
    static std::shared_ptr<Stage> create();
    ~Stage() override;

    double stageWidth() const { return 800; }
    double stageHeight() const { return 600; }
    Color color() const { return color_; }
    void setColor(Color c);
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }

    // Plain settings for the game's start-up; the backend reads them.
    std::string quality = "high";
    std::string scaleMode = "exactFit";
    std::string displayState = "fullScreen";
    bool stageFocusRect = false;

    // The object that takes keys (an editable text field), or nullptr.
    DisplayObject* focus() const { return focus_.get(); }
    void setFocus(DisplayObject* object);

    // The pointer in stage coordinates (the input router keeps it).
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }
    void setPointerPosition(double x, double y) { mouseX_ = x, mouseY_ = y; }

    // Grows on any change of an object on the stage (looks, content, children).
    std::uint64_t sceneVersion() const { return sceneVersion_; }

    // Backend notices: the window size changed, the program lost or regained the foreground.
    void notifyResize();
    void notifyActivate(bool active);

    // Draws `object` into a bitmap through the registered provider; raises runtime::Error when
    // none is registered. `draft`: see SnapshotRequest.
    BitmapDataPtr snapshot(const DisplayObject& object, const Matrix& deviceTransform, int width, int height,
                           Color fillColor = 0xFFFFFF, double fillAlpha = 1, bool draft = false);
    void setSnapshotProvider(std::shared_ptr<SnapshotProvider> provider) { snapshots_ = std::move(provider); }
    const std::shared_ptr<SnapshotProvider>& snapshotProvider() const { return snapshots_; }

    // One frame of the display tree (see docs/frame-order.md):
    //   1. "enterFrame" to every object on the stage that listens for it (tree order);
    //   2. every playing clip on the stage advances one frame (wrapping at the end);
    //   3. the clips whose frame changed build that frame's children;
    //   4. "frameConstructed" to every listening object on the stage;
    //   5. pending frame scripts run, parent before children (data actions, then the C++ script);
    //   6. "exitFrame" to every listening object on the stage.
    // Rendering follows, by the backend (the Runtime's render hook).
    void runFrameCycle();
    // How many of the coming frame cycles would change nothing but the frame numbers of the playing
    // clips, when nothing else changes meanwhile: 0 when an object on the stage listens for one of
    // their broadcasts or a clip on it has a frame script pending or has still to settle; else the
    // fewest frames any playing clip goes on unchanged (kNoChangeAhead when none plays).
    int unchangedFramesAhead() const;
    // The frame cycles run so far, those skipped unchanged included.
    std::uint64_t frameCount() const { return frames_; }
    static constexpr int kNoChangeAhead = std::numeric_limits<int>::max();
    // `frames` such cycles at once: every playing clip on the stage moves that many frames on.
    void skipUnchangedFrames(int frames);

    // Shape hit tests of SVG art use a low-resolution alpha mask made once per graphic.
    HitMaskCache& hitMasks() { return *hitMasks_; }

protected:
    Stage();

private:
    void broadcast(const std::string& type);
    void collectListeners(DisplayObject& object, const std::string& type);
    void collectAdvancingClips(DisplayObject& container);
    static int unchangedFramesAheadIn(const DisplayObject& object);
    static void skipUnchangedFramesIn(DisplayObject& object, int frames, std::uint64_t stageFrames);

    Color color_ = 0xFFFFFF;
    double frameRate_ = 25;
    std::uint64_t frames_ = 0;
    WeakRef<DisplayObject> focus_;
    double mouseX_ = 0, mouseY_ = 0;
    std::uint64_t sceneVersion_ = 1;
    std::shared_ptr<SnapshotProvider> snapshots_;
    std::unique_ptr<HitMaskCache> hitMasks_;
    // Reused between frames so that a steady frame allocates nothing.
    std::vector<std::shared_ptr<DisplayObject>> scratch_;
    std::vector<std::shared_ptr<MovieClip>> clipScratch_;

    friend class DisplayObject;
    friend class DisplayObjectContainer;
};

using StagePtr = std::shared_ptr<Stage>;

} // namespace runtime
