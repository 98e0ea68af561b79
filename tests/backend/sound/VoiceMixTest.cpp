#include "runtime/backend/sdl/VoiceMix.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace runtime;

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kRampFrames = 221; // 5 ms at 44.1 kHz

// A whole decoded mono sound at the output's rate holding one level.
std::shared_ptr<SdlSoundPcm> level(std::int16_t value, std::size_t frames = 44100) {
    auto pcm = std::make_shared<SdlSoundPcm>(kRate, 1, frames);
    std::fill(pcm->samples.begin(), pcm->samples.end(), value);
    pcm->decoded = pcm->samples.size();
    pcm->finished = true;
    return pcm;
}

// The left channel of `frames` frames of stereo mix.
std::vector<int> mixLeft(VoiceMix& mix, std::size_t frames) {
    std::vector<std::int16_t> out(frames * 2);
    mix.mix(out.data(), frames);
    std::vector<int> left(frames);
    for (std::size_t i = 0; i < frames; ++i)
        left[i] = out[2 * i];
    return left;
}

TEST(VoiceMix, SummedVoicesSaturateInsteadOfWrapping) {
    VoiceMix mix(kRate, 2);
    for (const std::int16_t value : {std::int16_t(30000), std::int16_t(-30000)}) {
        const int a = mix.play(level(value), 0, 1), b = mix.play(level(value), 0, 1);
        const auto left = mixLeft(mix, 1024);
        EXPECT_EQ(left.back(), value > 0 ? 32767 : -32768);
        // Rising through the ramp the sum only grows: it never wraps round to the other sign.
        for (std::size_t i = 1; i < left.size(); ++i)
            ASSERT_GE(value > 0 ? left[i] - left[i - 1] : left[i - 1] - left[i], 0) << i;
        mix.halt(a), mix.halt(b);
        mixLeft(mix, 1024);
        std::vector<std::shared_ptr<const SdlSoundPcm>> released;
        EXPECT_EQ(mix.takeFinished(released).size(), 2u);
    }
}

TEST(VoiceMix, StartsPausesVolumesAndStopsRampOverAFewMilliseconds) {
    VoiceMix mix(kRate, 2);
    const int voice = mix.play(level(10000), 0, 1);
    // The start rises from silence to the level over the ramp, in small steps.
    auto left = mixLeft(mix, 512);
    EXPECT_LT(left[0], 100);
    EXPECT_LT(left[kRampFrames / 2], 6000);
    EXPECT_GT(left[kRampFrames / 2], 4000);
    EXPECT_EQ(left[kRampFrames + 1], 10000);
    const auto steepest = [](const std::vector<int>& s) {
        int most = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            most = std::max(most, std::abs(s[i] - s[i - 1]));
        return most;
    };
    EXPECT_LE(steepest(left), 50);

    // A volume change glides to its new level.
    mix.setVolume(voice, 0.5);
    left = mixLeft(mix, 512);
    EXPECT_LE(steepest(left), 50);
    EXPECT_EQ(left.back(), 5000);

    // A pause fades out and then holds; nothing sounds while it holds, and the device may sleep.
    mix.pause(voice);
    left = mixLeft(mix, 512);
    EXPECT_LE(steepest(left), 50);
    EXPECT_EQ(left[kRampFrames], 0);
    EXPECT_EQ(left.back(), 0);
    EXPECT_FALSE(mix.audible());
    mix.resume(voice);
    EXPECT_TRUE(mix.audible());
    left = mixLeft(mix, 512);
    EXPECT_LE(steepest(left), 50);
    EXPECT_EQ(left.back(), 5000);

    // A halt fades out too, and then the voice has ended.
    mix.halt(voice);
    left = mixLeft(mix, 512);
    EXPECT_LE(steepest(left), 50);
    EXPECT_EQ(left.back(), 0);
    std::vector<std::shared_ptr<const SdlSoundPcm>> released;
    EXPECT_EQ(mix.takeFinished(released), std::vector<int>{voice});
    EXPECT_FALSE(mix.audible());
}

TEST(VoiceMix, ASoundAtAnotherRateKeepsItsPitchAndWaitsForItsDecoding) {
    // 22.05 kHz mono: every sample lasts two output frames, in both channels.
    auto pcm = std::make_shared<SdlSoundPcm>(kRate / 2, 1, 2000);
    for (std::size_t i = 0; i < pcm->samples.size(); ++i)
        pcm->samples[i] = static_cast<std::int16_t>(i % 2 ? 8000 : 0);
    VoiceMix mix(kRate, 2);
    mix.play(pcm, 0, 1);
    // Nothing decoded yet: the voice waits rather than playing a gap.
    EXPECT_EQ(mixLeft(mix, 1024), std::vector<int>(1024, 0));
    pcm->decoded = pcm->samples.size();
    pcm->finished = true;
    std::vector<std::int16_t> out(1024 * 2);
    mix.mix(out.data(), 1024);
    // Past the ramp: 0, halfway, 8000, halfway, 0 … ; left and right alike.
    for (std::size_t k = 300; k < 304; ++k) {
        const double at = static_cast<double>(k) / 2;
        const double expected =
            std::fmod(at, 2.0) <= 1 ? 8000 * std::fmod(at, 2.0) : 8000 * (2 - std::fmod(at, 2.0));
        EXPECT_NEAR(out[2 * k], expected, 1) << k;
        EXPECT_EQ(out[2 * k], out[2 * k + 1]);
    }
    // It ends after its 2000 samples, 4000 output frames.
    for (int i = 0; i < 3; ++i)
        mix.mix(out.data(), 1024);
    std::vector<std::shared_ptr<const SdlSoundPcm>> released;
    EXPECT_EQ(mix.takeFinished(released).size(), 1u);
}

} // namespace
