#pragma once

#include "runtime/backend/sdl/VoiceMix.hpp"

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace runtime {

// Decoded sounds mixed onto one SDL audio device (see VoiceMix). SDL's audio thread mixes; every other
// call comes from one thread and takes the device's lock. A voice that played its last sample or was
// halted is reported once by takeFinished, and is not handed to another playback before then. The
// device is paused while no voice sounds, so silence is not mixed.
class AudioMixer {
public:
    // Opens the default device in signed 16-bit samples at `rate` and `channels` (SDL converts to what
    // the device has). Raises runtime::Error with SDL's reason where it does not open.
    AudioMixer(int rate, int channels, int bufferFrames);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int rate() const { return spec_.freq; }
    int channels() const { return spec_.channels; }

    int play(std::shared_ptr<const SdlSoundPcm> pcm, std::size_t firstFrame, double volume);
    void halt(int voice);
    void pause(int voice);
    void resume(int voice);
    void setVolume(int voice, double volume);
    // The voices that ended since the last call; each is free again. Pauses the device when none sounds.
    std::vector<int> takeFinished();
    int voiceCount() const;
    bool devicePaused() const { return paused_; }

private:
    class DeviceLock;
    static void SDLCALL mixInto(void* mixer, Uint8* stream, int length);
    void wakeDevice();

    SDL_AudioSpec spec_{};
    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<VoiceMix> voices_;
    bool paused_ = true;
};

} // namespace runtime
