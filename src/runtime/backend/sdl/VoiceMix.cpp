#include "runtime/backend/sdl/VoiceMix.hpp"

#include <algorithm>
#include <span>

namespace runtime {
namespace {

float gainOf(double volume) {
    return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

} // namespace

VoiceMix::VoiceMix(int rate, int channels)
    : rate_(rate), channels_(channels),
      rampStep_(static_cast<float>(1000.0 / (kRampMs * static_cast<double>(rate)))), voices_(16) {}

VoiceMix::Voice* VoiceMix::voice(int index) {
    if (index < 0 || index >= static_cast<int>(voices_.size())) return nullptr;
    return &voices_[static_cast<std::size_t>(index)];
}

int VoiceMix::play(std::shared_ptr<const SdlSoundPcm> pcm, std::size_t firstFrame, double volume) {
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.pcm; });
    const auto index = static_cast<std::size_t>(free - voices_.begin());
    if (index == voices_.size()) voices_.resize(voices_.size() * 2); // the first new one is free
    Voice& v = voices_[index];
    v = {};
    v.pcm = std::move(pcm);
    v.firstFrame = firstFrame;
    v.volume = gainOf(volume);
    v.playing = true;
    return static_cast<int>(index);
}

void VoiceMix::halt(int index) {
    Voice* v = voice(index);
    if (!v || !v->playing) return;
    v->halting = true;
    if (v->gain == 0) v->playing = false, v->ended = true;
}

void VoiceMix::pause(int index) {
    if (Voice* v = voice(index)) v->paused = true;
}

void VoiceMix::resume(int index) {
    if (Voice* v = voice(index)) v->paused = false;
}

void VoiceMix::setVolume(int index, double volume) {
    if (Voice* v = voice(index)) v->volume = gainOf(volume);
}

std::vector<int> VoiceMix::takeFinished(std::vector<std::shared_ptr<const SdlSoundPcm>>& released) {
    std::vector<int> finished;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (!v.ended) continue;
        finished.push_back(static_cast<int>(i));
        released.push_back(std::move(v.pcm));
        v = {};
    }
    return finished;
}

bool VoiceMix::audible() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return v.playing && !(v.paused && v.gain == 0); });
}

void VoiceMix::mix(std::int16_t* out, std::size_t frames) {
    const std::size_t samples = frames * static_cast<std::size_t>(channels_);
    if (sum_.size() < samples) sum_.resize(samples);
    std::fill_n(sum_.begin(), samples, 0.0f);
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        mixVoice(v, frames);
        // What this voice read is done with: its ring may be refilled over it.
        if (v.pcm->ring) v.pcm->consumed.store(sourceFrameAt(v, v.mixed), std::memory_order_release);
    }
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], -32768.0f, 32767.0f));
}

std::size_t VoiceMix::sourceFrameAt(const Voice& v, std::uint64_t mixed) const {
    return v.firstFrame + static_cast<std::size_t>(mixed * static_cast<std::uint64_t>(v.pcm->rate) /
                                                   static_cast<std::uint64_t>(rate_));
}

void VoiceMix::mixVoice(Voice& v, std::size_t frames) {
    const SdlSoundPcm& pcm = *v.pcm;
    const auto sourceRate = static_cast<std::uint64_t>(pcm.rate);
    const auto rate = static_cast<std::uint64_t>(rate_);
    const auto from = static_cast<std::size_t>(pcm.channels);
    const auto to = static_cast<std::size_t>(channels_);
    const bool whole = pcm.finished.load(std::memory_order_acquire);
    const std::size_t available = pcm.decoded.load(std::memory_order_acquire) / from;
    // Not decoded as far as this buffer reaches: it waits, so that it never plays a gap. Being halted,
    // it has nothing left to fade: it ends.
    if (!whole && sourceFrameAt(v, v.mixed + frames) + 1 >= available) {
        if (v.halting) v.playing = false, v.ended = true;
        return;
    }
    const std::int16_t* samples = pcm.samples.data();
    const std::size_t slots = pcm.slots(); // more than any frame of a whole sound
    // The source frame and the part of a frame past it, stepped by whole device frames: no division
    // per sample (four of them were most of the audio thread's time).
    const std::uint64_t start = v.mixed * sourceRate;
    std::size_t at = v.firstFrame + static_cast<std::size_t>(start / rate);
    std::uint64_t part = start % rate;
    std::size_t slot = at % slots;
    const float perPart = 1.0f / static_cast<float>(rate);
    // Adds the point `fraction` of the way from source frame `a` to `b`, at the voice's gain.
    const auto add = [&](float* into, std::size_t a, std::size_t b, float fraction) {
        const auto sample = [&](std::size_t channel) {
            const float x = samples[a * from + channel], y = samples[b * from + channel];
            return (x + (y - x) * fraction) * v.gain;
        };
        if (from == to)
            for (std::size_t c = 0; c < to; ++c)
                into[c] += sample(c);
        else if (from == 1)
            for (const float mono = sample(0); float& c : std::span(into, to))
                c += mono;
        else if (to == 1)
            into[0] += (sample(0) + sample(1)) * 0.5f;
        else
            for (std::size_t c = 0; c < to; ++c)
                into[c] += sample(std::min(c, from - 1));
    };
    // Mixes output frame `k` from the source's place, interpolated towards the next frame, and moves on.
    const auto mixFrame = [&](std::size_t k) {
        const std::size_t next = at + 1 < available ? (slot + 1 == slots ? 0 : slot + 1) : slot;
        add(&sum_[k * to], slot, next, static_cast<float>(part) * perPart);
        ++v.mixed;
        for (part += sourceRate; part >= rate; part -= rate) {
            ++at;
            slot = slot + 1 == slots ? 0 : slot + 1;
        }
    };
    for (std::size_t k = 0; k < frames;) {
        if (v.paused && v.gain == 0) return; // held here until resumed
        if (at >= available || (v.halting && v.gain == 0)) {
            v.playing = false, v.ended = true;
            return;
        }
        const float target = v.paused || v.halting ? 0.0f : v.volume;
        if (v.gain == target) {
            // At its volume, neither fading nor ending: a stretch with nothing to look for per frame
            // but the end of what is decoded (most of the time a sound plays).
            if (sourceRate == rate) {
                const std::size_t n = std::min({frames - k, available - at, slots - slot});
                const std::int16_t* source = samples + slot * from;
                float* into = &sum_[k * to];
                if (from == 1 && to == 2)
                    for (std::size_t i = 0; i < n; ++i) {
                        const float mono = source[i] * v.gain;
                        into[2 * i] += mono, into[2 * i + 1] += mono;
                    }
                else if (from == to)
                    for (std::size_t i = 0; i < n * to; ++i)
                        into[i] += source[i] * v.gain;
                else
                    for (std::size_t i = 0; i < n; ++i)
                        add(into + i * to, slot + i, slot + i, 0);
                k += n, at += n, v.mixed += n;
                slot = slot + n == slots ? 0 : slot + n;
            } else
                for (; k < frames && at < available; ++k)
                    mixFrame(k);
            continue;
        }
        v.gain =
            v.gain < target ? std::min(target, v.gain + rampStep_) : std::max(target, v.gain - rampStep_);
        mixFrame(k++);
    }
}

} // namespace runtime
