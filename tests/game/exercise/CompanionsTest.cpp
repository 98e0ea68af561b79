/*
 * Checks the companions of a quiz: the hourglass, the lives, the mascot's patience and the reward
 * status. Most tests set tests::Quiz::tweak, build the module through quiz(), and move time with
 * settle, so a count of seconds is exact and needs no real waiting. The time at which a state
 * changes is checked from both sides, just before and just after. Some tests work on the settings
 * records or on a companion made by itself, without the flow of a module.
 */
#include "game/exercise/ExerciseScene.hpp"

#include "reusables/ZoboLegs/Input/InputActivityDetector.hpp"

#include <gmock/gmock.h>

#include <functional>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// Adds to the scene a quiz with an hourglass of chosen length, and two readings of it: the frame
// the sand is on and the number of seconds it takes to run out.
class CompanionsTest : public ExerciseScene {
protected:
    // The quiz with an hourglass of that duration on a clip of that many frames.
    tests::QuizModule& timedQuiz(double duration, int frames) {
        // Both the file and the tweak must be in place before quiz() makes the module. The
        // duration is captured by value because the stored function outlives this call.
        const std::string file = hourglassFile(frames);
        Defaults::HOURGLASS_FILENAME = file;
        tests::Quiz::tweak = [duration](tests::Quiz& s) { s.TIME_LIMIT.setDuration(duration); };
        return quiz();
    }
    int sandFrame() {
        auto* sand =
            dynamic_cast<runtime::MovieClip*>(module().timer()->content()->getChildByName("hourglass"));
        // Frames count from 1, so 0 can only mean that no clip named "hourglass" was found.
        return sand ? sand->currentFrame() : 0;
    }
    // Runs whole seconds of activity until the time runs out; the number of ticks it took.
    int ticksToExpiry(int limit) {
        for (int tick = 1; tick <= limit; ++tick) {
            settle(1000);
            if (module().timer()->timeExpired()) return tick;
        }
        // No expiry within the limit; -1 can't be mistaken for a tick, as those start at 1.
        return -1;
    }
};

// --- Hourglass ---

TEST_F(CompanionsTest, TheHourglassRunsOutAtTheTickItsArithmeticGives) {
    // After t ticks the sand is on round(1 + t × frames / duration), and time is up when that
    // reaches the last frame. For 300 s over 100 frames, tick 295 gives 99.33, so 99, and tick 296
    // gives 99.67, so 100. For 60 s over 2 frames, tick 15 gives 1.5, which rounds up to 2. A
    // single frame is the last one already, so the first tick ends it.
    struct Case {
        double duration;
        int frames;
        int tick;
    };
    for (const Case c :
         {Case{300, 100, 296}, Case{300, 300, 299}, Case{60, 60, 59}, Case{60, 2, 15}, Case{60, 1, 1}}) {
        auto& quiz = timedQuiz(c.duration, c.frames);
        ASSERT_NE(quiz.timer(), nullptr);
        // The limit is 5 ticks beyond the expected one, so a slightly late expiry is reported with
        // its real tick and not as -1.
        EXPECT_EQ(ticksToExpiry(c.tick + 5), c.tick) << c.duration << " s over " << c.frames << " frames";
        EXPECT_EQ(sandFrame(), c.frames);
        // Another module takes the quiz's place, so that the next case builds a new one with its
        // own duration and frames.
        loader->loadModule(InitializerClass(tests::Plain::NAME));
        settle();
    }
}

TEST_F(CompanionsTest, TheHourglassTicksOnlyWhileTheActivityRuns) {
    auto& quiz = timedQuiz(300, 100);
    settle(1000);
    EXPECT_EQ(sandFrame(), 1) << "1 + 1/3 rounds to the first frame";
    settle(1000);
    EXPECT_EQ(sandFrame(), 2);
    // Paused and resumed every half second: no tick ever comes.
    for (int i = 0; i < 10; ++i) {
        // The ten rounds add up to 5 s of activity, yet each resume begins a whole new second and
        // the half second before the pause is lost.
        settle(500);
        quiz.pauseActivity();
        quiz.resumeActivity();
    }
    EXPECT_EQ(sandFrame(), 2);
    quiz.pauseActivity();
    settle(20000);
    EXPECT_EQ(sandFrame(), 2);
    EXPECT_FALSE(quiz.timer()->running());
}

TEST_F(CompanionsTest, ATimeOutShowsTheAnswerThenTheOptionsAndStaysRecordedAfterAResetTime) {
    auto& quiz = timedQuiz(60, 2);
    // Changed after the module was made, and still in force: the setting is read when the time
    // runs out.
    module().moduleInitializer()->SHOW_ANSWER_ENABLED = true;
    // 60 s over 2 frames ends at tick 15, as in the table above.
    settle(15000);
    EXPECT_EQ(mascotFrame(), ZoboStates::TIME_EXPIRED_FRAME);
    EXPECT_THAT(moduleEvents(), ElementsAre("moduleActivityPaused", "timeExpired"));
    playFlow();
    EXPECT_THAT(moduleEvents(), ElementsAre("moduleActivityPaused", "timeExpired", "showAnswerSoundStarted",
                                            "timeExpiredNotificationFinished", "zoboOptionsListenersAdded"));
    EXPECT_THAT(flowSounds(),
                ElementsAre("common/timp_expirat_2.mp3", "common/raspunsul_corect.mp3", "common/alege.mp3"));
    EXPECT_THAT(soundsOn(ZoboStates::STATE_CHANNEL), ElementsAre("common/timeExpired2.mp3"));
    EXPECT_EQ(quiz.answersShown, 1);
    EXPECT_EQ(quiz.validityAsked, 1) << "asked because the bar has a verify button";
    EXPECT_FALSE(quiz.allAnswersAreCorrect());

    // A reset turns the sand back, but the time has run out all the same.
    quiz.timer()->resetTime();
    // Expiry is remembered apart from the sand: resetTime() puts the clip back on frame 1 but
    // doesn't clear timeExpired().
    EXPECT_TRUE(quiz.timer()->timeExpired());
    EXPECT_EQ(sandFrame(), 1);
    EXPECT_FALSE(quiz.timer()->running()) << "a reset starts nothing";
    // Started again, the count runs from the first frame to another time-out.
    recorder.clear();
    quiz.timer()->startTimer();
    settle(1000);
    // One tick moves the sand to 1 + 1/30, which still rounds to frame 1. Had the old position
    // been kept, it would show 2.
    EXPECT_EQ(sandFrame(), 1);
    settle(58000);
    EXPECT_THAT(moduleEvents(), ::testing::Contains("timeExpired"));
}

TEST_F(CompanionsTest, AfterATimeOutAWrongAnswerThatCostsNoLifeGoesStraightToTheOptions) {
    auto& quiz = timedQuiz(60, 1);
    // Keeps the time-out itself from offering the options, so that those seen later come from the
    // wrong answer.
    module().moduleInitializer()->TIME_LIMIT.showZoboOptionsOnTimeExpired = false;
    settle(1000);
    playFlow();
    recorder.clear();
    // In a game whose time is not up, the same kind of mistake resumes the activity and sends
    // tryDifferentAnswer. Here neither event may appear.
    quiz.wrongAnswer(std::nullopt, false);
    playFlow();
    EXPECT_THAT(moduleEvents(),
                ElementsAre("wrongAnswer", "wrongAnswerNotificationFinished", "zoboOptionsListenersAdded"));
}

// --- Lives ---

TEST_F(CompanionsTest, LivesAreLostOneClipAtATimeAfterTheSetMistakesAndComeBackOnReset) {
    tests::Quiz::tweak = [](tests::Quiz& s) {
        s.LIVES.setLivesNumber(3);
        s.LIVES.setMistakesPerLife(2);
        s.LIVES.setAlignment(FloatingToolInitializer::RIGHT_BOTTOM_ALIGN);
        s.LIVES.location = runtime::Point{1, 1};
    };
    auto& lives = *quiz().lives();
    const auto clip = lives.content();
    EXPECT_EQ(clip->x(), 660);
    EXPECT_EQ(clip->y(), 500);
    auto visible = [&](int life) { return clip->getChildByName("life_" + std::to_string(life))->visible(); };
    std::vector<bool> lost;
    // Six mistakes at two to a life: wrongAnswer() returns true on the 2nd, 4th and 6th, when a
    // life goes.
    for (int i = 0; i < 6; ++i)
        lost.push_back(lives.wrongAnswer());
    EXPECT_THAT(lost, ElementsAre(false, true, false, true, false, true));
    EXPECT_EQ(lives.lives(), 0);
    EXPECT_FALSE(visible(1) || visible(2) || visible(3));
    lives.resetLives();
    EXPECT_EQ(lives.lives(), 3);
    EXPECT_TRUE(visible(1) && visible(2) && visible(3));
    EXPECT_FALSE(lives.wrongAnswer()) << "the mistake count is full again";
}

TEST_F(CompanionsTest, TheLivesAndTimeRecordsKeepTheirDefaultFileAndTheirLimits) {
    // A bare settings record, with no module built from it, is enough to test what its setters
    // accept.
    tests::Quiz settings;
    struct Refused {
        const char* what;
        std::function<void()> change;
    };
    // Each change must throw by itself. The allowed mistakes per life run from 1 to 15, so 0 and
    // 16 are the nearest refused values; 15 is accepted below.
    for (const auto& c : std::vector<Refused>{
             {"a name for the lives", [&] { settings.LIVES.setName("lives"); }},
             {"another lives file", [&] { settings.LIVES.setFilename("modules/lives.anim"); }},
             {"another hourglass file", [&] { settings.TIME_LIMIT.setFilename("modules/hourglass.anim"); }},
             {"no mistakes per life", [&] { settings.LIVES.setMistakesPerLife(0); }},
             {"sixteen mistakes per life", [&] { settings.LIVES.setMistakesPerLife(16); }},
         })
        EXPECT_THROW(c.change(), runtime::Error) << c.what;
    EXPECT_EQ(settings.LIVES.filename(), Defaults::LIVES_GRAPHICS_FILENAME);
    EXPECT_NO_THROW(settings.LIVES.setMistakesPerLife(15));
    settings.LIVES.setLivesNumber(3);
    settings.LIVES.setLivesNumber(0);
    EXPECT_TRUE(settings.LIVES.show) << "a later 0 does not switch the lives off";
    // Unlike the lives, the hourglass may be given a name. That alone switches it on and leaves
    // its filename empty.
    settings.TIME_LIMIT.setName("hourglassClip");
    EXPECT_EQ(settings.TIME_LIMIT.filename(), "");
    EXPECT_TRUE(settings.TIME_LIMIT.show);
}

// --- Mascot patience ---

TEST_F(CompanionsTest, TheWaitingMascotTurnsBoredAfterItsPatienceKnocksTwiceAndWaitsAgain) {
    auto& quiz = this->quiz();
    ASSERT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME);
    ASSERT_NE(quiz.zobo()->inputActivityDetector(), nullptr);
    run_.startFrames();
    // A pause and a resume begin a new count.
    quiz.pauseActivity();
    quiz.resumeActivity();
    settle(39000);
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME);
    // The patience is 40 s from the resume: at 39 s he still waits, at 40.1 s he is bored.
    settle(1100);
    EXPECT_EQ(mascotFrame(), ZoboStates::BORING_STATE_FRAME);
    // The knocking animation runs 167 frames at 25 a second and ends on the waiting frame.
    settle(167 * 40 + 200);
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME);
    EXPECT_THAT(soundsOn(ZoboStates::STATE_CHANNEL), ElementsAre("common/3xknock.mp3", "common/3xknock.mp3"));
    // A fresh count began on the return.
    settle(39000);
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME);
    // The new count began up to 200 ms before the last wait ended, so 39 s is still short of 40 s
    // and 40.5 s is beyond it.
    settle(1500);
    EXPECT_EQ(mascotFrame(), ZoboStates::BORING_STATE_FRAME);
}

TEST_F(CompanionsTest, APausedModuleKeepsItsMascotPatientAndInputRestartsTheCount) {
    auto& quiz = this->quiz();
    quiz.pauseActivity();
    // Longer than the 40 s of patience, so a count that went on during the pause would show.
    settle(60000);
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME);
    quiz.resumeActivity();
    settle(30000);
    // By the next check 60 s have passed since the resume but only 30 s since this move. The 11 s
    // after it bring the count to 41 s.
    run_.input().pointerMove(10, 10);
    settle(30000);
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME) << "the move restarted the count";
    settle(11000);
    EXPECT_EQ(mascotFrame(), ZoboStates::BORING_STATE_FRAME);
}

} // namespace

namespace {

// --- Reward status ---

TEST_F(CompanionsTest, TheRewardStatusIsBuiltWithTheModuleAndShowsNothingWhenSwitchedOff) {
    // The rest of the test holds only with the reward status switched off, so a changed default
    // stops it here.
    ASSERT_FALSE(Defaults::SHOW_REWARD_STATUS);
    // Its own construction: the handler has run by the time make() returns, and no file is asked for.
    auto record = std::make_shared<RewardsSystemInitializer>();
    record->setFilename("notReadyYet");
    record->setAlignment(FloatingToolInitializer::LEFT_BOTTOM_ALIGN);
    record->container = runtime::MovieClip::create();
    FloatingTool* handed = nullptr;
    // The handler keeps the address it was given, and comparing it with status proves that it got
    // this very tool, before make() returned.
    record->floatingToolConstructedHandler = [&handed](FloatingTool& tool) { handed = &tool; };
    const auto status = VisualObject::make<RewardStatus>(record);
    EXPECT_EQ(handed, status.get());
    EXPECT_EQ(record->container->numChildren(), 0) << "nothing joins the container";

    // Within a module: built last, with no debug line for a missing companion, and nothing on the stage.
    auto& quiz = this->quiz();
    // Switched off means without graphics, not absent: the module still has the object, but its
    // content is on no stage.
    ASSERT_NE(quiz.rewardStatus(), nullptr);
    EXPECT_FALSE(quiz.rewardStatus()->showsGraphics());
    EXPECT_FALSE(debug.any("no companion class is registered"));
    EXPECT_EQ(quiz.rewardStatus()->content()->stage(), nullptr);
    // This status belongs to no module, so the test has to unload it itself.
    status->unload();
}

} // namespace
