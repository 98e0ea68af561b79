#include "runtime/backend/sdl/SdlSoundSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/media/Mp3File.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

using namespace runtime;

namespace {

const std::string kSoundFolder = std::string(TIKOLO_FIXTURES_DIR) + "/sound";

// The driver for one test, put back afterwards (ctest sets "dummy").
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> previous_;
};

class SdlSound : public ::testing::Test {
protected:
    AudioDriver driver{"dummy"};
    Runtime rt{Runtime::TimeKind::System, 1};
    std::unique_ptr<SoundSystem> system = SdlSoundSystem::open(rt.scheduler(), kSoundFolder);

    SdlSoundSystem& sdl() {
        auto* opened = dynamic_cast<SdlSoundSystem*>(system.get());
        if (!opened) throw std::runtime_error("the dummy audio device did not open");
        return *opened;
    }
    // Runs the event loop in real time until `done` or the time is up; returns the time it took.
    double runUntil(const std::function<bool()>& done, double timeoutMs = 3000) {
        const double start = rt.clock().nowMs();
        while (!done() && rt.clock().nowMs() - start < timeoutMs) {
            rt.scheduler().runDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return rt.clock().nowMs() - start;
    }
    std::shared_ptr<Sound> loaded(const std::string& name) {
        auto sound = system->loadSound(name);
        bool ready = false;
        sound->addEventListener(SoundEvents::COMPLETE, [&](Event&) { ready = true; });
        runUntil([&] { return ready; });
        EXPECT_TRUE(ready);
        return sound;
    }
};

TEST_F(SdlSound, TheDummyDeviceOpensAndASoundPlaysToItsEndInRealTime) {
    ASSERT_NO_THROW(sdl());
    const auto sound = loaded("silence-200ms.mp3");
    EXPECT_NEAR(sound->lengthMs(), 200, 30);
    // Nothing plays: the device sleeps and nothing is decoded.
    EXPECT_TRUE(sdl().devicePaused());
    EXPECT_EQ(sdl().soundsDecoded(), 0u);
    const auto channel = sound->play(0, 0.5, "main");
    EXPECT_FALSE(sdl().devicePaused());
    EXPECT_EQ(sdl().soundsDecoded(), 1u);
    int completions = 0;
    channel->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { ++completions; });
    EXPECT_EQ(completions, 0);
    const double took = runUntil([&] { return completions > 0; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(channel->completed());
    // The mixer reports the end once it has mixed the last samples, up to a few buffers early.
    EXPECT_GT(took, 100);
    EXPECT_LT(took, 2000);
    runUntil([] { return false; }, 50);
    EXPECT_EQ(completions, 1);
    // Played out, the sound is no longer kept decoded (though the caller still holds the sound), and
    // the device sleeps again.
    EXPECT_EQ(sdl().soundsDecoded(), 0u);
    EXPECT_TRUE(sdl().devicePaused());
}

TEST_F(SdlSound, ManySoundsAtOnceGetMoreMixerChannelsAndAStoppedOneSendsNothing) {
    const auto sound = loaded("silence-200ms.mp3");
    std::vector<std::shared_ptr<SoundChannel>> channels;
    int completions = 0;
    for (int i = 0; i < 40; ++i) {
        channels.push_back(sound->play());
        channels.back()->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { ++completions; });
    }
    EXPECT_GE(sdl().mixerChannels(), 40);
    channels[7]->stop();
    channels[8]->setVolume(0.1);
    runUntil([&] { return completions >= 39; });
    runUntil([] { return false; }, 100);
    EXPECT_EQ(completions, 39);
    EXPECT_TRUE(channels[7]->stopped());
    EXPECT_EQ(system->activeCount(), 0u);

    // A halted playback's mixer channel is not handed on before its end notice is taken, so that notice
    // cannot end the next playback early.
    sound->play()->stop();
    const auto next = sound->play();
    bool done = false;
    next->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { done = true; });
    EXPECT_GT(runUntil([&] { return done; }), 100);
    EXPECT_TRUE(done);
}

TEST_F(SdlSound, PlayingFromAPositionEndsSoonerAndPauseHoldsTheSound) {
    const auto tone = loaded("tone-1800ms.mp3");
    EXPECT_NEAR(tone->lengthMs(), 1800, 30);
    const auto late = tone->play(tone->lengthMs() - 150);
    bool lateDone = false;
    late->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { lateDone = true; });
    EXPECT_LT(runUntil([&] { return lateDone; }), 1000);
    EXPECT_TRUE(lateDone);

    const auto beep = loaded("silence-200ms.mp3");
    const auto held = beep->play();
    bool heldDone = false;
    held->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { heldDone = true; });
    runUntil([] { return false; }, 50);
    held->pause();
    const double at = held->positionMs();
    runUntil([] { return false; }, 400);
    EXPECT_FALSE(heldDone);
    EXPECT_DOUBLE_EQ(held->positionMs(), at);
    held->resume();
    EXPECT_GT(runUntil([&] { return heldDone; }), 50);
    EXPECT_TRUE(heldDone);
}

// SDL's "disk" driver writes what the mixer gives it to a file, in real time.
TEST(SdlSoundOnDisk, TheDeviceGetsTheDecodedSamplesScaledBySeveralVoicesAndSummed) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("tikolo-mix-" + std::to_string(::getpid()) + ".raw"))
            .string();
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        const AudioDriver driver("disk");
        Runtime rt{Runtime::TimeKind::System, 1};
        const auto system = SdlSoundSystem::open(rt.scheduler(), kSoundFolder);
        ASSERT_NE(dynamic_cast<SdlSoundSystem*>(system.get()), nullptr);
        auto sound = system->loadSound("tone-1800ms.mp3");
        while (sound->lengthMs() <= 0)
            rt.scheduler().runDue();
        // Three voices started one after the other: 0.5, 0.25, and a quarter paused at once.
        const auto half = sound->play(0, 0.5);
        const auto quarter = sound->play(0, 0.25);
        const auto paused = sound->play(0, 0.25);
        paused->pause();
        bool done = false;
        half->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { done = true; });
        const double start = rt.clock().nowMs();
        while (!done && rt.clock().nowMs() - start < 10000)
            rt.scheduler().runDue();
        ASSERT_TRUE(done);
    }
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    std::vector<std::int16_t> mixed(bytes.size() / 2);
    std::memcpy(mixed.data(), bytes.data(), mixed.size() * 2);
    // The tone is kept at its own rate (8 kHz, mono) and resampled linearly to the device's 44.1 kHz
    // stereo as it is mixed.
    Mp3Reader reader(kSoundFolder + "/tone-1800ms.mp3");
    ASSERT_EQ(reader.rate(), 8000);
    ASSERT_EQ(reader.channels(), 1);
    std::vector<std::int16_t> own(20000);
    own.resize(reader.read(own.data(), own.size()));
    std::vector<std::int16_t> decoded;
    for (std::size_t k = 0;; ++k) {
        const double at = static_cast<double>(k) * 8000.0 / 44100.0;
        const auto i = static_cast<std::size_t>(at);
        if (i >= own.size()) break;
        const double a = own[i], b = own[std::min(i + 1, own.size() - 1)];
        const auto value = static_cast<std::int16_t>(a + (b - a) * (at - static_cast<double>(i)));
        decoded.insert(decoded.end(), {value, value});
    }
    // The device mixes in buffers of its own size and ran before the voices started, so each voice
    // starts at a buffer's beginning; the audio thread may mix a buffer between two starts, so the
    // quarter may start a buffer after the half, and the paused one may sound for one buffer before
    // its pause. From the third buffer on, the mix is the sum of the scaled tones, sample for sample.
    constexpr std::size_t kBuffer = std::size_t(SdlSoundSystem::kBufferFrames) * 2; // samples, two channels
    ASSERT_GE(mixed.size(), decoded.size());
    const auto tone = [&](std::size_t i, std::size_t from) {
        return i >= from && i - from < decoded.size() ? double(decoded[i - from]) : 0.0;
    };
    int worst = std::numeric_limits<int>::max();
    for (std::size_t half = 0; half + decoded.size() <= mixed.size(); half += kBuffer) {
        for (const std::size_t quarter : {half, half + kBuffer}) {
            int error = 0;
            for (std::size_t i = half + 2 * kBuffer; i < half + decoded.size() && error <= worst; ++i) {
                const double expected = tone(i, half) * 0.5 + tone(i, quarter) * 0.25;
                error = std::max(error, std::abs(mixed[i] - static_cast<int>(expected)));
            }
            worst = std::min(worst, error);
        }
    }
    EXPECT_LE(worst, 3);
    const auto loudest = *std::max_element(decoded.begin(), decoded.end());
    EXPECT_GT(loudest, 3000); // the tone is not silence, so the comparison says something
}

TEST(SdlSoundWithoutDevice, FallsBackWithOneLogLineAndEndsByTheClock) {
    const AudioDriver driver("nonexistent");
    std::vector<std::string> lines;
    const auto previousSink = setDebugSink([&](std::string_view line) { lines.emplace_back(line); });
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    {
        const auto system = SdlSoundSystem::open(rt.scheduler(), kSoundFolder);
        EXPECT_NE(dynamic_cast<HeadlessSoundSystem*>(system.get()), nullptr);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("no audio device"), std::string::npos) << lines[0];

        const auto sound = system->loadSound("tone-1800ms.mp3");
        rt.advance(0);
        const auto channel = sound->play(800);
        bool done = false;
        channel->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { done = true; });
        rt.advance(sound->lengthMs() - 800 - 1);
        EXPECT_FALSE(done);
        rt.advance(1);
        EXPECT_TRUE(done);
    }
    setDebugSink(previousSink);
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
