#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

// A file decoded to the mixer's own format (signed 16-bit, the device's rate and channel count).
struct SdlSoundPcm {
    std::vector<std::int16_t> samples; // interleaved
    long rate = 0;
    int channels = 0;

    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
    std::size_t frameBytes() const { return static_cast<std::size_t>(channels) * sizeof(std::int16_t); }
    double lengthMs() const;
};

// Decoded files by path, the most recently used kept within a byte budget. Sounds are often loaded again
// for each playing (one object per sound played), so a file is decoded once, not once per playing; a
// decoded file in use stays alive with its playbacks even when the cache lets go of it.
class SdlSoundCache {
public:
    SdlSoundCache(long rate, int channels, std::size_t budgetBytes)
        : rate_(rate), channels_(channels), budgetBytes_(budgetBytes) {}

    // Decodes on a miss; failures raise runtime::Error naming the file.
    std::shared_ptr<const SdlSoundPcm> get(const std::string& file);

private:
    struct Entry {
        std::string file;
        std::shared_ptr<const SdlSoundPcm> pcm;
    };
    long rate_;
    int channels_;
    std::size_t budgetBytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_; // most recently used first
};

} // namespace runtime
