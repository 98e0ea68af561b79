#include "runtime/backend/sdl/SdlSoundCache.hpp"
#include "runtime/backend/sdl/SoundDecoder.hpp"
#include "runtime/backend/sdl/VoiceMix.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace runtime;

namespace {

// 1800 ms of a 440 Hz tone, 8 kHz mono.
const std::string kTone = std::string(TIKOLO_FIXTURES_DIR) + "/sound/tone-1800ms.mp3";
constexpr std::size_t kToneFrames = 14400;
constexpr std::size_t kSpare = 1152;
constexpr std::size_t kRingFrames = 700; // the tone wraps round it twenty times

using Step = SoundDecoder::Step;

// Decodes on the test's thread until the sound is whole or the ring has no room.
Step fill(SoundDecoder::Job& job) {
    Step step = Step::More;
    while (step == Step::More)
        step = SoundDecoder::decodeStep(job);
    return step;
}

std::shared_ptr<SdlSoundPcm> wholeTone() {
    auto pcm = std::make_shared<SdlSoundPcm>(8000, 1, kToneFrames + kSpare);
    SoundDecoder::Job job{Mp3Reader(kTone), pcm};
    EXPECT_EQ(fill(job), Step::Done);
    return pcm;
}

std::vector<std::int16_t> mixed(VoiceMix& mix, std::size_t frames, int channels) {
    std::vector<std::int16_t> out(frames * static_cast<std::size_t>(channels));
    mix.mix(out.data(), frames);
    return out;
}

bool ended(VoiceMix& mix) {
    std::vector<std::shared_ptr<const SdlSoundPcm>> released;
    return !mix.takeFinished(released).empty();
}

TEST(SoundRing, APlaybackFromARingSoundsExactlyAsFromTheWholeDecodingAcrossEveryWrap) {
    const auto whole = wholeTone();
    ASSERT_GE(whole->decoded.load(), kToneFrames);
    struct Case {
        int rate, channels;
        std::size_t startFrame;
        std::size_t buffer; // output frames: a good deal less of the sound than the ring holds
    };
    // At the sound's own rate, and resampled to the device's (the interpolation reads across the wrap),
    // from the start and from a later position.
    for (const Case c : {Case{8000, 1, 0, 256}, Case{44100, 2, 0, 1024}, Case{44100, 2, 5003, 1024}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz from " + std::to_string(c.startFrame));
        auto ring = std::make_shared<SdlSoundPcm>(8000, 1, kToneFrames + kSpare, kRingFrames, c.startFrame);
        SoundDecoder::Job job{Mp3Reader(kTone), ring, c.startFrame};
        VoiceMix fromWhole(c.rate, c.channels), fromRing(c.rate, c.channels);
        fromWhole.play(whole, c.startFrame, 1);
        fromRing.play(ring, c.startFrame, 1);
        std::size_t buffers = 0;
        for (bool over = false; !over; ++buffers) {
            fill(job);
            // The ring holds no more than its room ahead of what the voice has read.
            ASSERT_EQ(ring->slots(), kRingFrames);
            ASSERT_LE(ring->decoded.load() - ring->consumed.load(), kRingFrames);
            ASSERT_EQ(mixed(fromRing, c.buffer, c.channels), mixed(fromWhole, c.buffer, c.channels))
                << buffers;
            const bool wholeEnded = ended(fromWhole);
            ASSERT_EQ(ended(fromRing), wholeEnded) << buffers;
            over = wholeEnded;
            ASSERT_LT(buffers, 200u);
        }
        EXPECT_EQ(fill(job), Step::Done);
        EXPECT_GT(ring->consumed.load() - c.startFrame, 4 * kRingFrames);
    }
}

TEST(SoundRing, AnUnderrunSoundsSilentForItsBufferAndThePlaybackGoesOnFromWhereItWas) {
    const auto whole = wholeTone();
    auto ring = std::make_shared<SdlSoundPcm>(8000, 1, kToneFrames + kSpare, kRingFrames, 0);
    SoundDecoder::Job job{Mp3Reader(kTone), ring};
    VoiceMix fromWhole(8000, 1), fromRing(8000, 1);
    fromWhole.play(whole, 0, 1);
    const int voice = fromRing.play(ring, 0, 1);
    // Nothing decoded yet.
    EXPECT_EQ(mixed(fromRing, 256, 1), std::vector<std::int16_t>(256, 0));
    EXPECT_FALSE(ended(fromRing));
    EXPECT_EQ(ring->consumed.load(), 0u);
    for (int i = 0; i < 3; ++i) {
        fill(job);
        EXPECT_EQ(mixed(fromRing, 256, 1), mixed(fromWhole, 256, 1)) << i;
    }
    // Decoded less far ahead than the next buffer reaches: that buffer is silent, and the one after it
    // is the sound's next.
    ASSERT_LT(ring->decoded.load(), ring->consumed.load() + 512);
    EXPECT_EQ(mixed(fromRing, 512, 1), std::vector<std::int16_t>(512, 0));
    fill(job);
    EXPECT_EQ(mixed(fromRing, 512, 1), mixed(fromWhole, 512, 1));
    // Halted while it waits for its samples, it ends rather than waiting on to fade.
    ASSERT_LT(ring->decoded.load(), ring->consumed.load() + 512);
    fromRing.halt(voice);
    mixed(fromRing, 512, 1);
    EXPECT_TRUE(ended(fromRing));
}

TEST(SoundRing, EachPlaybackOfALongFileHasARingOfItsOwnWhileShortOnesShareOneDecoding) {
    SdlSoundCache cache(20000, 500); // 1.8 s at 8 kHz is more: a ring of 4000 frames for the tone
    const auto first = cache.get(kTone, 1800), second = cache.get(kTone, 1800, 900);
    ASSERT_NE(first, second);
    for (const auto& ring : {first, second}) {
        EXPECT_TRUE(ring->ring);
        EXPECT_EQ(ring->slots(), 4000u);
    }
    EXPECT_EQ(second->startFrame, 7200u);
    const std::string shortFile = std::string(TIKOLO_FIXTURES_DIR) + "/sound/silence-200ms.mp3";
    const auto effect = cache.get(shortFile, 200);
    EXPECT_FALSE(effect->ring);
    EXPECT_EQ(cache.get(shortFile, 200), effect);
    EXPECT_EQ(cache.held(), 3u);

    // The decoder's thread fills each ring as its reader moves on (this test reads as a voice does),
    // and each holds its own part of the sound.
    const auto whole = wholeTone();
    for (const auto& ring : {first, second}) {
        std::vector<std::int16_t> heard;
        std::size_t at = ring->startFrame;
        for (int waits = 0; !(ring->finished && at >= ring->decoded) && waits < 2000; ++waits) {
            for (const std::size_t decoded = ring->decoded; at < decoded; ++at)
                heard.push_back(ring->samples[at % ring->slots()]);
            ring->consumed = at;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(ring->finished);
        ASSERT_GE(whole->decoded.load(), at);
        EXPECT_EQ(heard,
                  std::vector<std::int16_t>(whole->samples.begin() + static_cast<long>(ring->startFrame),
                                            whole->samples.begin() + static_cast<long>(at)));
        EXPECT_GE(at, kToneFrames);
    }
}

} // namespace
