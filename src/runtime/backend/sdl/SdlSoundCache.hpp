#pragma once

#include "runtime/backend/sdl/SoundDecoder.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

// A file's samples at its own rate and channel count (signed 16-bit, interleaved), written by the
// decoder's thread while they may already play. `samples` is sized once, before decoding starts, and
// never moves. A whole sound holds every sample from the start; the first `decoded` of them are ready.
// A ring holds a few seconds of a long sound ahead of its one voice: sample frame f sits in slot
// f % slots(), `decoded` counts from the sound's start, and the decoder writes no further than `slots()`
// frames past `consumed`, the first frame the voice may still read.
struct SdlSoundPcm {
    // The whole sound, `frames` sample frames long.
    SdlSoundPcm(long rate, int channels, std::size_t frames)
        : rate(rate), channels(channels), lengthFrames(frames), startFrame(0), ring(false),
          samples(frames * static_cast<std::size_t>(channels)) {}
    // A ring of `ringFrames` for a sound of `lengthFrames`, played from `startFrame`.
    SdlSoundPcm(long rate, int channels, std::size_t lengthFrames, std::size_t ringFrames,
                std::size_t startFrame)
        : rate(rate), channels(channels), lengthFrames(lengthFrames), startFrame(startFrame), ring(true),
          samples(ringFrames * static_cast<std::size_t>(channels)), decoded(startFrame * samplesPerFrame()),
          consumed(startFrame) {}

    const long rate;
    const int channels;
    const std::size_t lengthFrames; // room for the whole sound
    const std::size_t startFrame;   // where a ring's decoding starts
    const bool ring;
    std::vector<std::int16_t> samples;
    std::atomic<std::size_t> decoded{0};          // samples from the sound's start
    std::atomic<bool> finished{false};            // set after the last `decoded`: the sound is whole
    mutable std::atomic<std::size_t> consumed{0}; // a ring's: written by its voice only

    // The sample frame a playback from `ms` starts at, at `rate`.
    static std::size_t frameAt(double ms, long rate) {
        return static_cast<std::size_t>(std::floor(std::max(0.0, ms) * static_cast<double>(rate) / 1000.0));
    }
    std::size_t samplesPerFrame() const { return static_cast<std::size_t>(channels); }
    std::size_t slots() const { return samples.size() / samplesPerFrame(); }
    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

// Decoded files by path while anything holds them. A sound is decoded when a playback asks for it and
// dropped when its last playback lets go of it, so a screen's sounds are not kept decoded after they
// played. Small sounds (sentences, effects, a soft loop) are decoded whole, and playbacks of one file
// at once share that decoding (a loop started again as it ends is not decoded again); a sound whose
// samples would take more than `streamAboveBytes` (the music, a song) gets a ring of `ringMs` per
// playback, refilled on the decoder's thread as it plays, so it is never held decoded whole.
class SdlSoundCache {
public:
    // About 6 s of speech, 12 s of a loop at half the rate.
    static constexpr std::size_t kStreamAboveBytes = 512u << 10;
    static constexpr double kRingMs = 2000;

    explicit SdlSoundCache(std::size_t streamAboveBytes = kStreamAboveBytes, double ringMs = kRingMs)
        : streamAboveBytes_(streamAboveBytes), ringMs_(ringMs) {}

    // Opens the file and starts decoding it from `startMs`; failures to open raise runtime::Error naming
    // the file. `lengthMs` is the file's scanned length, which sizes the samples.
    std::shared_ptr<const SdlSoundPcm> get(const std::string& file, double lengthMs, double startMs = 0);
    // The decodings alive (for tests).
    std::size_t held() const;

private:
    struct Entry {
        std::string file;
        std::weak_ptr<const SdlSoundPcm> pcm;
        bool shared; // a whole decoding, handed to every playback of the file
    };
    std::size_t streamAboveBytes_;
    double ringMs_;
    std::vector<Entry> entries_;
    SoundDecoder decoder_;
};

} // namespace runtime
