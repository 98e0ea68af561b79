/*
 * Wraps a VoiceMix that two threads share: the caller starts, stops and adjusts voices under the
 * device lock, while SDL's audio thread pulls samples from it through mixInto. The device runs
 * only while needed: play and resume wake it, and takeFinished pauses it again once nothing is
 * audible. So takeFinished has to be called regularly, both to free ended voices and to let the
 * device rest.
 */
#include "runtime/backend/sdl/AudioMixer.hpp"

#include "runtime/core/Error.hpp"

namespace runtime {

// While the lock is held SDL does not run the callback, so the voices can change without a
// half-made state being mixed. Tied to a scope, it is released on an exception too.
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
    // No changes allowed: SDL converts to the device's own format, so the mix is made in one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
    if (device_ == 0) throw Error(std::string("AudioMixer : ") + SDL_GetError());
    // Made after the device because it needs the obtained rate and channels. The callback cannot
    // find voices_ null, as it does not run before wakeDevice.
    voices_ = std::make_unique<VoiceMix>(spec_.freq, spec_.channels);
    // The device opens paused; it starts with the first voice.
}

AudioMixer::~AudioMixer() {
    SDL_CloseAudioDevice(device_); // waits for the audio thread to end
}

void AudioMixer::wakeDevice() {
    if (!paused_) return;
    paused_ = false;
    SDL_PauseAudioDevice(device_, 0);
}

int AudioMixer::play(std::shared_ptr<const SdlSoundPcm> pcm, std::size_t firstFrame, double volume) {
    int voice = 0;
    {
        const DeviceLock lock(device_);
        // The voice is in place before the device wakes, so the first callback already has
        // something to mix.
        voice = voices_->play(std::move(pcm), firstFrame, volume);
    }
    wakeDevice();
    return voice;
}

void AudioMixer::halt(int voice) {
    const DeviceLock lock(device_);
    voices_->halt(voice);
}

void AudioMixer::pause(int voice) {
    const DeviceLock lock(device_);
    voices_->pause(voice);
}

void AudioMixer::resume(int voice) {
    {
        const DeviceLock lock(device_);
        voices_->resume(voice);
    }
    wakeDevice();
}

void AudioMixer::setVolume(int voice, double volume) {
    const DeviceLock lock(device_);
    voices_->setVolume(voice, volume);
}

int AudioMixer::voiceCount() const {
    return voices_->voiceCount();
}

std::vector<int> AudioMixer::takeFinished() {
    // Dropping the last reference may free a whole decoded sound, which under the lock would hold
    // up the audio thread.
    std::vector<std::shared_ptr<const SdlSoundPcm>> released; // freed after the lock is let go
    std::vector<int> finished;
    bool silent = false;
    {
        const DeviceLock lock(device_);
        finished = voices_->takeFinished(released);
        silent = !voices_->audible();
    }
    if (silent && !paused_) {
        paused_ = true;
        SDL_PauseAudioDevice(device_, 1);
    }
    return finished;
}

void SDLCALL AudioMixer::mixInto(void* mixer, Uint8* stream, int length) {
    auto& self = *static_cast<AudioMixer*>(mixer);
    // The length is in bytes: 4096 bytes of 16-bit stereo are 4096 / (2 * 2) = 1024 frames. SDL
    // already holds the device lock around this call, so none is taken here.
    const auto frames = static_cast<std::size_t>(length) / (sizeof(std::int16_t) * self.spec_.channels);
    self.voices_->mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

} // namespace runtime
