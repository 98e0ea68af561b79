/*
 * Checks and measures sound files, starts playbacks of them and keeps the list of those still
 * running. Loading does its file work inside the call and leaves only the notice to a zero-delay
 * scheduler task, which sets the sound's status just before it dispatches. A playback is made by
 * the backend's createChannel(), listed, announced to the observer and only then begun; its end
 * comes back through ended(), which takes it off the list.
 */
#include "runtime/media/SoundSystem.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/media/Mp3File.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/Path.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace runtime {

namespace {

// Empty when the file can be opened for reading (without waiting, whatever it is); the system's reason
// otherwise.
std::string whyNotReadable(const std::string& file) {
    // O_NONBLOCK keeps the open of a FIFO without a writer from hanging, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return "";
}

} // namespace

double clampVolume(double volume) {
    if (!(volume > 0)) return 0; // NaN too
    return std::min(volume, 1.0);
}

SoundSystem::SoundSystem(Scheduler& scheduler, std::string baseFolder)
    : scheduler_(scheduler), folder_(DataFolder::inApplicationFolder(std::move(baseFolder))) {}

// The derived backend is already destroyed here, so one whose channels still need it must call
// shutDown() in its own destructor first.
SoundSystem::~SoundSystem() {
    shutDown();
}

void SoundSystem::shutDown() {
    // Cleared before the stops, since ended() and volumeSet() report to whatever observer is set.
    observer_ = nullptr;
    stopAll();
}

std::string SoundSystem::resolve(const std::string& path) const {
    return folder_.fileOf(path);
}

std::shared_ptr<Sound> SoundSystem::loadSound(const std::string& path) {
    Sound::Facts facts;
    facts.name = Path::normalise(path);
    std::string problem;
    try {
        // A refused name throws here and becomes the load problem below, so the caller hears of it
        // by "ioError" and not by an exception.
        facts.file = resolve(path);
        problem = Files::whyNotReachable(facts.file);
        if (!problem.empty() && problem != SoundEvents::FILE_NOT_FOUND)
            problem = "cannot be read (" + problem + ")";
    } catch (const Error& refused) {
        problem = refused.what();
    }
    // The first check that fails gives the reason. With the error_code overloads a file system
    // failure ends up in `problem` and does not throw.
    std::error_code error;
    if (!problem.empty())
        ; // said above
    else if (!std::filesystem::is_regular_file(facts.file, error))
        problem = "not a regular file";
    else if (const std::string unreadable = whyNotReadable(facts.file); !unreadable.empty())
        problem = "cannot be read (" + unreadable + ")";
    else {
        facts.bytesTotal = std::filesystem::file_size(facts.file, error);
        // Tested before the limit, because on failure file_size() returns the largest value there
        // is. An empty file passes each check and skips the scan.
        if (error)
            problem = "cannot be read (" + error.message() + ")";
        else if (facts.bytesTotal > MAX_SOUND_BYTES)
            problem = "larger than " + std::to_string(MAX_SOUND_BYTES >> 20) + " MiB";
        else if (facts.bytesTotal > 0) {
            try {
                facts.lengthMs = Mp3File::scan(facts.file).lengthMs;
            } catch (const Error&) {
                problem = "not an MP3 file";
            }
        }
    }
    // A failed sound reports no bytes, and an envelope is looked for only beside a usable file.
    if (!problem.empty())
        facts.bytesTotal = 0;
    else
        facts.envelope = SpeechEnvelope::readBeside(facts.file);

    auto sound = std::make_shared<Sound>(WeakRef<SoundSystem>(this), std::move(facts));
    std::string text;
    if (!problem.empty())
        text = "Sound load error - " + problem + " : \"" + path + "\" (" + sound->file() + ")";
    // The task captures neither `this` nor a strong reference: it can run after the system is
    // gone, and a sound dropped before its turn gets no notice. An empty text stands for success,
    // as each problem yields a text.
    scheduler_.callAfter(0, [weak = std::weak_ptr<Sound>(sound), text = std::move(text), problem] {
        const auto sound = weak.lock();
        if (!sound) return;
        if (text.empty()) {
            sound->status_ = Sound::Status::Loaded;
            sound->dispatchEvent(SoundEvents::COMPLETE);
        } else {
            sound->status_ = Sound::Status::Failed;
            SoundLoadErrorEvent event(text, problem);
            sound->dispatchEvent(event);
        }
    });
    return sound;
}

std::shared_ptr<SoundChannel> SoundSystem::play(const Sound& sound, double startMs, double volume,
                                                const std::string& label) {
    PlaybackRequest request;
    request.name = sound.name();
    request.label = label;
    request.lengthMs = sound.lengthMs();
    // NaN is caught apart because std::clamp would let it through. In a sound of 3000 ms, a start
    // of 5000 becomes 3000 and one of -10 becomes 0.
    request.startMs = std::isnan(startMs) ? 0 : std::clamp(startMs, 0.0, request.lengthMs);
    request.volume = clampVolume(volume);
    auto channel = createChannel(sound, std::move(request));
    // Listed before begin(), so that ended() finds the channel even if the output ends at once.
    active_.push_back(channel);
    if (observer_) observer_->onSoundStart(channel->label(), channel->name());
    channel->begin();
    return channel;
}

void SoundSystem::ended(SoundChannel& channel, bool completed) {
    const auto it = std::find_if(active_.begin(), active_.end(),
                                 [&channel](const auto& c) { return c.get() == &channel; });
    if (it != active_.end()) {
        // The channel is still in the middle of its own stop or end (and may send its notice): it lives to
        // the end of the turn, also when nobody else holds it.
        keepUntilEndOfTurn(*it);
        active_.erase(it);
    }
    if (observer_) observer_->onSoundEnd(channel.label(), channel.name(), completed);
}

void SoundSystem::volumeSet(const SoundChannel& channel) {
    if (observer_) observer_->onSoundVolume(channel.label(), channel.name(), channel.volume());
}

void SoundSystem::setMasterVolume(double volume) {
    masterVolume_ = clampVolume(volume);
    // Walks the live list, unlike stopAll(), so a backend's applyVolume() must not end or start a
    // playback.
    for (const auto& channel : active_)
        channel->applyMasterVolume();
}

void SoundSystem::stopAll() {
    // A copy, because ended() erases from active_, which would upset a loop over it.
    const auto channels = active_;
    for (const auto& channel : channels)
        channel->stop();
}

} // namespace runtime
