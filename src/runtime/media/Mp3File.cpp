/*
 * Measures MP3 files, decodes them whole, or decodes them in steps through libmpg123. Each path
 * starts with open, which settles the output format before the file is opened, and then formatOf,
 * which makes sure there is a frame to decode. The handle sits in a unique_ptr, so it is freed
 * also when fail throws partway.
 */
#include "runtime/media/Mp3File.hpp"

#include "runtime/core/Error.hpp"

#include <mpg123.h>

#include <array>
#include <memory>

namespace runtime {
namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw Error("Mp3File : " + what + " : " + path);
}

// A decoder for `path`; with `rate` it is fixed to that output format (libmpg123 resamples), with
// `ownFormat` to 16-bit samples at the file's own rate and channels.
Handle open(const std::string& path, long rate = 0, int channels = 0, bool ownFormat = false) {
    int error = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &error));
    if (!handle) fail("no decoder available", path);
    // Gapless (the default where built in) drops the encoder's delay and padding.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    if (rate > 0) {
        // Clears the accepted output formats, so the single one added next is all the decoder can
        // choose. A channel count other than 1 asks for stereo.
        mpg123_format_none(handle.get());
        if (mpg123_format(handle.get(), rate, channels == 1 ? MPG123_MONO : MPG123_STEREO,
                          MPG123_ENC_SIGNED_16) != MPG123_OK)
            fail("output format not supported", path);
    } else if (ownFormat) {
        // Allows every rate the library lists, in mono and stereo, but in one encoding: rate and
        // channels can follow the file while samples stay 16-bit.
        mpg123_format_none(handle.get());
        const long* rates = nullptr;
        std::size_t count = 0;
        mpg123_rates(&rates, &count);
        for (std::size_t i = 0; i < count; ++i)
            mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) fail("cannot open the file", path);
    return handle;
}

struct Format {
    long rate = 0;
    int channels = 0;
};

Format formatOf(mpg123_handle* handle, const std::string& path) {
    Format format;
    int encoding = 0;
    // The rate check also protects the division by the rate in scan.
    if (mpg123_getformat(handle, &format.rate, &format.channels, &encoding) != MPG123_OK || format.rate <= 0)
        fail("no MP3 frames in the file", path);
    return format;
}

} // namespace

Mp3Info Mp3File::scan(const std::string& path) {
    const Handle handle = open(path);
    const Format format = formatOf(handle.get(), path);
    if (mpg123_scan(handle.get()) != MPG123_OK) fail("cannot scan the file", path);
    const off_t frames = mpg123_length(handle.get());
    if (frames < 0) fail("cannot tell the length of the file", path);
    Mp3Info info;
    info.frames = static_cast<std::uint64_t>(frames);
    info.sampleRate = format.rate;
    info.channels = format.channels;
    // A frame holds one sample for each channel, so the channel count plays no part: 88200 frames
    // at 44100 Hz give 2000 ms.
    info.lengthMs = static_cast<double>(frames) * 1000.0 / static_cast<double>(format.rate);
    return info;
}

std::vector<std::int16_t> Mp3File::decode(const std::string& path, long rate, int channels) {
    const Handle handle = open(path, rate, channels);
    // Called for its check alone: a file without MP3 frames fails here instead of giving an empty
    // result.
    formatOf(handle.get(), path);
    std::vector<std::int16_t> samples;
    std::array<unsigned char, 32768> buffer{};
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
        const auto* first = reinterpret_cast<const std::int16_t*>(buffer.data());
        // Samples are kept before the result is looked at, because the read that reports the end
        // may still deliver some.
        samples.insert(samples.end(), first, first + done / sizeof(std::int16_t));
        if (result == MPG123_DONE) break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) fail("cannot decode the file", path);
    }
    return samples;
}

struct Mp3Reader::Decoder {
    Handle handle;
};

Mp3Reader::Mp3Reader(const std::string& path)
    : decoder_(std::make_unique<Decoder>(Decoder{open(path, 0, 0, true)})), path_(path) {
    const Format format = formatOf(decoder_->handle.get(), path);
    rate_ = format.rate;
    channels_ = format.channels;
}

// Defined here, where Decoder is a complete type, as the unique_ptr needs that to destroy it.
Mp3Reader::~Mp3Reader() = default;
Mp3Reader::Mp3Reader(Mp3Reader&&) noexcept = default;
Mp3Reader& Mp3Reader::operator=(Mp3Reader&&) noexcept = default;

// Fills `into` over as many decoder calls as it takes: with `count` 1000 and 600 samples
// delivered, the next call asks for 400, or 800 bytes. Fewer than `count` come back at the end of
// the file, and 0 on later calls.
std::size_t Mp3Reader::read(std::int16_t* into, std::size_t count) {
    std::size_t total = 0;
    while (!done_ && total < count) {
        std::size_t done = 0;
        const int result = mpg123_read(decoder_->handle.get(), reinterpret_cast<unsigned char*>(into + total),
                                       (count - total) * sizeof(std::int16_t), &done);
        total += done / sizeof(std::int16_t);
        if (result == MPG123_DONE)
            done_ = true;
        else if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            fail("cannot decode the file", path_);
        else if (done == 0 && result == MPG123_OK)
            break;
    }
    return total;
}

} // namespace runtime
