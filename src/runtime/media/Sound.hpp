#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Lifetime.hpp"
#include "runtime/media/SoundEvents.hpp"
#include "runtime/media/SpeechEnvelope.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace runtime {

class SoundChannel;
class SoundSystem;

// An MP3 file made ready for playing by SoundSystem::loadSound. The file is read inside that call, so
// length and size are known at once; "complete" or "ioError" follows on a later turn all the same, so
// whoever asked can add its listeners first.
class Sound : public EventDispatcher {
public:
    enum class Status { Loading, Loaded, Failed };

    struct Facts {
        std::string name; // the path as asked, with "/" separators
        std::string file; // where it is on disk
        double lengthMs = 0;
        std::uint64_t bytesTotal = 0;
        std::shared_ptr<const SpeechEnvelope> envelope; // stored beside the file, when it has one
    };
    Sound(WeakRef<SoundSystem> system, Facts facts) : system_(system), facts_(std::move(facts)) {}

    const std::string& name() const { return facts_.name; }
    const std::string& file() const { return facts_.file; }
    Status status() const { return status_; }
    // 0 for a file that failed or holds nothing.
    double lengthMs() const { return facts_.lengthMs; }
    std::uint64_t bytesTotal() const { return facts_.bytesTotal; }
    std::uint64_t bytesLoaded() const { return facts_.bytesTotal; }
    // The loudness over time of a spoken sound; nullptr for sounds made without one.
    const std::shared_ptr<const SpeechEnvelope>& envelope() const { return facts_.envelope; }

    // A new playback from `startMs` (held within 0..length) at `volume` (held within 0..1). `label` names the
    // playback for the system's observer (the game passes its channel name). A sound that failed plays as
    // one of length 0: its playback completes on the next turn.
    std::shared_ptr<SoundChannel> play(double startMs = 0, double volume = 1,
                                       const std::string& label = {}) const;

private:
    friend class SoundSystem;
    WeakRef<SoundSystem> system_;
    Facts facts_;
    Status status_ = Status::Loading;
};

} // namespace runtime
