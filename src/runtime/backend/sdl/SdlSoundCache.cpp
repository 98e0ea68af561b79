/*
 * Hands out decoded sound, reusing a live whole decoding of the same file or starting a new one.
 * The list holds only weak references, so the callers' pointers decide how long samples live.
 */
#include "runtime/backend/sdl/SdlSoundCache.hpp"

#include "runtime/media/Mp3File.hpp"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

// Room past the scanned length: a file whose encoder padding was not told decodes up to a frame longer.
constexpr std::size_t kSpareFrames = 1152;

// Rounds up so that a partial frame still gets room; negative times count as zero.
std::size_t framesIn(double ms, long rate) {
    return static_cast<std::size_t>(std::ceil(std::max(0.0, ms) * static_cast<double>(rate) / 1000.0));
}

} // namespace

std::shared_ptr<const SdlSoundPcm> SdlSoundCache::get(const std::string& file, double lengthMs,
                                                      double startMs) {
    // Dropping dead entries on each request keeps the list from growing.
    std::erase_if(entries_, [](const Entry& e) { return e.pcm.expired(); });
    for (const Entry& e : entries_)
        if (e.shared && e.file == file)
            if (auto pcm = e.pcm.lock()) return pcm;
    // Opened before an entry is added, so a failure leaves the list unchanged.
    Mp3Reader reader(file);
    const std::size_t frames = framesIn(lengthMs, reader.rate()) + kSpareFrames;
    const bool streamed =
        frames * static_cast<std::size_t>(reader.channels()) * sizeof(std::int16_t) > streamAboveBytes_;
    if (!streamed) {
        auto pcm = std::make_shared<SdlSoundPcm>(reader.rate(), reader.channels(), frames);
        entries_.push_back({file, pcm, true});
        decoder_.decode(std::move(reader), pcm);
        return pcm;
    }
    const std::size_t startFrame = SdlSoundPcm::frameAt(startMs, reader.rate());
    // At least one slot, since a frame's place is taken modulo the slot count.
    auto pcm = std::make_shared<SdlSoundPcm>(reader.rate(), reader.channels(), frames,
                                             std::max<std::size_t>(1, framesIn(ringMs_, reader.rate())),
                                             std::min(startFrame, frames));
    entries_.push_back({file, pcm, false});
    // The decoder's offset is in samples, not frames: frame 1000 in stereo is 2000.
    decoder_.decode(std::move(reader), pcm, pcm->startFrame * pcm->samplesPerFrame());
    return pcm;
}

std::size_t SdlSoundCache::held() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.pcm.expired(); }));
}

} // namespace runtime
