#pragma once

#include "runtime/media/Mp3File.hpp"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace runtime {

struct SdlSoundPcm;

// Decodes sounds on a thread of its own, so that no frame waits for a song to be decoded. Each sound is
// decoded in steps of a few hundred milliseconds of sound, published as they are done; decoding stops
// when nobody holds the sound any more.
class SoundDecoder {
public:
    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Decodes the rest of `reader` into `pcm`, whose samples are sized already.
    void decode(Mp3Reader reader, const std::shared_ptr<SdlSoundPcm>& pcm);

private:
    struct Job {
        Mp3Reader reader;
        std::weak_ptr<SdlSoundPcm> pcm;
    };
    void run(const std::stop_token& stop);
    // Whether the sound has more to decode.
    static bool decodeStep(Job& job);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread thread_; // last: it starts once the rest is made, and is joined first
};

} // namespace runtime
