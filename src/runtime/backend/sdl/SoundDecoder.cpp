#include "runtime/backend/sdl/SoundDecoder.hpp"

#include "runtime/backend/sdl/SdlSoundCache.hpp"
#include "runtime/core/Error.hpp"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace runtime {
namespace {

constexpr std::size_t kStepSamples = 16384; // about 0.4 s of mono sound at 44.1 kHz

} // namespace

SoundDecoder::SoundDecoder() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

SoundDecoder::~SoundDecoder() {
    thread_.request_stop();
    wake_.notify_all();
}

void SoundDecoder::decode(Mp3Reader reader, const std::shared_ptr<SdlSoundPcm>& pcm,
                          std::size_t skipSamples) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(reader), pcm, skipSamples});
    }
    wake_.notify_one();
}

void SoundDecoder::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto hasJobs = [this] { return !jobs_.empty(); };
        if (full_.empty()) {
            if (!wake_.wait(lock, stop, hasJobs)) return;
        } else if (!hasJobs()) {
            // The rings' voices play on meanwhile: each has room for a step again well before it runs dry.
            wake_.wait_for(lock, stop, std::chrono::milliseconds(kRefillMs), hasJobs);
            if (stop.stop_requested()) return;
            std::move(full_.begin(), full_.end(), std::back_inserter(jobs_));
            full_.clear();
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        // One step of each sound in turn: an effect asked for while a song decodes is not kept waiting.
        const Step step = decodeStep(job);
        lock.lock();
        if (step == Step::More) jobs_.push_back(std::move(job));
        if (step == Step::Full) full_.push_back(std::move(job));
        if (stop.stop_requested()) return;
    }
}

SoundDecoder::Step SoundDecoder::decodeStep(Job& job) {
    const auto pcm = job.pcm.lock();
    if (!pcm) return Step::Done; // nobody will play it
    SdlSoundPcm& p = *pcm;
    const std::size_t size = p.samples.size();
    std::size_t got = 0;
    try {
        if (job.skip > 0) {
            // Passed over through the ring's own samples, which its voice does not read below `decoded`.
            if (!job.reader.finished())
                got = job.reader.read(p.samples.data(), std::min({job.skip, kStepSamples, size}));
            job.skip -= std::min(got, job.skip);
        } else {
            const std::size_t done = p.decoded.load(std::memory_order_relaxed);
            std::size_t at = done, room = size - std::min(done, size);
            if (p.ring) {
                const std::size_t limit =
                    p.consumed.load(std::memory_order_acquire) * p.samplesPerFrame() + size;
                at = done % size;
                room =
                    std::min(limit - std::min(done, limit), size - at); // up to the voice, then to the wrap
                if (room == 0 && !job.reader.finished()) return Step::Full;
            }
            room = std::min(room, kStepSamples);
            if (room > 0 && !job.reader.finished()) got = job.reader.read(p.samples.data() + at, room);
            p.decoded.store(done + got, std::memory_order_release);
        }
    } catch (const Error&) {
        // A file broken part way plays as far as it decodes.
        got = 0;
    }
    if (got == 0) {
        p.finished.store(true, std::memory_order_release);
        return Step::Done;
    }
    return Step::More;
}

} // namespace runtime
