#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Lifetime.hpp"
#include "runtime/media/SoundEvents.hpp"
#include "runtime/time/Scheduler.hpp"

#include <string>

namespace runtime {

class SoundSystem;

// What a backend needs to make one playback.
struct PlaybackRequest {
    std::string name;  // the sound's name, for the observer
    std::string label; // the caller's label, for the observer
    double lengthMs = 0;
    double startMs = 0; // within 0..lengthMs
    double volume = 1;  // within 0..1
};

// One playback of a sound. It sends "soundComplete" when it reaches the end of the sound, on its own turn;
// after stop() it sends nothing. The sound system keeps a playback alive until it ends, so a caller may drop
// its handle and still hear the sound out. Backends supply the output through the protected hooks.
class SoundChannel : public EventDispatcher {
public:
    ~SoundChannel() override;

    const std::string& name() const { return request_.name; }
    const std::string& label() const { return request_.label; }
    double lengthMs() const { return request_.lengthMs; }

    // Where the playback is in the sound, by the clock; after an end it stays where it ended.
    double positionMs() const;
    double volume() const { return volume_; }
    // Held within 0..1 and applied at once (times the system's master volume); the observer hears it
    // while the playback has not ended.
    void setVolume(double volume);
    // What is heard: the volume times the system's master volume.
    double effectiveVolume() const;

    bool playing() const { return state_ == State::Playing; }
    bool paused() const { return state_ == State::Paused; }
    bool completed() const { return state_ == State::Completed; }
    bool stopped() const { return state_ == State::Stopped; }

    // Ends the playback for good, without "soundComplete". Harmless once ended.
    void stop();
    // Holds the playback at its position; resume() continues from there. Both harmless in other states.
    void pause();
    void resume();

protected:
    SoundChannel(SoundSystem& system, PlaybackRequest request);

    virtual void startOutput(double fromMs) = 0;
    virtual void stopOutput() = 0;
    virtual void pauseOutput() = 0;
    virtual void resumeOutput(double fromMs) = 0;
    virtual void applyVolume(double effectiveVolume) = 0;

    // The output reached the end of the sound. Ignored unless playing.
    void reachedEnd();
    // Output without a device: the end comes by the clock, `lengthMs - fromMs` from now.
    void endByClock(double fromMs);
    void cancelClockEnd();

private:
    friend class SoundSystem;
    enum class State { Ready, Playing, Paused, Completed, Stopped };
    void begin();
    void applyMasterVolume() { applyVolume(effectiveVolume()); }

    WeakRef<SoundSystem> system_;
    Scheduler& scheduler_;
    PlaybackRequest request_;
    double volume_;
    State state_ = State::Ready;
    double runFromMs_ = 0;   // position when the output last (re)started
    double startedAtMs_ = 0; // clock time of that start
    double heldMs_ = 0;      // position while paused or after a stop
    TaskId clockEnd_ = 0;
};

} // namespace runtime
