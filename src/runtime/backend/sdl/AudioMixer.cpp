#include "runtime/backend/sdl/AudioMixer.hpp"

#include "runtime/core/Error.hpp"

#include <algorithm>

namespace runtime {
namespace {

float gainOf(double volume) {
    return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

} // namespace

class AudioMixer::DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

AudioMixer::AudioMixer(int rate, int channels, int bufferFrames) {
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = mixInto;
    wanted.userdata = this;
    // No changes allowed: SDL converts to the device's own format, so the decoded samples fit as they are.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
    if (device_ == 0) throw Error(std::string("AudioMixer : ") + SDL_GetError());
    sum_.resize(static_cast<std::size_t>(spec_.samples) * spec_.channels);
    voices_.resize(16);
    SDL_PauseAudioDevice(device_, 0);
}

AudioMixer::~AudioMixer() {
    SDL_CloseAudioDevice(device_); // waits for the audio thread to end
}

AudioMixer::Voice* AudioMixer::voice(int index) {
    if (index < 0 || index >= static_cast<int>(voices_.size())) return nullptr;
    return &voices_[static_cast<std::size_t>(index)];
}

int AudioMixer::play(std::shared_ptr<const SdlSoundPcm> pcm, std::size_t firstFrame, double volume) {
    const DeviceLock lock(device_);
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.pcm; });
    const std::size_t index = static_cast<std::size_t>(free - voices_.begin());
    if (index == voices_.size()) voices_.resize(voices_.size() * 2); // the first new one is free
    const std::size_t first = firstFrame * static_cast<std::size_t>(pcm->channels);
    voices_[index] = {std::move(pcm), first, gainOf(volume), true, false, false};
    return static_cast<int>(index);
}

void AudioMixer::halt(int index) {
    const DeviceLock lock(device_);
    if (Voice* v = voice(index); v && v->playing) v->playing = false, v->ended = true;
}

void AudioMixer::pause(int index) {
    const DeviceLock lock(device_);
    if (Voice* v = voice(index)) v->paused = true;
}

void AudioMixer::resume(int index) {
    const DeviceLock lock(device_);
    if (Voice* v = voice(index)) v->paused = false;
}

void AudioMixer::setVolume(int index, double volume) {
    const DeviceLock lock(device_);
    if (Voice* v = voice(index)) v->gain = gainOf(volume);
}

std::vector<int> AudioMixer::takeFinished() {
    std::vector<int> finished;
    std::vector<std::shared_ptr<const SdlSoundPcm>> released; // freed after the lock is let go
    const DeviceLock lock(device_);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (!v.ended) continue;
        finished.push_back(static_cast<int>(i));
        released.push_back(std::move(v.pcm));
        v = {};
    }
    return finished;
}

void SDLCALL AudioMixer::mixInto(void* mixer, Uint8* stream, int length) {
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream),
                                         static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

void AudioMixer::mix(std::int16_t* out, std::size_t samples) {
    if (sum_.size() < samples) sum_.resize(samples); // SDL keeps to the buffer it gave; this is a guard
    std::fill_n(sum_.begin(), samples, 0.0f);
    for (Voice& v : voices_) {
        if (!v.playing || v.paused) continue;
        const std::vector<std::int16_t>& source = v.pcm->samples;
        const std::size_t count = std::min(samples, source.size() - std::min(v.next, source.size()));
        for (std::size_t i = 0; i < count; ++i)
            sum_[i] += static_cast<float>(source[v.next + i]) * v.gain;
        v.next += count;
        if (v.next >= source.size()) v.playing = false, v.ended = true;
    }
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], -32768.0f, 32767.0f));
}

} // namespace runtime
