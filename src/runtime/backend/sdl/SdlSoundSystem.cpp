#include "runtime/backend/sdl/SdlSoundSystem.hpp"

#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/backend/sdl/SdlSoundChannel.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

namespace runtime {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024; // about 23 ms
constexpr int kFirstMixerChannels = 16;
constexpr double kPumpIntervalMs = 10;
// Decoded sound kept for playing again: about 95 s at 44.1 kHz stereo, more than a screen's narration
// and effects; sounds still playing stay alive past it.
constexpr std::size_t kDecodedBudgetBytes = 16u << 20;

// SDL_mixer reports ends through a plain function without user data, from its audio thread (or from
// inside Mix_HaltChannel). The mixer is one per process, and so is this mailbox.
struct FinishedChannels {
    std::mutex mutex;
    std::vector<int> channels;
    bool inUse = false;
};

FinishedChannels& finishedChannels() {
    static FinishedChannels box;
    return box;
}

void SDLCALL noteChannelFinished(int channel) {
    FinishedChannels& box = finishedChannels();
    const std::lock_guard lock(box.mutex);
    box.channels.push_back(channel);
}

std::vector<int> takeFinishedChannels() {
    FinishedChannels& box = finishedChannels();
    std::vector<int> taken;
    taken.reserve(64);
    const std::lock_guard lock(box.mutex);
    taken.swap(box.channels); // the audio thread keeps the reserved buffer
    return taken;
}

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
    if (finishedChannels().inUse) throw Error("SdlSoundSystem.open() : a sound system is open already.");
    std::string problem;
    if (!audioDevicePossible()) {
        problem = "no sound card or sound server";
    } else if (quietAlsa(), SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
    } else if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        problem = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!problem.empty()) {
        debugLog("Sound: no audio device (" + problem + "); sounds are not heard and end by the clock.");
        return std::make_unique<HeadlessSoundSystem>(scheduler, std::move(baseFolder));
    }
    // No changes were allowed when opening, so this is what was asked for; SDL converts for the device.
    int rate = kRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = kChannels;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::make_unique<SdlSoundSystem>(OpenKey{}, scheduler, std::move(baseFolder), rate, channels);
}

SdlSoundSystem::SdlSoundSystem(OpenKey, Scheduler& scheduler, std::string baseFolder, long rate, int channels)
    : SoundSystem(scheduler, std::move(baseFolder)), cache_(rate, channels, kDecodedBudgetBytes) {
    FinishedChannels& box = finishedChannels();
    {
        const std::lock_guard lock(box.mutex);
        box.inUse = true;
        box.channels.clear();
        box.channels.reserve(256);
    }
    slots_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstMixerChannels)));
    Mix_ChannelFinished(noteChannelFinished);
}

SdlSoundSystem::~SdlSoundSystem() {
    if (pumpTask_) scheduler().cancel(pumpTask_);
    shutDown();
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    FinishedChannels& box = finishedChannels();
    const std::lock_guard lock(box.mutex);
    box.channels.clear();
    box.inUse = false;
}

std::shared_ptr<SoundChannel> SdlSoundSystem::createChannel(const Sound& sound, PlaybackRequest request) {
    std::shared_ptr<const SdlSoundPcm> pcm;
    if (sound.bytesTotal() > 0 && sound.lengthMs() > 0) {
        try {
            pcm = cache_.get(sound.file());
            request.lengthMs = pcm->lengthMs();
            request.startMs = std::min(request.startMs, request.lengthMs);
        } catch (const Error& error) {
            debugLog(std::string("Sound: ") + error.what() + "; it is timed by the clock, not heard.");
        }
    }
    return std::make_shared<SdlSoundChannel>(*this, std::move(request), std::move(pcm));
}

int SdlSoundSystem::freeSlot() {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].busy) return static_cast<int>(i);
    const int first = static_cast<int>(slots_.size());
    slots_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::max(kFirstMixerChannels, first * 2))));
    return first < static_cast<int>(slots_.size()) ? first : -1;
}

int SdlSoundSystem::startOnMixer(SdlSoundChannel& channel, Mix_Chunk& chunk, double volume) {
    const int mixerChannel = freeSlot();
    if (mixerChannel < 0) return -1;
    Mix_Volume(mixerChannel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(mixerChannel, &chunk, 0) < 0) {
        debugLog("Sound: the mixer did not play " + channel.name() + " (" + Mix_GetError() + ").");
        return -1;
    }
    slots_[static_cast<std::size_t>(mixerChannel)] = {channel.weak_from_this(), true};
    if (!pumpTask_) pumpTask_ = scheduler().callEvery(kPumpIntervalMs, [this] { pump(); });
    return mixerChannel;
}

void SdlSoundSystem::haltOnMixer(int mixerChannel) {
    // The slot stays busy until the end notice this halt causes has been taken from the mailbox, so a
    // notice is never taken for a later playback on the same channel.
    slots_[static_cast<std::size_t>(mixerChannel)].owner.reset();
    Mix_HaltChannel(mixerChannel);
}

void SdlSoundSystem::pump() {
    for (const int mixerChannel : takeFinishedChannels()) {
        if (mixerChannel < 0 || mixerChannel >= static_cast<int>(slots_.size())) continue;
        Slot& slot = slots_[static_cast<std::size_t>(mixerChannel)];
        const auto owner = slot.owner.lock();
        slot = {};
        if (owner) static_cast<SdlSoundChannel&>(*owner).mixerFinished();
    }
    const bool anyBusy = std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.busy; });
    if (!anyBusy && pumpTask_) {
        scheduler().cancel(pumpTask_);
        pumpTask_ = 0;
    }
}

} // namespace runtime
