#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// What a scan of an MP3 file's frames tells without decoding it.
struct Mp3Info {
    double lengthMs = 0;
    std::uint64_t frames = 0; // sample frames after the encoder's padding is removed
    long sampleRate = 0;
    int channels = 0;
};

// MP3 files through libmpg123. Lengths are sample-exact where the encoder left its delay and padding in
// the first frame (lame does unless the frames are too small for it); otherwise they include the padding.
// Failures raise runtime::Error naming the file.
struct Mp3File {
    static Mp3Info scan(const std::string& path);

    // The whole file as interleaved signed 16-bit samples in the host's byte order, resampled to `rate`
    // and mixed or spread to `channels` (1 or 2).
    static std::vector<std::int16_t> decode(const std::string& path, long rate, int channels);
};

} // namespace runtime
