#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A file decoded step by step at its own rate and channel count, as signed 16-bit samples in the host's
// byte order. Opening reads the first frame (the format); each read decodes a little more. A reader may
// be opened on one thread and read on another. Failures raise runtime::Error naming the file.
class Mp3Reader {
public:
    explicit Mp3Reader(const std::string& path);
    ~Mp3Reader();
    Mp3Reader(Mp3Reader&&) noexcept;
    Mp3Reader& operator=(Mp3Reader&&) noexcept;

    long rate() const { return rate_; }
    int channels() const { return channels_; }
    // Up to `count` interleaved samples into `into`.
    std::size_t read(std::int16_t* into, std::size_t count);
    // The file has no more samples.
    bool finished() const { return done_; }

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    std::string path_;
    long rate_ = 0;
    int channels_ = 0;
    bool done_ = false;
};

} // namespace runtime
