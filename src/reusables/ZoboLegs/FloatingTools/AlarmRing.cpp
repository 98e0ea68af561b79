/*
 * Waits for the armed time, then takes the ring through its stages: check, picture, sound, and
 * back to the check. The check stops while a ring is under way. The window's event, whether it was
 * shown or failed to load, starts the sound, and the sound's completion or stop clears both and
 * resumes the check. start() has to come first, since it supplies the bar clip and the holder,
 * both held weakly.
 */
#include "reusables/ZoboLegs/FloatingTools/AlarmRing.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"

namespace zobolegs {

AlarmRing::~AlarmRing() = default;

void AlarmRing::start(runtime::MovieClip& barClip,
                      const std::shared_ptr<runtime::DisplayObjectContainer>& holder) {
    barClip_ = std::static_pointer_cast<runtime::MovieClip>(barClip.shared());
    holder_ = holder;
    hook();
}

void AlarmRing::hook() {
    // A minute's alarm needs no frame of its own: the local time is read as its seconds change.
    checks_.start(scope(), [this] { verificaAlarma(); });
}

void AlarmRing::unhook() {
    checks_.stop();
}

void AlarmRing::verificaAlarma() {
    const auto bar = barClip_.lock();
    // The last reading is kept while the bar is away: with readings at 7:29:50 and then 7:30:20,
    // an alarm for 7:30 still rings.
    if (!bar || !bar->stage()) return;
    if (!Defaults::ALARMA_ON) {
        // Forgetting the reading makes the next arming start afresh: armed for 7:30 at 7:30:20,
        // the alarm does not ring at once.
        watch_.reset();
        return;
    }
    auto& run = runtime::Runtime::current();
    // An unset minute becomes empty text, which equals no minute number, so such an alarm never
    // comes due.
    const AlarmTime alarm{Defaults::ORA_ALARMA.value_or(""), Defaults::MIN_ALARMA.value_or("")};
    if (watch_.due(alarm, run.native().now(), run.clock().nowMs())) ring();
}

void AlarmRing::ring() {
    // Switched off first, so the check that resumes after the ring does not find the same alarm
    // still armed.
    Defaults::ALARMA_ON = false;
    watch_.reset();
    unhook();
    ringing_ = true;
    runtime::debugLog("The alarm rings: " + Defaults::ORA_ALARMA.value_or("") + ":" +
                      Defaults::MIN_ALARMA.value_or(""));
    const auto holder = holder_.lock();
    // With the holder gone there is nowhere to put the picture, so the sound starts directly.
    if (!holder) {
        soundAnimFunny();
        return;
    }
    auto settings = VisualObjectInitializer::create();
    settings->setFileToLoad(ANIMATION_FILE);
    settings->setContainer(holder);
    animation_ = Window::create(settings);
    listen(*animation_, OutputObjectEvents::ADDED_TO_STAGE, &AlarmRing::soundAnimFunny);
    listen(*animation_, OutputObjectEvents::LOAD_ERROR, &AlarmRing::animationMissing);
}

void AlarmRing::soundAnimFunny() {
    // Held here, the ring belongs to no screen: it goes on over the next one.
    sound_ = AudioObject::create({RING_SOUND}, true, CLOCK_CHANNEL, false, AudioObject::DEFAULT_VOLUME);
    listen(*sound_, AudioObjectEvents::SEQUENCE_COMPLETE, &AlarmRing::checkCeasSoundFinished);
    // Another sound on the channel stops the ring without a completion.
    listen(*sound_, OutputObjectEvents::STOP, &AlarmRing::checkCeasSoundFinished);
}

void AlarmRing::animationMissing() {
    // Without its picture the alarm still rings.
    soundAnimFunny();
}

void AlarmRing::checkCeasSoundFinished() {
    if (sound_) {
        // Both listeners go before the unload, so that nothing it sends can lead back here.
        unlisten(*sound_, AudioObjectEvents::SEQUENCE_COMPLETE, &AlarmRing::checkCeasSoundFinished);
        unlisten(*sound_, OutputObjectEvents::STOP, &AlarmRing::checkCeasSoundFinished);
        sound_->unload();
        sound_.reset();
    }
    if (animation_) {
        animation_->unload();
        animation_.reset();
    }
    ringing_ = false;
    runtime::debugLog("The alarm has rung");
    hook();
}

void AlarmRing::unload() {
    if (!beginUnload(this)) return;
    if (sound_) sound_->unload();
    if (animation_) animation_->unload();
    sound_.reset();
    animation_.reset();
}

} // namespace zobolegs
