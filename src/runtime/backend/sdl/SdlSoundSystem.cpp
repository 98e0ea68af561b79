#include "runtime/backend/sdl/SdlSoundSystem.hpp"

#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/backend/sdl/SdlSoundChannel.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace runtime {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// How often ends are looked for once one is due: the mixer reports an end when it has mixed the last
// samples, up to two buffers before they are heard, and a halt after its fade.
constexpr double kPumpIntervalMs = 10;

void quietAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own lines to stderr while SDL probes for a device that is not there; the one line
// below says what matters. SDL loads ALSA at run time, so it is reached the same way; the library
// stays loaded for the process, and so does its message handler.
void quietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(quietAlsaMessage);
}

// Whether any audio device can be there: a sound card's PCM node, a sound server's socket, or a
// driver or server named by the user. Where none is, SDL's probing would only cost time at start
// (its ALSA probe alone waits about 100 ms for a device watcher to stop).
bool audioDevicePossible() {
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER") || SDL_getenv("PIPEWIRE_REMOTE"))
        return true;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error))
        if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
    if (const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir(runtimeDir);
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(dir / socket, error)) return true;
    }
    return false;
}

} // namespace

std::unique_ptr<SoundSystem> SdlSoundSystem::open(Scheduler& scheduler, std::string baseFolder) {
    std::string problem;
    std::unique_ptr<AudioMixer> mixer;
    if (!audioDevicePossible()) {
        problem = "no sound card or sound server";
    } else if (quietAlsa(), SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
    } else {
        try {
            mixer = std::make_unique<AudioMixer>(kRate, kChannels, kBufferFrames);
        } catch (const Error&) {
            problem = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!mixer) {
        debugLog("Sound: no audio device (" + problem + "); sounds are not heard and end by the clock.");
        return std::make_unique<HeadlessSoundSystem>(scheduler, std::move(baseFolder));
    }
    return std::make_unique<SdlSoundSystem>(OpenKey{}, scheduler, std::move(baseFolder), std::move(mixer));
}

SdlSoundSystem::SdlSoundSystem(OpenKey, Scheduler& scheduler, std::string baseFolder,
                               std::unique_ptr<AudioMixer> mixer)
    : SoundSystem(scheduler, std::move(baseFolder)), mixer_(std::move(mixer)) {}

SdlSoundSystem::~SdlSoundSystem() {
    if (pumpTask_) scheduler().cancel(pumpTask_);
    shutDown();
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundChannel> SdlSoundSystem::createChannel(const Sound& sound, PlaybackRequest request) {
    std::shared_ptr<const SdlSoundPcm> pcm;
    if (sound.bytesTotal() > 0 && sound.lengthMs() > 0) {
        try {
            pcm = cache_.get(sound.file(), sound.lengthMs(), request.startMs);
        } catch (const Error& error) {
            debugLog(std::string("Sound: ") + error.what() + "; it is timed by the clock, not heard.");
        }
    }
    return std::make_shared<SdlSoundChannel>(*this, std::move(request), std::move(pcm));
}

int SdlSoundSystem::startOnMixer(SdlSoundChannel& channel, std::shared_ptr<const SdlSoundPcm> pcm,
                                 std::size_t firstFrame, double volume) {
    const int voice = mixer_->play(std::move(pcm), firstFrame, volume);
    if (owners_.size() <= static_cast<std::size_t>(voice))
        owners_.resize(static_cast<std::size_t>(voice) + 1);
    owners_[static_cast<std::size_t>(voice)] = {channel.weak_from_this(), true};
    ++playing_;
    schedulePump();
    return voice;
}

void SdlSoundSystem::haltOnMixer(int voice) {
    // The voice stays taken until the end this halt causes has been delivered, so that end is never
    // taken for a later playback on the same voice.
    owners_[static_cast<std::size_t>(voice)].channel.reset();
    mixer_->halt(voice);
    schedulePump();
}

void SdlSoundSystem::pauseOnMixer(int voice) {
    mixer_->pause(voice);
    schedulePump();
}

void SdlSoundSystem::resumeOnMixer(int voice) {
    mixer_->resume(voice);
    schedulePump();
}

// The next look for ends: when the soonest playing sound is due to end by the clock, and every
// kPumpIntervalMs while an end is due or a halted voice has not reported its end. Between ends the
// loop is not woken for sound at all.
void SdlSoundSystem::schedulePump() {
    if (pumpTask_) scheduler().cancel(pumpTask_);
    pumpTask_ = 0;
    double next = -1;
    for (const VoiceOwner& owner : owners_) {
        if (!owner.taken) continue;
        const auto channel = owner.channel.lock();
        double due = -1;
        if (!channel)
            due = 0; // halted, its end not taken yet
        else if (const auto& playback = static_cast<const SdlSoundChannel&>(*channel); playback.playing())
            due = playback.lengthMs() - playback.positionMs();
        if (due >= 0 && (next < 0 || due < next)) next = due;
    }
    // Only paused playbacks: nothing ends until one resumes or stops; the device sleeps once their
    // fade is over.
    if (next < 0 && !mixer_->devicePaused()) next = 0;
    if (next < 0) return;
    pumpTask_ = scheduler().callAfter(std::max(kPumpIntervalMs, next), [this] {
        pumpTask_ = 0;
        pump();
    });
}

void SdlSoundSystem::pump() {
    for (const int voice : mixer_->takeFinished()) {
        --playing_;
        const auto owner = owners_[static_cast<std::size_t>(voice)].channel.lock();
        owners_[static_cast<std::size_t>(voice)] = {};
        if (owner) static_cast<SdlSoundChannel&>(*owner).mixerFinished();
    }
    schedulePump();
}

} // namespace runtime
