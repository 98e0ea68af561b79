#pragma once

#include "runtime/core/Lifetime.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundChannel.hpp"
#include "runtime/services/DataFolder.hpp"
#include "runtime/time/Scheduler.hpp"

#include <memory>
#include <string>
#include <vector>

namespace runtime {

// Hears every playback start and end (the headless mode writes them as a trace).
class SoundObserver {
public:
    virtual ~SoundObserver() = default;
    // `label` is what the caller passed to play (the game's channel name), `name` the sound's path as asked.
    virtual void onSoundStart(const std::string& label, const std::string& name) = 0;
    // `completed`: the end of the sound was reached; otherwise the playback was stopped.
    virtual void onSoundEnd(const std::string& label, const std::string& name, bool completed) = 0;
    virtual void onSoundVolume(const std::string& /*label*/, const std::string& /*name*/, double /*volume*/) {
    }
};

// Loads MP3 files and plays them, many at once. Paths are relative to the base folder (absolute ones are
// taken as they are) and may use "/" or "\" as separators. All notices arrive on the scheduler's thread.
class SoundSystem {
public:
    // Several minutes of music; a larger file would hold the game up while it is decoded.
    static constexpr std::uint64_t MAX_SOUND_BYTES = 8u << 20;

    virtual ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Never notifies inside the call: "complete", or "ioError" naming the file (missing, a folder, not an
    // MP3), comes on a later turn. An empty file loads as a sound of length 0 and size 0.
    std::shared_ptr<Sound> loadSound(const std::string& path);

    // Scales every playback's volume; held within 0..1 and applied to playing sounds at once.
    double masterVolume() const { return masterVolume_; }
    void setMasterVolume(double volume);

    // Not owned; nullptr removes it. It must outlive the system or be removed first.
    void setObserver(SoundObserver* observer) { observer_ = observer; }

    // Stops every playback (no "soundComplete").
    void stopAll();
    // Playbacks that have not ended (paused ones count).
    std::size_t activeCount() const { return active_.size(); }

    const std::string& baseFolder() const { return folder_.applicationFolder(); }
    // Where sound names lead; by default "data/..." names the "data" folder in the base folder.
    void setDataFolder(DataFolder folder) { folder_ = std::move(folder); }
    // The file of a sound name, confined to the data folder; runtime::Error says why a name is refused.
    std::string resolve(const std::string& path) const;
    Scheduler& scheduler() const { return scheduler_; }
    const Lifetime& lifetime() const { return lifetime_; }

protected:
    SoundSystem(Scheduler& scheduler, std::string baseFolder);

    // A playback that is not started yet; the system starts it.
    virtual std::shared_ptr<SoundChannel> createChannel(const Sound& sound, PlaybackRequest request) = 0;

    // For the destructors of backends: stops everything while the backend can still do so, unheard.
    void shutDown();

private:
    friend class Sound;
    friend class SoundChannel;
    std::shared_ptr<SoundChannel> play(const Sound& sound, double startMs, double volume,
                                       const std::string& label);
    void ended(SoundChannel& channel, bool completed);
    void volumeSet(const SoundChannel& channel);

    Scheduler& scheduler_;
    DataFolder folder_;
    double masterVolume_ = 1;
    SoundObserver* observer_ = nullptr;
    std::vector<std::shared_ptr<SoundChannel>> active_;
    Lifetime lifetime_;
};

// Within 0..1; anything not a number becomes 0.
double clampVolume(double volume);

} // namespace runtime
