#pragma once

#include "runtime/backend/sdl/SoundDecoder.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

// A file's samples at its own rate and channel count (signed 16-bit, interleaved), written by the
// decoder's thread while they may already play. `samples` is sized once, before decoding starts, and
// never moves; the first `decoded` of them are ready.
struct SdlSoundPcm {
    SdlSoundPcm(long rate, int channels, std::size_t frames)
        : rate(rate), channels(channels), samples(frames * static_cast<std::size_t>(channels)) {}

    const long rate;
    const int channels;
    std::vector<std::int16_t> samples;
    std::atomic<std::size_t> decoded{0};
    std::atomic<bool> finished{false}; // set after the last `decoded`: the sound is whole

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

// Decoded files by path while anything holds them. A sound is decoded when a playback asks for it and
// dropped when its last playback lets go of it, so a screen's sounds are not kept decoded after they
// played; playbacks of one file at once share one decoding.
class SdlSoundCache {
public:
    // Opens the file and starts decoding it; failures to open raise runtime::Error naming the file.
    // `lengthMs` is the file's scanned length, which sizes the samples.
    std::shared_ptr<const SdlSoundPcm> get(const std::string& file, double lengthMs);
    // The decodings alive (for tests).
    std::size_t held() const;

private:
    struct Entry {
        std::string file;
        std::weak_ptr<const SdlSoundPcm> pcm;
    };
    std::vector<Entry> entries_;
    SoundDecoder decoder_;
};

} // namespace runtime
