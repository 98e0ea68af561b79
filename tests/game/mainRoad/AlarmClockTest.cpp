/*
 * Plays the three alarm clock levels through pointer input and checks the hands, the digital
 * display, the sounds and the recorded result. The rules are tested first as plain functions; the
 * scene tests then start a module, wait with untilResumed() until its spoken task is over, drag
 * the minute hand, press verify and wait again. Input during the spoken task is refused, so that
 * order matters. Sounds pile up in one shared log, which tests clear just before the step they
 * want to look at.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/display/TextField.hpp"
#include "specialized/alarmClock/AlarmClockRules.hpp"
#include "specialized/clockHands/DraggableHands.hpp"
#include "specialized/mod_2_2_1/Initializer.hpp"
#include "specialized/mod_2_2_2/Initializer.hpp"
#include "specialized/mod_2_2_3/Initializer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace zobolegs;
using alarmclock::AlarmClockLevel;
using ::testing::ElementsAre;

namespace {

TEST(AlarmClockRulesTest, WhatEachLevelAsksAndWhereTheShownAnswerPutsTheHands) {
    struct Case {
        int level, hour;
        double r;
        int minute;
        std::string task;
        int help;
        double hourHand, minuteHand;
        std::string display;
    };
    // The hands follow from the time: 30 degrees per hour plus half a degree per minute, and 6
    // degrees per minute. 3:45 gives 90 + 22.5 = 112.5 and 270. On level 3 the help entry numbers
    // the quarters of the day's twelve hours from 1: (hour - 1) * 4 + minute / 15 + 1, so 3:45 is
    // 8 + 3 + 1 = 12. The task's file name ends in the same number after "src2".
    const Case cases[] = {
        {1, 12, 0.9, 0, "d2_21_src212.mp3", 12, 360, 0, "12:00"},
        {1, 7, 0, 0, "d2_21_src27.mp3", 7, 210, 0, "07:00"},
        {2, 7, 0, 30, "d2_22_src27.mp3", 7, 225, 180, "07:30"},
        {2, 12, 0, 30, "d2_22_src212.mp3", 12, 375, 180, "12:30"},
        {3, 3, 0.99, 45, "d2_23_src212.mp3", 12, 112.5, 270, "03:45"},
        {3, 5, 0.1, 0, "d2_23_src217.mp3", 17, 150, 0, "05:00"},
        {3, 7, 0.5, 30, "d2_23_src227.mp3", 27, 225, 180, "07:30"}, // halves round up
        {3, 1, 0.4, 15, "d2_23_src22.mp3", 2, 37.5, 90, "01:15"},
    };
    for (const auto& c : cases) {
        const auto e = alarmclock::exerciseFor(c.level, c.hour, c.r);
        SCOPED_TRACE(c.task);
        EXPECT_EQ(e.min, c.minute);
        EXPECT_EQ(e.alesSarcina, c.task);
        EXPECT_EQ(e.helpEntry, c.help);
        // The hour rotation is not wrapped at a full turn: 12:30 gives 375. The check below
        // subtracts 360 from angles above 180, so 375 becomes 15 and 225 becomes -135, the signed
        // form in which the hands are judged.
        const auto shown = alarmclock::shownAnswer(e);
        EXPECT_DOUBLE_EQ(shown.hourRotation, c.hourHand);
        EXPECT_DOUBLE_EQ(shown.minuteRotation, c.minuteHand);
        EXPECT_EQ(shown.display, c.display);
        // The shown answer is itself a right answer.
        EXPECT_TRUE(alarmclock::isRightAnswer(shown.hourRotation - 360 * (shown.hourRotation > 180),
                                              shown.minuteRotation - 360 * (shown.minuteRotation > 180), e));
    }
}

TEST(AlarmClockRulesTest, TheCheckHasNoToleranceAndTwelveReadsAsZero) {
    const auto twelve = alarmclock::exerciseFor(1, 12, 0);
    EXPECT_TRUE(alarmclock::isRightAnswer(0, 0, twelve)) << "hands untouched on 12";
    // 29.9 degrees is still short of the 1, so the hour reads as 0, which counts as 12. The minute
    // hand gets no such room: 6 degrees is already minute 1 and wrong.
    EXPECT_TRUE(alarmclock::isRightAnswer(29.9, 0, twelve));
    EXPECT_FALSE(alarmclock::isRightAnswer(0, 6, twelve)) << "one minute off";
    const auto halfPastSeven = alarmclock::exerciseFor(2, 7, 0);
    // 195 is 6 * 30 + 15, the hour hand at half past six. The right position for 7:30 is 225,
    // passed in below as 225 - 360 = -135.
    EXPECT_FALSE(alarmclock::isRightAnswer(195, 180, halfPastSeven)) << "6:30 is not 7:30";
    EXPECT_TRUE(alarmclock::isRightAnswer(-135, 180, halfPastSeven));
}

class AlarmClockTest : public MainRoadScene {
protected:
    AlarmClockLevel& level() { return moduleAs<AlarmClockLevel>(); }
    // The arrow's x and y are taken in the coordinates of the module's graphics, while pointer
    // input is in stage coordinates, so the point has to be converted.
    runtime::Point pivot() {
        const auto arrow = clip("theArrow");
        return module().graphics()->localToGlobal({arrow->x(), arrow->y()});
    }
    // Centre of the tip's bounds on the stage. The tests ask for it anew before a grab, because
    // the bounds move when the hand turns.
    runtime::Point tipOnStage() {
        const auto b = level().clock()->tip()->getBounds(run_.stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // The pointer at `degrees` clockwise from 12, `radius` from the pivot (stage coordinates).
    void pointerAt(double degrees, double radius = 120) {
        // Sine gives x and minus cosine gives y, because the angle starts at 12 and stage y grows
        // downwards: 90 degrees lands 120 to the right of the pivot, 0 degrees 120 above it.
        const double a = degrees * std::numbers::pi / 180;
        const auto p = pivot();
        run_.input().pointerMove(p.x + radius * std::sin(a), p.y - radius * std::cos(a));
    }
    // A missing field, or one that is not a TextField, gives an empty string, so the caller's
    // comparison fails instead of the test crashing.
    std::string display() {
        auto* field = dynamic_cast<runtime::TextField*>(module().graphics()->getChildByName("txtOra"));
        return field ? field->text() : "";
    }
    // Drags the minute hand from 12 clockwise by `total` degrees and lets go there.
    void dragBy(double total) {
        const auto tip = tipOnStage();
        run_.input().pointerMove(tip.x, tip.y);
        run_.input().pointerDown(tip.x, tip.y);
        // Moves in steps of 10 degrees because whole turns have to be followed: one jump to 720
        // degrees would put the pointer back at 12, the same point as no movement. The last move
        // goes to the exact total, which need not be a multiple of 10.
        for (double degrees = 10; degrees < total; degrees += 10)
            pointerAt(degrees);
        pointerAt(total);
        // Released away from the tip on purpose; the drag ends there and the hand keeps its last
        // position.
        run_.input().pointerUp(10, 10);
    }
    // Round `turns` times, let go exactly on 12 (whole hours).
    void dragWholeHours(int turns) { dragBy(360.0 * turns); }
    // The button at index 3 of the window menu is verify. It is tapped at the centre of its stage
    // bounds, so the press takes the same way as a child's.
    void pressVerify() {
        const auto& slot = loader->windowMenu()->slotButtons()[3];
        const auto b = slot->content()->getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Waits until the module accepts input again (the next exercise's task spoken).
    void untilResumed(double limitMs = 60000) {
        // The limit counts on the run's own clock, not in real time. Settling comes before the
        // first look at paused(), which gives a press made just before the call time to take
        // effect. Running into the limit is not reported here, so a caller that depends on the
        // module being ready has to check paused() itself.
        const double end = run_.clock().nowMs() + limitMs;
        do
            settle();
        while (module().paused() && run_.clock().nowMs() < end);
    }
    std::vector<std::string> mainSounds() const {
        std::vector<std::string> out;
        // Keeps the start lines and cuts off their first six characters, so "start alege.mp3"
        // becomes "alege.mp3"; lines for ended or stopped sounds are left out.
        for (const auto& line : soundsOn("mainAudioChannel"))
            if (line.starts_with("start ")) out.push_back(line.substr(6));
        return out;
    }
    void skipTask() {
        tap(400, 300);
        settle();
        tap(400, 300);
        settle();
    }
};

TEST_F(AlarmClockTest, EachLevelAsksFiveDifferentHoursAndSpeaksTheExercisesTimeAfterItsGeneralTask) {
    for (const auto* name : {"mod_2_2_1::Initializer", "mod_2_2_2::Initializer", "mod_2_2_3::Initializer"}) {
        SCOPED_TRACE(name);
        // The first name starts the application; the other two are loaded into the running one, so
        // the checks also cover a change of level without a restart.
        if (!loader)
            start(name);
        else {
            loader->loadModule(InitializerClass(name));
            settle();
        }
        // Sorts a copy, so the level keeps its own order of hours. Twelve entries with each hour
        // once mean that no hour can come twice while they are used up one by one.
        auto hours = level().arrOre();
        std::sort(hours.begin(), hours.end());
        EXPECT_THAT(hours, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
        EXPECT_EQ(display(), "12:00");
        EXPECT_EQ(module().currentExercise(), level().exercise().helpEntry);
        ASSERT_TRUE(module().moduleTask());
        EXPECT_TRUE(module().paused());
        run_.advance(30000);
        EXPECT_THAT(module().moduleTask()->soundsList(), ElementsAre(level().exercise().alesSarcina))
            << "after the general task, the exercise's own";
        EXPECT_FALSE(module().paused());
    }
}

TEST_F(AlarmClockTest, DraggingTheTipTurnsTheMinuteHandAndTheHourHandATwelfthOfIt) {
    start("mod_2_2_1::Initializer");
    skipTask();
    run_.advance(30000);
    ASSERT_FALSE(module().paused());
    auto& clock = *level().clock();

    // Moving without holding the tip turns nothing.
    pointerAt(90);
    EXPECT_DOUBLE_EQ(clock.minuteRotation(), 0);

    const auto tip = tipOnStage();
    run_.input().pointerMove(tip.x, tip.y);
    run_.input().pointerDown(tip.x, tip.y);
    EXPECT_TRUE(clock.held());
    // The pointer goes a little more than once round, to 363 degrees. The minute hand then stands
    // at 3, and the hour hand at 363 / 12 = 30.25. Three degrees is half a minute, which the
    // display rounds down to 01:00.
    for (double degrees = 10; degrees <= 363; degrees += 10)
        pointerAt(std::min(degrees, 363.0));
    pointerAt(363);
    EXPECT_NEAR(clock.minuteRotation(), 3, 1e-9);
    EXPECT_NEAR(clock.hourRotation(), 30.25, 1e-9);
    EXPECT_EQ(display(), "01:00");
    // The hand sound plays while the hand moves, each play to its end: never restarted over itself.
    const auto handSound = soundsOn("miscareLimbiAudioChannel");
    ASSERT_FALSE(handSound.empty());
    for (std::size_t i = 0; i < handSound.size(); ++i)
        EXPECT_EQ(handSound[i], i % 2 ? "end d2_21_ml.mp3" : "start d2_21_ml.mp3") << i;

    // Back round the other way, to 3 degrees before 12.
    for (double degrees = 353; degrees >= -3; degrees -= 10)
        pointerAt(degrees);
    pointerAt(-3);
    // Going back 366 degrees takes 30.5 off the hour hand: 30.25 - 30.5 = -0.25. The minute hand
    // is half a minute before 12, and rounding down gives 11:59 and not 12:00.
    EXPECT_NEAR(clock.hourRotation(), -0.25, 1e-9);
    EXPECT_EQ(display(), "11:59");
    run_.input().pointerUp(10, 10);
    EXPECT_FALSE(clock.held()) << "a release anywhere ends the drag";
    // Moves the pointer after the release: the hand has to stay at -3 instead of following to 90.
    pointerAt(90);
    EXPECT_NEAR(clock.minuteRotation(), -3, 1e-9);
    EXPECT_TRUE(clock.clockTimeChanged());
}

TEST_F(AlarmClockTest, LevelThreeSnapsTheMinuteHandToFiveMinuteMarks) {
    start("mod_2_2_3::Initializer");
    // Lets the spoken task run out, since the tip cannot be grabbed while the module is paused.
    run_.advance(60000);
    auto& clock = *level().clock();
    const auto tip = tipOnStage();
    run_.input().pointerMove(tip.x, tip.y);
    run_.input().pointerDown(tip.x, tip.y);
    // The hand goes to the mark nearest the pointer: the 3 gives a quarter past.
    for (const auto [degrees, rotation, shown] : {std::tuple{20.0, 30.0, "12:05"},
                                                  {90.0, 90.0, "12:15"},
                                                  {100.0, 90.0, "12:15"},
                                                  {-10.0, 0.0, "12:00"}}) {
        pointerAt(degrees);
        EXPECT_NEAR(clock.minuteRotation(), rotation, 1e-9) << degrees;
        EXPECT_EQ(display(), shown) << degrees;
    }
}

TEST_F(AlarmClockTest, WhilePausedTheTipCannotBeGrabbed) {
    start("mod_2_2_1::Initializer");
    ASSERT_TRUE(module().paused()) << "the task is speaking";
    // Grabbed straight after the start, with no untilResumed() before it, so the press falls into
    // the spoken task and must leave clockTimeChanged() false.
    const auto tip = tipOnStage();
    run_.input().pointerMove(tip.x, tip.y);
    run_.input().pointerDown(tip.x, tip.y);
    run_.input().pointerUp(tip.x, tip.y);
    EXPECT_FALSE(level().clock()->clockTimeChanged());
}

TEST_F(AlarmClockTest, FiveRightAnswersRingTheAlarmWakeTheHouseAndEndTheLevel) {
    start("mod_2_2_1::Initializer");
    untilResumed();
    std::vector<int> asked;
    for (int exercise = 0; exercise < 5; ++exercise) {
        ASSERT_EQ(level().iteratie(), exercise);
        ASSERT_FALSE(module().paused());
        // Read before verify is pressed, because a right answer moves the level on and exercise()
        // then describes the next one.
        const int hour = level().exercise().ora;
        asked.push_back(hour);
        EXPECT_EQ(display(), "12:00") << "each exercise starts on 12";
        dragWholeHours(hour);
        EXPECT_EQ(display(), clockhands::displayedTime(hour, 0)) << "let go exactly on 12";
        // Cleared on every round, so the positions checked below count from this answer's first
        // sound.
        sounds.lines.clear();
        pressVerify();
        settle();
        EXPECT_EQ(clip("ceas")->currentFrame(), 2) << "ringing";
        EXPECT_FALSE(clip("theArrow")->visible());
        // After the first four answers the module resumes with a new exercise. The fifth has no
        // successor to wait for, so fixed waits lead first to the open window and then to the
        // closing song.
        if (exercise < 4) {
            untilResumed();
        } else {
            settle(8000);
            EXPECT_EQ(clip("fereastra")->currentFrame(), 2) << "the window opens on the last right answer";
            settle(12000);
        }
        const auto played = mainSounds();
        ASSERT_GE(played.size(), exercise < 4 ? 4u : 3u) << ::testing::PrintToString(played);
        EXPECT_EQ(played[0], "d2_21_zc.mp3");
        EXPECT_EQ(played[1], "d2_21_cocos.mp3");
        EXPECT_TRUE(played[2].starts_with("d2_21_c")) << played[2];
        if (exercise < 4) {
            EXPECT_EQ(played[3], "alt_exercitiu.mp3");
            EXPECT_EQ(clip("cocos")->currentFrame(), 1) << "a new morning";
        }
    }
    // std::unique finds neighbours that are equal, so the hours must be sorted first; getting
    // end() back means that no two were the same.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end()) << "five different hours";
    const auto played = mainSounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "zobo_song_short.mp3"), played.end())
        << "the level ends with the exercise-complete song";
    EXPECT_TRUE(RewardsSystem::getGameCompleted(2, 2));
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(AlarmClockTest, LevelTwoAnsweredRightWakesTheRabbitAndPraisesFromTheRotatingList) {
    start("mod_2_2_2::Initializer");
    untilResumed();
    const int hour = level().exercise().ora;
    // For hour 7 this is 2520 + 180 = 2700 degrees, seven turns and a half, which leaves the clock
    // on 7:30.
    dragBy(360.0 * hour + 180); // half past
    ASSERT_EQ(display(), clockhands::displayedTime(hour % 12, 30));
    sounds.lines.clear();
    pressVerify();
    settle();
    EXPECT_EQ(clip("ceas")->currentFrame(), 2) << "ringing";
    // The limit is an absolute time on the run's clock. If the rabbit does not wake by then, the
    // loop ends and the next check reports it.
    while (clip("iepure")->currentFrame() != 2 && run_.clock().nowMs() < 600000)
        settle();
    EXPECT_EQ(clip("iepure")->currentFrame(), 2) << "the rabbit wakes at the end of the ring";
    EXPECT_EQ(clip("ceas")->currentFrame(), 1);
    EXPECT_THAT(soundsOn("sforaitAudioChannel"), ::testing::Contains("stopped d2_21_sforait.mp3"));
    untilResumed();
    const auto played = mainSounds();
    ASSERT_GE(played.size(), 3u) << ::testing::PrintToString(played);
    EXPECT_EQ(played[0], "d2_21_zc.mp3");
    EXPECT_TRUE(played[1].starts_with("corect_")) << "no rooster; the framework's praise: " << played[1];
    EXPECT_EQ(played[2], "alt_exercitiu.mp3");
    EXPECT_EQ(level().iteratie(), 1);
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(AlarmClockTest, LevelThreeAnsweredRightOnItsMarksRingsPraisesAndAsksTheNextQuarter) {
    start("mod_2_2_3::Initializer");
    untilResumed();
    // A copy, because the exercise is replaced while the test waits. The help check at the end
    // reads exercise() again to get the new one.
    const auto asked = level().exercise();
    // Let go a little past the asked quarter's mark: snapping puts the hand on it.
    dragBy(360.0 * asked.ora + asked.min * 6 + 8);
    // For 3:45 the drag is 1080 + 270 + 8 = 1358 degrees. The pointer stops 8 degrees past the
    // mark, less than the 15 that lie halfway to the next one, so the hand goes back to 45
    // minutes.
    ASSERT_EQ(display(), clockhands::displayedTime(asked.ora % 12, asked.min));
    sounds.lines.clear();
    pressVerify();
    settle();
    EXPECT_EQ(clip("ceas")->currentFrame(), 2) << "ringing";
    untilResumed();
    const auto played = mainSounds();
    ASSERT_GE(played.size(), 3u) << ::testing::PrintToString(played);
    EXPECT_EQ(played[0], "d2_21_zc.mp3");
    EXPECT_TRUE(played[1].starts_with("corect_")) << played[1];
    EXPECT_EQ(played[2], "alt_exercitiu.mp3");
    EXPECT_EQ(level().iteratie(), 1);
    EXPECT_EQ(display(), "12:00");
    EXPECT_EQ(module().currentExercise(), level().exercise().helpEntry) << "the new quarter's help";
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(AlarmClockTest, AWrongAnswerSighsRegretsShowsTheRightTimeAndGoesOnToTheNextExercise) {
    start("mod_2_2_2::Initializer");
    untilResumed();
    const int hour = level().exercise().ora;
    // The remainder keeps the number of turns between 1 and 12: for 7 it is eight turns, 8:00
    // instead of 7:30, and for 12 it is one turn, 1:00 instead of 12:30.
    dragWholeHours(hour % 12 + 1); // an hour late, and on the hour instead of half past
    sounds.lines.clear();
    pressVerify();
    settle();
    EXPECT_EQ(clip("ceas")->currentFrame(), 3);
    EXPECT_THAT(soundsOn("ceasAudioChannel"), ElementsAre("start d2_11_oftat.mp3"));
    // The regret, then the framework announces the right answer and the clock shows it.
    while (level().iteratie() == 0 && run_.clock().nowMs() < 600000)
        settle();
    EXPECT_EQ(display(), clockhands::displayedTime(hour, 30)) << "in the display's own format";
    // 30 degrees per hour plus 15 for the half: 225 for 7:30. heldRotation() puts the expected
    // angle into the form in which the clock keeps it, since 12:30 would otherwise be 375.
    EXPECT_DOUBLE_EQ(level().clock()->hourRotation(), clockhands::heldRotation(30.0 * hour + 15));
    EXPECT_TRUE(clip("theArrow")->visible());
    const auto played = mainSounds();
    ASSERT_GE(played.size(), 3u);
    EXPECT_TRUE(played[0].starts_with("d2_22_g")) << played[0];
    EXPECT_EQ(played[1], "raspunsul_corect.mp3");
    EXPECT_EQ(played[2], "alt_exercitiu.mp3");
    untilResumed();
    EXPECT_EQ(level().iteratie(), 1);
    EXPECT_EQ(display(), "12:00");
    EXPECT_THAT(module().moduleTask()->soundsList(), ElementsAre(level().exercise().alesSarcina));
    // On this level the help entry is the hour itself, unlike level 3 with its numbered quarters.
    EXPECT_EQ(module().currentExercise(), level().exercise().ora);
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(AlarmClockTest, WhenTheTimeRunsOutWhileTheHandIsHeldTheAnswerIsShownAndTheLevelEndsUnrecorded) {
    start("mod_2_2_1::Initializer");
    untilResumed();
    // The tip is grabbed and not released again, so the time runs out in the middle of a drag.
    const auto tip = tipOnStage();
    run_.input().pointerMove(tip.x, tip.y);
    run_.input().pointerDown(tip.x, tip.y);
    pointerAt(90);
    sounds.lines.clear();
    // 300 seconds of play for the five exercises together.
    run_.advance(301000);
    EXPECT_TRUE(level().timeBol());
    EXPECT_TRUE(module().paused());
    EXPECT_THAT(soundsOn("sforaitAudioChannel"), ::testing::Contains("stopped d2_21_sforait.mp3"));
    const std::string answer = clockhands::displayedTime(level().exercise().ora, 0);
    // The held hand left the display on 12:15, and answers on this level are whole hours, so a
    // match can only come from the answer being shown. The step count keeps the wait finite.
    for (int step = 0; step < 200 && display() != answer; ++step)
        settle();
    EXPECT_EQ(display(), answer) << "the right time is shown";
    settle(10000);
    EXPECT_EQ(level().iteratie(), 0) << "no next exercise after a time-out";
    EXPECT_FALSE(RewardsSystem::getGameCompleted(2, 2));
    const auto played = mainSounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "alege.mp3"), played.end())
        << "the end options " << ::testing::PrintToString(played);
    EXPECT_EQ(std::find(played.begin(), played.end(), "alt_exercitiu.mp3"), played.end());
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(AlarmClockTest, AFifthExerciseAnsweredWrongAfterFourRightOnesEndsTheLevelWithoutRecordingIt) {
    start("mod_2_2_1::Initializer");
    untilResumed();
    // Four right answers bring the level to its last exercise, so the result hangs on the fifth
    // alone.
    for (int exercise = 0; exercise < 4; ++exercise) {
        ASSERT_EQ(level().iteratie(), exercise);
        dragWholeHours(level().exercise().ora);
        pressVerify();
        untilResumed();
    }
    ASSERT_EQ(level().iteratie(), 4);
    const int hour = level().exercise().ora;
    dragWholeHours(hour % 12 + 1);
    sounds.lines.clear();
    pressVerify();
    // Taken from the hour saved before the press. The hands were left an hour late, so the display
    // cannot match until the right time is shown.
    const std::string answer = clockhands::displayedTime(hour, 0);
    for (int step = 0; step < 300 && display() != answer; ++step)
        settle();
    EXPECT_EQ(display(), answer);
    settle(10000);
    EXPECT_FALSE(RewardsSystem::getGameCompleted(2, 2));
    const auto played = mainSounds();
    EXPECT_EQ(std::find(played.begin(), played.end(), "alt_exercitiu.mp3"), played.end())
        << "no sixth exercise";
    EXPECT_NE(std::find(played.begin(), played.end(), "alege.mp3"), played.end()) << "the end options";
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(AlarmClockTest, WithoutItsSoundFilesTheLevelStillPlaysAndNothingLoops) {
    makeData({"d2_21_sforait.mp3", "d2_21_zc.mp3", "d2_21_cocos.mp3", "common/alt_exercitiu.mp3"});
    start("mod_2_2_1::Initializer");
    untilResumed();
    // Counts the scheduled work once the level is ready for input. A missing sound that kept
    // starting itself again would show as a growing count over the next 20 seconds.
    const auto pending = run_.scheduler().pendingCount();
    settle(20000);
    EXPECT_LE(run_.scheduler().pendingCount(), pending) << "the missing snoring does not replay itself";
    dragWholeHours(level().exercise().ora);
    pressVerify();
    untilResumed();
    // Reaching the second exercise shows that steps waiting for a sound to end go on even when
    // there is no file to play.
    EXPECT_EQ(level().iteratie(), 1) << "the scene's steps followed one another to the next exercise";
    EXPECT_EQ(clip("ceas")->currentFrame(), 1);
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(AlarmClockTest, ReplayAtTheEndOfALevelEnteredThroughItsIntroReturnsToTheIntro) {
    start("mod_2_2_1::intro::Initializer");
    settle(1000);
    tap(400, 300);
    settle();
    // The tap on the intro has to lead into the level itself; otherwise the replay below would
    // prove nothing about the way back.
    ASSERT_EQ(loaded.back(), "mod_2_2_1::Initializer");
    untilResumed();
    for (int exercise = 0; exercise < 5; ++exercise) {
        dragWholeHours(level().exercise().ora);
        pressVerify();
        // The last answer is not followed by another exercise, so the wait for the end of the
        // level is the fixed one after the loop.
        if (exercise < 4) untilResumed();
    }
    settle(20000);
    ASSERT_TRUE(RewardsSystem::getGameCompleted(2, 2));
    // The mascot's replay choice, left of it.
    tap(217, 316);
    settle(3000);
    EXPECT_EQ(loaded.back(), "mod_2_2_1::intro::Initializer");
}

TEST_F(AlarmClockTest, APointerRestingOnVerifyDoesNotMakeItSpeakWhenTheTaskEnds) {
    start("mod_2_2_1::Initializer");
    run_.startFrames();
    const auto& slot = loader->windowMenu()->slotButtons()[3];
    const auto b = slot->content()->getBounds(run_.stage());
    // Puts the pointer on the button while the task is still being spoken and leaves it there, so
    // the module resumes with the pointer already over it.
    run_.input().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    settle();
    sounds.lines.clear();
    untilResumed();
    settle(2000);
    EXPECT_THAT(soundsOn("buttonsAudioChannel"), ::testing::Not(::testing::Contains("start verifica.mp3")));
    // Moved off and back, the child hears what the button does.
    run_.input().pointerMove(400, 300);
    // Coming back from outside the button is a new roll-over, and this one is expected to speak.
    run_.input().pointerMove(b.x + b.width / 2 + 3, b.y + b.height / 2);
    settle();
    EXPECT_THAT(soundsOn("buttonsAudioChannel"), ::testing::Contains("start verifica.mp3"));
    run_.stopFrames();
}

TEST_F(AlarmClockTest, VerifyBeforeTheHandIsGrabbedIsRefused) {
    start("mod_2_2_3::Initializer");
    untilResumed();
    sounds.lines.clear();
    // The hand has not been touched since the level started, so verify gives the no-input sound,
    // and neither the exercise counter nor the clock's frame changes.
    pressVerify();
    untilResumed();
    EXPECT_THAT(mainSounds(), ElementsAre("no_input.mp3"));
    EXPECT_EQ(level().iteratie(), 0);
    EXPECT_EQ(clip("ceas")->currentFrame(), 1);
}

} // namespace
namespace {

// Zobo stands where each level puts him, whole, in every state he shows there (the end options and the
// bonus centre him by themselves).
TEST_F(AlarmClockTest, ZoboStaysInsideTheStageInEveryStateOfEachLevel) {
    for (const auto* name : {"mod_2_2_1::Initializer", "mod_2_2_2::Initializer", "mod_2_2_3::Initializer"}) {
        SCOPED_TRACE(name);
        if (!loader)
            start(name);
        else {
            loader->loadModule(InitializerClass(name));
            settle();
        }
        settle(1000);
        auto* holder = module().graphics()->getChildByName("container");
        ASSERT_NE(holder, nullptr);
        // The container's first child holds Zobo's states, one per frame, so the test can set each
        // state directly without playing the scene that leads to it.
        auto* states =
            dynamic_cast<runtime::MovieClip*>(dynamic_cast<runtime::MovieClip*>(holder)->getChildAt(0));
        ASSERT_NE(states, nullptr);
        for (const int frame : {1, 2, 3, 4, 5, 9, 12}) {
            states->gotoAndStop(frame);
            // A state can move while it is shown, so the bounds are measured after each of 30
            // single frames and not just once. The left and top edges must not go below 0, and the
            // right and bottom edges must stay within the stage's 800 by 600.
            for (int tick = 0; tick < 30; ++tick) {
                run_.runFrames(1);
                const auto b = holder->getBounds(run_.stage());
                ASSERT_GE(b.x, 0) << "frame " << frame;
                ASSERT_LE(b.x + b.width, 800) << "frame " << frame;
                ASSERT_GE(b.y, 0) << "frame " << frame;
                ASSERT_LE(b.y + b.height, 600) << "frame " << frame;
            }
        }
        run_.stopFrames();
    }
}

} // namespace
