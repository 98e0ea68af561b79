#pragma once

#include "reusables/ZoboLegs/Buttons/Button.hpp"

#include <limits>

namespace zobolegs {

// The menu bar's volume knob over the one background music of the run (BACKGROUND_SONGS_LIST of
// DefaultSounds on the channel "backgroundMusic", played again from its beginning at each end). The
// content's frames 1 to 11 picture the volumes 0 to 1 in steps of 0.1; every press steps one frame down,
// from frame 1 (silence) back to frame 11 (full volume), sets the music's volume and sends "updateVolume".
// A new volume button stands on frame 2 with the music at 0.1.
//
// The states clip is always the content's child "states". The step acts on the press, so neither the
// first-tap rule nor the hover auto-click (both concern the action event) changes the volume.
class VolumeButton : public Button {
public:
    static inline const std::string UPDATE_VOLUME = "updateVolume";
    static inline const std::string BACKGROUND_MUSIC_CHANNEL = "backgroundMusic";
    static constexpr int SILENT_FRAME = 1;
    static constexpr int FULL_VOLUME_FRAME = 11;

    // The states clip argument is not used.
    VolumeButton(ConstructionKey key, VisualObjectInitializerPtr initializer,
                 std::shared_ptr<runtime::MovieClip> ignoredStatesClip = nullptr);
    ~VolumeButton() override;

    static std::shared_ptr<VolumeButton> create(VisualObjectInitializerPtr initializer) {
        return make<VolumeButton>(std::move(initializer));
    }

    // The shared music: play (never restarts music that plays already), pause, stop and the fades.
    void playBackgroundMusic();
    void pauseBackgroundMusic();
    void stopBackgroundMusic();
    void fadeOutBackgroundMusic(int intervalMs, double lowVolume);
    // NaN fades back to the volume before the last fade-out.
    void fadeInBackgroundMusic(int intervalMs, double highVolume = std::numeric_limits<double>::quiet_NaN());
    // The music's present volume, fades included.
    double volume() const;
    // The level last set by a volume button.
    static double volumeLevel();
    // The shared music (made by the first volume button of the run's sound system).
    static std::shared_ptr<AudioObject> backgroundMusic();

    void disable() override;

protected:
    void unloading() override;
    void initialize() override;

private:
    static std::shared_ptr<runtime::MovieClip> statesChildOf(const VisualObjectInitializerPtr& initializer);
    void onPressed(runtime::Event&);
    void volumeStep();
};

using VolumeButtonPtr = std::shared_ptr<VolumeButton>;

} // namespace zobolegs
