#pragma once

#include "runtime/backend/sdl/SdlSoundCache.hpp"

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace runtime {

// Decoded sounds mixed onto one SDL audio device: any number of voices, each with its own volume,
// paused or playing, from any sample frame. SDL's audio thread mixes; every other call comes from one
// thread and takes the device's lock. A voice that played its last sample or was halted is reported
// once by takeFinished, and is not handed to another playback before then.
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

    // The voice now playing `pcm` from `firstFrame` (the voices grow as needed).
    int play(std::shared_ptr<const SdlSoundPcm> pcm, std::size_t firstFrame, double volume);
    void halt(int voice);
    void pause(int voice);
    void resume(int voice);
    void setVolume(int voice, double volume);
    // The voices that ended since the last call; each is free again.
    std::vector<int> takeFinished();
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        // Kept until its end is taken, so that it is freed off the audio thread.
        std::shared_ptr<const SdlSoundPcm> pcm;
        std::size_t next = 0; // the next sample (not frame) to mix
        float gain = 1;
        bool playing = false;
        bool paused = false;
        bool ended = false; // played out or halted, its end not yet taken
    };
    class DeviceLock;
    static void SDLCALL mixInto(void* mixer, Uint8* stream, int length);
    void mix(std::int16_t* out, std::size_t samples);
    Voice* voice(int index);

    SDL_AudioSpec spec_{};
    SDL_AudioDeviceID device_ = 0;
    std::vector<Voice> voices_;
    std::vector<float> sum_; // the audio thread's mixing buffer
};

} // namespace runtime
