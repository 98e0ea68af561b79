/*
 * Checks a sound system that plays nothing audible but keeps the timing of real playback on a
 * virtual clock. Loading reads the file's size and length at once, while the success or failure
 * notice waits for a later turn of the scheduler. A loaded sound hands out channels, whose
 * positions and endings follow the clock. An observer writes down starts, volume changes, stops
 * and ends, so tests can compare the whole course as text. No test waits for real time.
 */
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/media/SoundRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace runtime;

namespace {

const std::string kSoundFolder = std::string(TIKOLO_FIXTURES_DIR) + "/sound";
// Nominal length. MP3 data comes in whole frames, so the measured length may differ a little and
// the tests allow 30 ms.
constexpr double kToneMs = 1800;

class HeadlessSound : public ::testing::Test {
protected:
    // Has to come before the system and the recorder, which are built from its scheduler and
    // clock.
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    HeadlessSoundSystem system{rt.scheduler(), kSoundFolder};
    SoundRecorder recorder{rt.clock()};
    std::vector<std::string> events;

    // Only the fixture's own system is observed. Systems that a test makes for itself leave no
    // lines in the recorder.
    void SetUp() override { system.setObserver(&recorder); }

    // Loads and lets the load notice pass.
    std::shared_ptr<Sound> loaded(const std::string& name) {
        auto sound = system.loadSound(name);
        // Advancing by 0 runs the work that is due without moving the clock, so times noted
        // afterwards still count from 0.
        rt.advance(0);
        return sound;
    }
    void listen(EventDispatcher& target, const std::string& type, const std::string& what) {
        target.addEventListener(type, [this, what](Event&) {
            // The time is cut to whole milliseconds, and expected strings must be cut in the same
            // way.
            events.push_back(std::to_string(static_cast<long>(rt.clock().nowMs())) + " " + what);
        });
    }
};

TEST_F(HeadlessSound, LoadKnowsTheLengthAtOnceAndNotifiesOnALaterTurn) {
    // The base folder, or a path leading into it, with either separator.
    HeadlessSoundSystem fromFixtures(rt.scheduler(), TIKOLO_FIXTURES_DIR);
    // The last path is absolute and accepted because it leads into the base folder. The failure
    // test has an absolute path that does not.
    const std::vector<std::pair<SoundSystem*, std::string>> cases = {
        {&system, "tone-1800ms.mp3"},
        {&fromFixtures, "sound/tone-1800ms.mp3"},
        {&fromFixtures, "sound\\tone-1800ms.mp3"},
        {&fromFixtures, kSoundFolder + "/tone-1800ms.mp3"},
    };
    for (const auto& [owner, path] : cases) {
        SCOPED_TRACE(path);
        events.clear();
        auto sound = owner->loadSound(path);
        // Listeners may be added after the load call, since the notice cannot come before the next
        // turn.
        listen(*sound, SoundEvents::COMPLETE, "complete");
        listen(*sound, SoundEvents::IO_ERROR, "ioError");
        // The status is still Loading although size and length are already known.
        EXPECT_EQ(sound->status(), Sound::Status::Loading);
        EXPECT_NEAR(sound->lengthMs(), kToneMs, 30);
        EXPECT_EQ(sound->bytesTotal(), std::filesystem::file_size(kSoundFolder + "/tone-1800ms.mp3"));
        EXPECT_TRUE(events.empty());
        rt.advance(0);
        EXPECT_EQ(events, std::vector<std::string>{"0 complete"});
        EXPECT_EQ(sound->status(), Sound::Status::Loaded);
    }
    EXPECT_NEAR(loaded("silence-200ms.mp3")->lengthMs(), 200, 30);
}

// Whatever goes wrong, the caller gets a sound object, one error event on a later turn, and a
// channel that ends by itself. Code that waits for a sound to finish therefore never hangs on a
// bad file.
TEST_F(HeadlessSound, FailuresComeOnALaterTurnNameTheFileAndPlayAsEmpty) {
    const auto scratch = std::filesystem::temp_directory_path() / "tikolo-sound-test";
    std::filesystem::create_directories(scratch / "common");
    std::ofstream(scratch / "notes.mp3") << "this is not an MP3 file, only words\n";
    // A run that was cut short may have left these names behind, and creating the link or the pipe
    // again would then fail.
    std::filesystem::remove(scratch / "loop.mp3");
    // The link points to itself, so following it never reaches a file.
    std::filesystem::create_symlink("loop.mp3", scratch / "loop.mp3");
    std::filesystem::remove(scratch / "pipe.mp3");
    // Opening a pipe that nobody writes to can block, so the loader has to notice the file's kind
    // instead of simply reading it.
    ASSERT_EQ(::mkfifo((scratch / "pipe.mp3").c_str(), 0600), 0);
    std::ofstream(scratch / "huge.mp3").close();
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(scratch / "huge.mp3", SoundSystem::MAX_SOUND_BYTES + 1); // sparse
    HeadlessSoundSystem inScratch(rt.scheduler(), scratch.string());

    struct Case {
        std::string path, reason;
    };
    for (const Case& c : {Case{"missing.mp3", "file not found"}, Case{"common/", "not a regular file"},
                          Case{"common\\", "not a regular file"}, Case{"notes.mp3", "not an MP3 file"},
                          Case{"pipe.mp3", "not a regular file"}, Case{"huge.mp3", "larger than 8 MiB"},
                          Case{"loop.mp3", "cannot be read (Too many levels of symbolic links)"},
                          Case{"/etc/passwd", "absolute names are refused"},
                          Case{"../../../../etc/passwd", "the name leads outside the data folder"}}) {
        SCOPED_TRACE(c.path);
        auto sound = inScratch.loadSound(c.path);
        std::string text;
        int errors = 0;
        sound->addEventListener(SoundEvents::IO_ERROR, [&](Event& e) {
            ++errors;
            text = e.as<SoundLoadErrorEvent>()->text();
        });
        // A failed load must not report completion as well.
        sound->addEventListener(SoundEvents::COMPLETE, [&](Event&) { ADD_FAILURE() << "completed"; });
        EXPECT_EQ(errors, 0);
        rt.advance(0);
        EXPECT_EQ(errors, 1);
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        // The message repeats the name as the caller wrote it, not a resolved path.
        EXPECT_NE(text.find(c.path), std::string::npos) << text;
        EXPECT_EQ(sound->status(), Sound::Status::Failed);
        EXPECT_EQ(sound->bytesTotal(), 0u);
        EXPECT_EQ(sound->lengthMs(), 0);

        // Playing a failed sound does not throw. The channel completes on the next turn, after the
        // caller had time to add its listener.
        const auto channel = sound->play();
        bool done = false;
        channel->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { done = true; });
        EXPECT_FALSE(done);
        rt.advance(0);
        EXPECT_TRUE(done);
    }
    std::filesystem::remove_all(scratch);
}

// An empty file is a success, unlike one with words in it. Size and length are 0 in both cases, so
// the event and the status are what tell them apart.
TEST_F(HeadlessSound, AnEmptyFileLoadsAsASoundOfSizeZero) {
    const auto scratch = std::filesystem::temp_directory_path() / "tikolo-sound-empty";
    std::filesystem::create_directories(scratch);
    std::ofstream(scratch / "empty.mp3").close();
    HeadlessSoundSystem inScratch(rt.scheduler(), scratch.string());
    auto sound = inScratch.loadSound("empty.mp3");
    listen(*sound, SoundEvents::COMPLETE, "complete");
    rt.advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"0 complete"});
    EXPECT_EQ(sound->bytesTotal(), 0u);
    EXPECT_EQ(sound->lengthMs(), 0);
    std::filesystem::remove_all(scratch);
}

TEST_F(HeadlessSound, PlaybackFollowsTheClockAndEndsExactlyAtTheEndOfTheSound) {
    const auto sound = loaded("tone-1800ms.mp3");
    const double length = sound->lengthMs();
    struct Case {
        double startMs, expectedRunMs;
    };
    // A negative start counts as 0 and plays the full length. A start past the end counts as the
    // end, so nothing is left to play.
    for (const Case& c :
         {Case{0, length}, Case{1500, length - 1500}, Case{-200, length}, Case{length + 5, 0}}) {
        SCOPED_TRACE(c.startMs);
        // The clock runs on from case to case, so times are measured from here.
        const double t0 = rt.clock().nowMs();
        const auto channel = sound->play(c.startMs);
        bool done = false;
        channel->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) { done = true; });
        EXPECT_TRUE(channel->playing());
        // The case with nothing left to play would have ended already, so it has no position to
        // check on the way.
        if (c.expectedRunMs > 10) {
            rt.advance(10);
            EXPECT_DOUBLE_EQ(channel->positionMs(), std::clamp(c.startMs, 0.0, length) + 10);
        }
        // Moves to an absolute time half a millisecond before the end, which keeps small rounding
        // errors from adding up over several steps.
        rt.scheduler().advanceTo(*rt.virtualClock(), t0 + c.expectedRunMs - 0.5);
        EXPECT_EQ(done, false);
        rt.scheduler().advanceTo(*rt.virtualClock(), t0 + c.expectedRunMs);
        EXPECT_TRUE(done);
        EXPECT_TRUE(channel->completed());
        // A finished channel reports the full length, wherever it started.
        EXPECT_DOUBLE_EQ(channel->positionMs(), length);
    }
}

TEST_F(HeadlessSound, StopEndsWithoutCompletionAndPauseHoldsThePosition) {
    const auto sound = loaded("tone-1800ms.mp3");
    const double length = sound->lengthMs();

    const auto stopped = sound->play(0, 1, "a");
    listen(*stopped, SoundEvents::SOUND_COMPLETE, "a complete");
    rt.advance(400);
    stopped->stop();
    stopped->stop(); // harmless
    EXPECT_TRUE(stopped->stopped());
    // The position is frozen at the moment of stopping, and the check near the end confirms that
    // later time does not change it.
    EXPECT_DOUBLE_EQ(stopped->positionMs(), 400);

    const auto paused = sound->play(0, 1, "b");
    listen(*paused, SoundEvents::SOUND_COMPLETE, "b complete");
    rt.advance(300);
    paused->pause();
    rt.advance(5000);
    // The 5000 ms spent in pause do not count.
    EXPECT_DOUBLE_EQ(paused->positionMs(), 300);
    EXPECT_TRUE(events.empty());
    paused->resume();
    rt.advance(length - 300);
    // The pause ended at 400 + 300 + 5000 = 5700, and length - 300 was still to be played.
    EXPECT_EQ(events, std::vector<std::string>{std::to_string(static_cast<long>(5700 + length - 300)) +
                                               " b complete"});
    EXPECT_DOUBLE_EQ(stopped->positionMs(), 400);
    // The second stop leaves no line of its own, nor do pause and resume.
    EXPECT_EQ(recorder.lines,
              (std::vector<std::string>{
                  "0 start a tone-1800ms.mp3", "400 stopped a tone-1800ms.mp3", "400 start b tone-1800ms.mp3",
                  std::to_string(static_cast<long>(5700 + length - 300)) + " end b tone-1800ms.mp3"}));
}

// Volumes are held between 0 and 1, both when starting and when set later. The observer gets the
// value after that limit.
TEST_F(HeadlessSound, VolumesAreHeldInRangeReportedAndScaledByTheMasterVolume) {
    const auto sound = loaded("silence-200ms.mp3");
    const auto channel = sound->play(0, 0.5, "music");
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    channel->setVolume(0.25);
    channel->setVolume(1.5);
    channel->setVolume(-1);
    channel->setVolume(0.8);
    system.setMasterVolume(0.5);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.8);
    // 0.8 * 0.5 = 0.4. The master volume leaves the channel's own value alone and writes no volume
    // line.
    EXPECT_DOUBLE_EQ(channel->effectiveVolume(), 0.4);
    EXPECT_DOUBLE_EQ(sound->play(0, 7)->volume(), 1);
    // The last line has two spaces because that playback was started without a channel name.
    EXPECT_EQ(recorder.lines,
              (std::vector<std::string>{"0 start music silence-200ms.mp3", "0 volume music 0.25",
                                        "0 volume music 1", "0 volume music 0", "0 volume music 0.8",
                                        "0 start  silence-200ms.mp3"}));
}

TEST_F(HeadlessSound, APlaybackWhoseHandleIsDroppedPlaysOutAndACompletionHandlerMayPlayAgain) {
    const auto sound = loaded("silence-200ms.mp3");
    const double length = sound->lengthMs();
    sound->play(0, 1, "oneOff"); // nobody keeps it

    // The background music loop: every end starts the sound again from inside the notice.
    int rounds = 0;
    // A std::function, because the body has to call itself by name. It is captured by reference
    // and must outlive the last completion.
    std::function<void()> loop = [&] {
        // This handle is gone when the function returns, yet the playback and its listener go on.
        const auto channel = sound->play(0, 1, "loop");
        channel->addEventListener(SoundEvents::SOUND_COMPLETE, [&](Event&) {
            // Counts endings, so there are three playbacks in a row, ending at one, two and three
            // lengths.
            if (++rounds < 3) loop();
        });
    };
    loop();
    // The extra 100 ms would reveal a fourth playback, which would still be active below.
    rt.advance(length * 3 + 100);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(system.activeCount(), 0u);
    const auto& lines = recorder.lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        std::to_string(static_cast<long>(length)) + " end oneOff silence-200ms.mp3"),
              lines.end());
}

// Stands outside the fixture because the system has to be destroyed while the sound and channel
// handles are still held.
TEST(HeadlessSoundLifetime, ClosingTheSystemStopsPlaybacksAndLeavesSafeHandles) {
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    std::shared_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> channel;
    {
        HeadlessSoundSystem system(rt.scheduler(), kSoundFolder);
        sound = system.loadSound("tone-1800ms.mp3");
        channel = sound->play();
        channel->addEventListener(SoundEvents::SOUND_COMPLETE, [](Event&) { ADD_FAILURE() << "completed"; });
    }
    // Closing the system counts as a stop, not as an end, so the completion listener must stay
    // silent even when the clock later passes the tone's length.
    EXPECT_TRUE(channel->stopped());
    rt.advance(5000);
    channel->stop();
    channel->setVolume(0.3);
    // An old channel still accepts calls, but starting something new without a system is an error.
    EXPECT_THROW(sound->play(), Error);
}

} // namespace
