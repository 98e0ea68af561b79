#include "runtime/backend/sdl/SdlSoundCache.hpp"

#include "runtime/media/Mp3File.hpp"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

// Room past the scanned length: a file whose encoder padding was not told decodes up to a frame longer.
constexpr std::size_t kSpareFrames = 1152;

} // namespace

std::shared_ptr<const SdlSoundPcm> SdlSoundCache::get(const std::string& file, double lengthMs) {
    std::erase_if(entries_, [](const Entry& e) { return e.pcm.expired(); });
    for (const Entry& e : entries_)
        if (e.file == file)
            if (auto pcm = e.pcm.lock()) return pcm;
    Mp3Reader reader(file);
    const auto frames = static_cast<std::size_t>(std::ceil(std::max(0.0, lengthMs) * reader.rate() / 1000.0));
    auto pcm = std::make_shared<SdlSoundPcm>(reader.rate(), reader.channels(), frames + kSpareFrames);
    entries_.push_back({file, pcm});
    decoder_.decode(std::move(reader), pcm);
    return pcm;
}

std::size_t SdlSoundCache::held() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.pcm.expired(); }));
}

} // namespace runtime
