#pragma once

#include "runtime/media/Mp3File.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace runtime {

struct SdlSoundPcm;

// Decodes sounds on a thread of its own, so that no frame waits for a song to be decoded. Each sound is
// decoded in steps of a few hundred milliseconds of sound, published as they are done; a ring is filled
// as far as its voice lets it and looked at again every kRefillMs; decoding stops when nobody holds the
// sound any more.
class SoundDecoder {
public:
    static constexpr int kRefillMs = 250;

    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Decodes the rest of `reader` into `pcm`, whose samples are sized already, after passing over
    // `skipSamples` (a ring played from a later start).
    void decode(Mp3Reader reader, const std::shared_ptr<SdlSoundPcm>& pcm, std::size_t skipSamples = 0);

    struct Job {
        Mp3Reader reader;
        std::weak_ptr<SdlSoundPcm> pcm;
        std::size_t skip = 0;
    };
    enum class Step {
        More, // decoded a step; there is more
        Full, // a ring with no room until its voice plays on
        Done, // the sound is whole, or nobody holds it
    };
    // One step of `job` (on the decoder's thread; tests call it directly).
    static Step decodeStep(Job& job);

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::vector<Job> full_; // rings waiting for room
    std::jthread thread_;   // last: it starts once the rest is made, and is joined first
};

} // namespace runtime
