#include "runtime/backend/sdl/SdlSoundCache.hpp"

#include "runtime/media/Mp3File.hpp"

namespace runtime {

double SdlSoundPcm::lengthMs() const {
    if (rate <= 0 || channels <= 0) return 0;
    return static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) * 1000.0 /
           static_cast<double>(rate);
}

std::shared_ptr<const SdlSoundPcm> SdlSoundCache::get(const std::string& file) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->file != file) continue;
        entries_.splice(entries_.begin(), entries_, it);
        return entries_.front().pcm;
    }
    auto pcm = std::make_shared<SdlSoundPcm>();
    pcm->samples = Mp3File::decode(file, rate_, channels_);
    pcm->rate = rate_;
    pcm->channels = channels_;
    bytes_ += pcm->bytes();
    entries_.push_front({file, pcm});
    while (bytes_ > budgetBytes_ && entries_.size() > 1) {
        bytes_ -= entries_.back().pcm->bytes();
        entries_.pop_back();
    }
    return pcm;
}

} // namespace runtime
