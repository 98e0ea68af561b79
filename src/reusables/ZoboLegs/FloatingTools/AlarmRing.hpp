#pragma once

#include "reusables/ZoboLegs/FloatingTools/AlarmTime.hpp"
#include "reusables/ZoboLegs/utils/EachLocalSecond.hpp"
#include "runtime/core/Owner.hpp"

#include <memory>
#include <string>

namespace runtime {
class DisplayObjectContainer;
class MovieClip;
} // namespace runtime

namespace zobolegs {

class AudioObject;
class Window;

// The alarm the live clock arms (ALARMA_ON, ORA_ALARMA, MIN_ALARMA of Defaults), checked each second while
// the menu bar's clip is shown, so it rings on whatever screen is shown: the alarm is switched off, the
// ringing clock "anim_ceas.anim" comes above the screen and the bar, then the ring "d2_21_zc.mp3" plays on
// "ceasAudioChannel". When the ring is over, whether it ended or another sound on that channel (a
// ticking clock, a sigh) cut it short, the picture goes and the check goes on.
class AlarmRing : public runtime::Owner, public std::enable_shared_from_this<AlarmRing> {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    static inline const std::string ANIMATION_FILE = "anim_ceas.anim";
    static inline const std::string RING_SOUND = "d2_21_zc.mp3";
    static inline const std::string CLOCK_CHANNEL = "ceasAudioChannel";

    explicit AlarmRing(ConstructionKey) {}
    static std::shared_ptr<AlarmRing> create() { return std::make_shared<AlarmRing>(ConstructionKey{}); }
    ~AlarmRing() override;

    // Checks each second while `barClip` is on the stage; the ring's picture goes on top of `holder`.
    void start(runtime::MovieClip& barClip, const std::shared_ptr<runtime::DisplayObjectContainer>& holder);
    // The check, a ring under way and its picture end.
    void unload();

    bool ringing() const { return ringing_; }
    const std::shared_ptr<Window>& animation() const { return animation_; }
    const std::shared_ptr<AudioObject>& sound() const { return sound_; }

private:
    void verificaAlarma();
    void ring();
    void soundAnimFunny();
    void animationMissing();
    void checkCeasSoundFinished();
    void hook();
    void unhook();

    std::weak_ptr<runtime::MovieClip> barClip_;
    std::weak_ptr<runtime::DisplayObjectContainer> holder_;
    AlarmWatch watch_;
    EachLocalSecond checks_;
    bool ringing_ = false;
    std::shared_ptr<Window> animation_;
    std::shared_ptr<AudioObject> sound_;
};

} // namespace zobolegs
