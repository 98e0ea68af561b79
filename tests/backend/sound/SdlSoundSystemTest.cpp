#include "runtime/backend/sdl/SdlSoundSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/core/Log.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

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
    const auto channel = sound->play(0, 0.5, "main");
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
