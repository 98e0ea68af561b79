#include "runtime/backend/sdl/SoundDecoder.hpp"

#include "runtime/backend/sdl/SdlSoundCache.hpp"
#include "runtime/core/Error.hpp"

#include <algorithm>

namespace runtime {
namespace {

constexpr std::size_t kStepSamples = 16384; // about 0.4 s of mono sound at 44.1 kHz

} // namespace

SoundDecoder::SoundDecoder() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

SoundDecoder::~SoundDecoder() {
    thread_.request_stop();
    wake_.notify_all();
}

void SoundDecoder::decode(Mp3Reader reader, const std::shared_ptr<SdlSoundPcm>& pcm) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(reader), pcm});
    }
    wake_.notify_one();
}

void SoundDecoder::run(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        // One step of each sound in turn: an effect asked for while a song decodes is not kept waiting.
        if (decodeStep(job)) {
            lock.lock();
            jobs_.push_back(std::move(job));
        }
        if (stop.stop_requested()) return;
    }
}

bool SoundDecoder::decodeStep(Job& job) {
    {
        const auto pcm = job.pcm.lock();
        if (!pcm) return false; // nobody will play it
        const std::size_t done = pcm->decoded.load(std::memory_order_relaxed);
        const std::size_t room = std::min(kStepSamples, pcm->samples.size() - done);
        std::size_t got = 0;
        try {
            if (room > 0 && !job.reader.finished()) got = job.reader.read(pcm->samples.data() + done, room);
        } catch (const Error&) {
            // A file broken part way plays as far as it decodes.
            got = 0;
        }
        pcm->decoded.store(done + got, std::memory_order_release);
        if (got == 0) {
            pcm->finished.store(true, std::memory_order_release);
            return false;
        }
    }
    return true;
}

} // namespace runtime
