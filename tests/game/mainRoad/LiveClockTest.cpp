/*
 * Runs the live clock screen on a headless stage and reads back what it shows, stores and plays.
 * Time moves in two ways: `at` sets the local time that the screen reads, while runFrames and
 * settle let the screen act on it, so a new local time has no effect until one of them follows.
 * The alarm tests set the time, open the screen, type into the fields, press the button and then
 * bring the clock to the alarm minute. What is armed lives in Defaults, not in the screen, so it
 * outlasts a change of module. Sounds are checked through the recorded lines of ceasAudioChannel,
 * which the ticking and the ring share.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/FloatingTools/AlarmRing.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/input/Keys.hpp"
#include "specialized/mod_5_1_1/Initializer.hpp"
#include "specialized/mod_5_1_1/LiveClock.hpp"
#include "specialized/mod_5_1_1/ModuleCode.hpp"

#include <gmock/gmock.h>

#include <algorithm>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// The two conversions undo each other for ordinary times: typed "07" is kept as "7", and the kept
// "7" is shown as "07" again. An empty text stays empty both ways and is not turned into a zero.
TEST(LiveClockRules, AlarmTextsLoseALeadingZeroWhenStoredAndGainOneWhenShown) {
    // Only a zero in front of another digit is dropped. "00" becomes "0" and a lone "0" stays, so
    // midnight and the full hour never turn into an empty text.
    const std::pair<const char*, const char*> stored[] = {
        {"07", "7"}, {"05", "5"}, {"00", "0"}, {"0", "0"}, {"12", "12"}, {"19", "19"}, {"", ""}, {"7", "7"}};
    for (const auto& [typed, kept] : stored)
        EXPECT_EQ(mod_5_1_1::storedAlarmText(typed), kept) << typed;
    const std::pair<const char*, const char*> shown[] = {{"7", "07"}, {"0", "00"}, {"12", "12"}, {"", ""}};
    for (const auto& [kept, field] : shown)
        EXPECT_EQ(mod_5_1_1::shownAlarmText(kept), field) << kept;
}

// Every helper below looks things up in the loaded module or in the loader, so openLiveClock must
// have run first.
class LiveClockTest : public MainRoadScene {
protected:
    // The live clock with its task spoken (or cut short by a tap).
    mod_5_1_1::ModuleCode& openLiveClock() {
        start(mod_5_1_1::Initializer::CLASS_NAME);
        tap(400, 20);
        settle();
        return moduleAs<mod_5_1_1::ModuleCode>();
    }
    runtime::TextField& field(const std::string& name) {
        return dynamic_cast<runtime::TextField&>(*module().graphics()->getChildByName(name));
    }
    // A tap on the field, its digits rubbed out, `text` typed.
    void type(const std::string& name, const std::string& text) {
        const auto b = field(name).getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
        run_.input().keyDown(runtime::Keys::BACKSPACE);
        run_.input().keyDown(runtime::Keys::BACKSPACE);
        run_.input().textInput(text);
    }
    void pressAlarm() {
        tapClip("bt_alarma");
        settle();
    }
    // The ring hangs on the loader's window menu and not on the clock module, which is why it can
    // still be asked about after another screen has been loaded.
    const AlarmRing& ring() { return *loader->windowMenu()->alarmRing(); }
    // Three things must hold in turn: the ring has an animation, its content has arrived, and that
    // content is attached to the stage. Each one guards the next against a null pointer.
    bool ringShown() {
        const auto& animation = ring().animation();
        return animation && animation->content() && animation->content()->stage();
    }
};

TEST_F(LiveClockTest, TheHandsFollowTheLocalTimeAcrossMidnight) {
    openLiveClock();
    struct Case {
        int hours, minutes, seconds;
        // The hour hand turns 30 degrees an hour plus half a degree a minute and ignores the
        // seconds; the minute hand turns 6 degrees a minute plus 0.1 a second. At 15:40:30 that
        // gives 450 + 20 = 470 and 240 + 3 = 243.
        double hour, minute, second;   // the formulas
        // A clip holds its rotation between -180 and 180, so whole turns are taken off: 470 - 360
        // = 110 and 243 - 360 = -117.
        double shownHour, shownMinute; // as the clips hold them
    };
    const Case cases[] = {
        {15, 40, 30, 470, 243, 180, 110, -117},
        {23, 59, 59, 719.5, 359.9, 354, -0.5, -0.1},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {12, 0, 1, 360, 0.1, 6, 0, 0.1},
    };
    for (const auto& c : cases) {
        at(2026, 12, 31, c.hours, c.minutes, c.seconds);
        SCOPED_TRACE(std::to_string(c.hours) + ":" + std::to_string(c.minutes) + ":" +
                     std::to_string(c.seconds));
        const auto angles = mod_5_1_1::handAnglesAt(now);
        EXPECT_DOUBLE_EQ(angles.hour, c.hour);
        // Tenths of a degree have no exact binary form, so the minute angle is compared with a
        // tolerance, unlike the hour and second angles.
        EXPECT_NEAR(angles.minute, c.minute, 1e-9);
        EXPECT_DOUBLE_EQ(angles.second, c.second);
        run_.runFrames(1);
        EXPECT_NEAR(clip("mcOre")->rotation(), c.shownHour, 1e-9);
        EXPECT_NEAR(clip("mcMin")->rotation(), c.shownMinute, 1e-9);
        // The same wrap for the second hand: 354 is held as -6, while exactly 180 stays 180.
        EXPECT_NEAR(clip("mcSec")->rotation(), c.second > 180 ? c.second - 360 : c.second, 1e-9);
    }
}

TEST_F(LiveClockTest, ThePressArmsWithTheTypedTimeDisarmsAndTheArmedAlarmIsShownOnReturn) {
    openLiveClock();
    EXPECT_EQ(clip("bt_alarma")->currentFrame(), 1);
    type("txtOra", "07");
    type("txtMin", "05a");
    pressAlarm();
    EXPECT_TRUE(Defaults::ALARMA_ON);
    EXPECT_EQ(Defaults::ORA_ALARMA, "7");
    EXPECT_EQ(Defaults::MIN_ALARMA, "5") << "only digits are typed in";
    EXPECT_EQ(clip("bt_alarma")->currentFrame(), 2);

    // Leaving and coming back builds the screen anew, so the fields and the button's frame can
    // only come from Defaults. The kept "7" has to reappear as "07".
    loader->loadModule(InitializerClass("mod_0_0_0::Initializer"));
    settle(500);
    loader->loadModule(InitializerClass(mod_5_1_1::Initializer::CLASS_NAME));
    settle(500);
    EXPECT_EQ(field("txtOra").text(), "07");
    EXPECT_EQ(field("txtMin").text(), "05");
    EXPECT_EQ(clip("bt_alarma")->currentFrame(), 2);

    tap(400, 20);
    settle();
    // A new hour is typed while the alarm is armed. The press that follows only disarms, so 19
    // stays in the field and never reaches ORA_ALARMA.
    type("txtOra", "19");
    pressAlarm();
    EXPECT_FALSE(Defaults::ALARMA_ON);
    EXPECT_EQ(clip("bt_alarma")->currentFrame(), 1);
    EXPECT_EQ(field("txtOra").text(), "19") << "the fields stay as they are";
    EXPECT_EQ(Defaults::ORA_ALARMA, "7") << "and so does the stored time";
}

TEST_F(LiveClockTest, TheHoverCountdownNeverTogglesTheAlarm) {
    openLiveClock();
    const auto b = clip("bt_alarma")->getBounds(run_.stage());
    // The pointer is moved onto the button without a press, then left there for ten seconds.
    run_.input().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    settle(10000);
    EXPECT_FALSE(Defaults::ALARMA_ON);
}

TEST_F(LiveClockTest, ItTicksSoftlyWhileShownAndStartsAgainAtEachEnd) {
    openLiveClock();
    settle(5000);
    const auto ticks = soundsOn("ceasAudioChannel");
    // The first start comes from opening the screen, so a second one proves a replay.
    EXPECT_GE(std::count(ticks.begin(), ticks.end(), "start d2_zc.mp3"), 2)
        << "the ticking starts again at its end";
    EXPECT_DOUBLE_EQ(moduleAs<mod_5_1_1::ModuleCode>().soundCeas()->volume(), 0.2);
}

TEST_F(LiveClockTest, WithoutTheTickingFileNothingLoops) {
    // This has to come before the screen is opened: start() builds the full data folder itself if
    // none has been made yet.
    makeData({"d2_zc.mp3"});
    openLiveClock();
    const auto pending = run_.scheduler().pendingCount();
    settle(20000);
    // A replay that kept scheduling itself would push the count above the one taken after opening.
    // It may drop, as work pending back then can finish meanwhile.
    EXPECT_LE(run_.scheduler().pendingCount(), pending) << "the missing ticking does not replay itself";
    const auto refused = std::count_if(debug.lines.begin(), debug.lines.end(), [](const std::string& line) {
        return line.find("nothing to play on channel ceasAudioChannel") != std::string::npos;
    });
    EXPECT_EQ(refused, 1) << "one round, one replay refused, and no more";
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(LiveClockTest, TheAlarmRingsOnceAtItsMinuteOverTheScreenAndStopsTheTicking) {
    at(2026, 6, 15, 19, 29, 57);
    openLiveClock();
    // The clock stands at 19:29 and the alarm is typed as 07:30. It still rings at 19:30, because
    // the hour is matched on a twelve-hour dial.
    type("txtOra", "07");
    type("txtMin", "30");
    pressAlarm();
    // Forgets the sounds made so far, so the lines checked below begin after the arming.
    sounds.lines.clear();
    for (int second = 58; second < 60; ++second) {
        at(2026, 6, 15, 19, 29, second);
        run_.runFrames(25);
    }
    EXPECT_FALSE(ring().ringing());
    // Ringing switches ALARMA_ON off by itself, which is what keeps the alarm from ringing twice,
    // yet the button is left on its armed frame.
    at(2026, 6, 15, 19, 30, 0);
    run_.runFrames(1);
    EXPECT_TRUE(ring().ringing());
    EXPECT_FALSE(Defaults::ALARMA_ON);
    settle(300);
    ASSERT_TRUE(ringShown());
    // On top of the layer that holds the bar, the screen under both.
    auto& layer = *loader->windowMenu()->outerClip()->parent();
    EXPECT_EQ(layer.getChildAt(layer.numChildren() - 1), ring().animation()->outerClip().get());
    const auto clockSounds = soundsOn("ceasAudioChannel");
    // Must stop the test on failure, since the next check steps back two places from the end of
    // the list.
    ASSERT_GE(clockSounds.size(), 2u);
    EXPECT_THAT(std::vector(clockSounds.end() - 2, clockSounds.end()),
                ElementsAre("stopped d2_zc.mp3", "start d2_21_zc.mp3"));
    EXPECT_EQ(clip("bt_alarma")->currentFrame(), 2) << "the button keeps its look";

    // Holding the clip here lets its parent be checked after the ring has dropped its animation.
    const auto picture = ring().animation()->outerClip();
    settle(ring().sound()->allSoundsLength() + 500);
    EXPECT_FALSE(ring().ringing());
    EXPECT_FALSE(ring().animation());
    EXPECT_EQ(soundsOn("ceasAudioChannel").back(), "end d2_21_zc.mp3");
    EXPECT_EQ(picture->parent(), nullptr) << "the picture has left the screen";

    // The clock set back over the minute does not ring it again: the alarm was switched off.
    at(2026, 6, 15, 19, 29, 59);
    run_.runFrames(25);
    at(2026, 6, 15, 19, 30, 0);
    run_.runFrames(25);
    EXPECT_FALSE(ring().ringing());
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(LiveClockTest, ARingCutShortByAnotherClockSoundCleansUpAndTheNextArmingRingsAgain) {
    at(2026, 6, 15, 7, 29, 59);
    openLiveClock();
    type("txtOra", "7");
    type("txtMin", "30");
    pressAlarm();
    at(2026, 6, 15, 7, 30, 0);
    run_.runFrames(1);
    settle(300);
    ASSERT_TRUE(ringShown());
    // A sigh of the alarm clock, on the same channel.
    AudioObject::create({"d2_11_oftat.mp3"}, true, "ceasAudioChannel");
    settle(300);
    EXPECT_FALSE(ring().ringing());
    EXPECT_FALSE(ring().animation()) << "the picture does not stay stuck on the screen";

    // Still inside the alarm's own minute. The press goes by ALARMA_ON, which the ring has
    // cleared, and not by the button's frame, so it arms instead of disarming.
    at(2026, 6, 15, 7, 30, 20);
    // The button kept its armed look; the next press arms again, and within the minute that rings at 19:30.
    pressAlarm();
    EXPECT_TRUE(Defaults::ALARMA_ON);
    at(2026, 6, 15, 19, 29, 59);
    run_.runFrames(2);
    EXPECT_FALSE(ring().ringing()) << "an arming within the minute rings the next time";
    at(2026, 6, 15, 19, 30, 0);
    run_.runFrames(1);
    EXPECT_TRUE(ring().ringing()) << "the check was hooked again";
}

TEST_F(LiveClockTest, ARingGoesOnOverTheNextScreenAndEndsThere) {
    at(2026, 6, 15, 7, 29, 59);
    openLiveClock();
    type("txtOra", "7");
    type("txtMin", "30");
    pressAlarm();
    at(2026, 6, 15, 7, 30, 0);
    run_.runFrames(1);
    settle(300);
    ASSERT_TRUE(ringShown());
    const auto sound = ring().sound();
    // The alarm clock's first level starts no clock sound: the ring is not the leaving screen's to stop.
    loader->loadModule(InitializerClass("mod_2_2_1::Initializer"));
    settle(500);
    ASSERT_EQ(loaded.back(), "mod_2_2_1::Initializer");
    EXPECT_TRUE(ringShown());
    EXPECT_TRUE(sound->isPlaying());
    // Waits the full length although part of the sound has already played, so the end surely falls
    // within the wait.
    settle(sound->allSoundsLength());
    EXPECT_FALSE(ring().ringing());
    EXPECT_FALSE(ring().animation());
    EXPECT_EQ(soundsOn("ceasAudioChannel").back(), "end d2_21_zc.mp3");
}

TEST_F(LiveClockTest, WithoutItsPictureTheAlarmStillRingsAndChecksAgainAfterwards) {
    makeData();
    const auto graphics = std::filesystem::path(temp.path()) / "data" / "graphics";
    // The graphics folder is a link to the build's; a copy without the ring's picture stands in for it.
    std::filesystem::remove(graphics);
    // Removing the link left the build's own folder untouched, since std::filesystem::remove does
    // not follow links. A real folder now takes its place.
    std::filesystem::create_directories(graphics);
    for (const auto& entry : std::filesystem::directory_iterator(TIKOLO_DATA_DIR "/graphics"))
        if (entry.path().filename() != AlarmRing::ANIMATION_FILE)
            std::filesystem::create_symlink(entry.path(), graphics / entry.path().filename());
    at(2026, 6, 15, 7, 29, 59);
    openLiveClock();
    // The press stores whatever the fields hold, so the alarm time is written into Defaults only
    // after it.
    pressAlarm();
    Defaults::ORA_ALARMA = "7";
    Defaults::MIN_ALARMA = "30";
    at(2026, 6, 15, 7, 30, 0);
    run_.runFrames(1);
    settle(300);
    EXPECT_THAT(soundsOn("ceasAudioChannel"), ::testing::Contains("start d2_21_zc.mp3"));
    settle(10000);
    EXPECT_FALSE(ring().ringing());
    // Armed directly, without the button, so the second ring can only come from a check that went
    // on after the first ring without a picture.
    Defaults::ALARMA_ON = true;
    at(2026, 6, 15, 19, 30, 0);
    run_.runFrames(1);
    EXPECT_TRUE(ring().ringing());
}

} // namespace
