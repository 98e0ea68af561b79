/*
 * Drives a quiz through right and wrong answers and checks what follows, in order. A test puts its
 * settings into tests::Quiz::tweak, builds the module through quiz(), calls rightAnswer or
 * wrongAnswer, and lets playFlow or settle run the sequence. The outcome is read from the recorded
 * module events, the sounds and the mascot's frame. The two parameterized suites compare whole
 * lists, so a notice or sound that is added, dropped or moved fails its row. The opening tests
 * cover the sound rotations alone, with a scripted random source in place of chance.
 */
#include "game/exercise/ExerciseScene.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class AnswerFlowTest : public ExerciseScene {};

// --- Rotations ---

TEST_F(AnswerFlowTest, RandomPicksRoundTheScaledDrawHalvesUpward) {
    // The cases sit on both sides of the rounding borders. With n = 10, r = 0.05 gives 0.45 and
    // stays at 0, while 0.5 / 9 gives 0.5 and goes up to 1. In the same way 0.94 gives 8.46, so 8,
    // and 0.95 gives 8.55, so 9. A list of one entry gives 0 whatever r is.
    struct Case {
        double r;
        int n;
        int index;
    };
    // round(r × (n − 1)): the end entries cover half a step each.
    for (const Case c :
         {Case{0.0, 10, 0}, Case{0.05, 10, 0}, Case{0.5 / 9, 10, 1}, Case{0.5, 10, 5}, Case{0.94, 10, 8},
          Case{0.95, 10, 9}, Case{0.999, 10, 9}, Case{0.7, 1, 0}, Case{0.25, 5, 1}}) {
        // A new script for each case, so the draw inside randomIndex gets this case's r.
        run_.setRandom(std::make_unique<runtime::ScriptedRandom>(std::vector<double>{c.r}));
        EXPECT_EQ(AnswerSoundRotation::randomIndex(c.n), c.index) << "r " << c.r << " n " << c.n;
    }
}

// Both rotations take the caller's index by reference and move it before they read the list.
// Starting from 0, the first pick is therefore the second entry, and "a" is not heard first.
TEST_F(AnswerFlowTest, PraiseAndRegretStepOnThenJumpAtRandomAndTimeExpiredWrapsRound) {
    const std::vector<std::string> list = {"a", "b", "c"};
    // One value serves two draws here: the third and the fifth pick both jump from the end of the
    // list and both land on "b".
    run_.setRandom(std::make_unique<runtime::ScriptedRandom>(std::vector<double>{0.3}));
    int stepping = 0;
    std::vector<std::string> praise;
    for (int i = 0; i < 5; ++i)
        praise.push_back(AnswerSoundRotation::nextStepping(list, stepping));
    // 0.3 × 2 = 0.6 rounds to the 2nd entry, and the list steps on from there.
    EXPECT_THAT(praise, ElementsAre("b", "c", "b", "c", "b"));
    // Wrapping needs no random value: from index 2 the next is 0, which is how "a" turns up as the
    // third pick.
    int wrapping = 0;
    std::vector<std::string> expired;
    for (int i = 0; i < 4; ++i)
        expired.push_back(AnswerSoundRotation::nextWrapping(list, wrapping));
    EXPECT_THAT(expired, ElementsAre("b", "c", "a", "b"));
}

TEST_F(AnswerFlowTest, TheFirstDefaultPraiseIsTheSecondEntryAndAGameOwnPraiseMovesNothing) {
    auto& quiz = this->quiz();
    // The game's own praise comes first on purpose. If it moved the shared rotation, the default
    // praise after it would no longer be corect_2, the second entry.
    quiz.rightAnswer(std::vector<std::string>{"common/acasa.mp3"}, false);
    playFlow();
    quiz.rightAnswer(std::nullopt, false);
    // Read before playFlow, while the right-answer state is still showing; once the flow has ended
    // the mascot is back on his waiting frame.
    EXPECT_EQ(mascotFrame(), ZoboStates::RIGHT_ANSWER_FRAME);
    playFlow();
    EXPECT_THAT(flowSounds(), ElementsAre("common/acasa.mp3", "common/corect_2.mp3"));
    // The mascot's state sound has its own channel and is heard for both answers, whichever praise
    // is spoken.
    EXPECT_THAT(soundsOn(ZoboStates::STATE_CHANNEL), ElementsAre("rightSound.mp3", "rightSound.mp3"));
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME);

    // An empty praise of the game's own plays nothing and the sequence still goes on.
    recorder.clear();
    quiz.rightAnswer(std::vector<std::string>{}, false);
    // A short wait is enough, as there is no praise whose end the sequence has to wait for.
    settle(100);
    EXPECT_EQ(moduleEvents().back(), "rightAnswerNotificationFinished");
    EXPECT_FALSE(quiz.paused());
}

// --- Right answer ---

struct RightCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold no
    // spaces or punctuation.
    std::string name;
    // Passed to rightAnswer as its second argument: whether this answer completes the exercise.
    bool complete;
    bool retry;
    // Adds one more exercise, so that completing the current one leads on to it and not to the
    // options.
    bool exercises;
    // The complete list of module events in order; an event missing from a row makes that row
    // fail.
    std::vector<std::string> events;
    std::vector<std::string> sounds;
};

class RightAnswerOrder : public AnswerFlowTest, public ::testing::WithParamInterface<RightCase> {};

TEST_P(RightAnswerOrder, FollowsTheOrderTable) {
    const RightCase& c = GetParam();
    // Set before quiz() is called, because the list of exercises has to be in the settings when
    // the module is made.
    tests::Quiz::tweak = [&](tests::Quiz& s) {
        if (c.exercises) s.addExercise(ExerciseInitializer({"common/acasa.mp3"}));
    };
    auto& quiz = this->quiz();
    quiz.rightAnswer(std::nullopt, c.complete, c.retry);
    playFlow();
    EXPECT_THAT(moduleEvents(), ElementsAreArray(c.events));
    EXPECT_THAT(flowSounds(), ElementsAreArray(c.sounds));
}

// The rows differ mainly in when the activity resumes. Without a retry it resumes before
// rightAnswerSequenceFinished; with one it waits until mai_incearca has been spoken, and so comes
// last. Completing the last exercise never resumes it: the options are wired instead. With an
// exercise left, it resumes only after the new task has been spoken, between
// moduleTaskSoundComplete and moduleTaskAudioSequenceComplete.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightAnswerOrder,
    ::testing::Values(
        RightCase{"NotCompleteNoRetry",
                  false,
                  false,
                  false,
                  {"moduleActivityPaused", "rightAnswer", "moduleActivityResumed",
                   "rightAnswerSequenceFinished", "rightAnswerNotificationFinished"},
                  {"common/corect_2.mp3"}},
        RightCase{"NotCompleteWithRetry",
                  false,
                  true,
                  false,
                  {"moduleActivityPaused", "rightAnswer", "rightAnswerSequenceFinished",
                   "rightAnswerNotificationFinished", "moduleActivityResumed"},
                  {"common/corect_2.mp3", "common/mai_incearca.mp3"}},
        RightCase{"CompleteLastExercise",
                  true,
                  false,
                  false,
                  {"moduleActivityPaused", "rightAnswer", "rightAnswerNotificationFinished",
                   "zoboOptionsListenersAdded", "rightAnswerSequenceFinished"},
                  {"common/corect_2.mp3", "common/zobo_song_short.mp3", "common/alege.mp3"}},
        RightCase{"CompleteWithAnExerciseLeft",
                  true,
                  false,
                  true,
                  {"moduleActivityPaused", "rightAnswer", "rightAnswerNotificationFinished",
                   "nextExerciseSoundStarted", "rightAnswerSequenceFinished", "nextExercise",
                   "moduleTaskSoundComplete", "moduleActivityResumed", "moduleTaskAudioSequenceComplete"},
                  {"common/corect_2.mp3", "common/zobo_song_short.mp3", "common/alt_exercitiu.mp3"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AnswerFlowTest, TheNextExerciseSpeaksItsTaskAndResumesAfterIt) {
    // The added exercise comes after the one the module starts with, so the first completion moves
    // currentExercise() to 2 and the second ends the game.
    tests::Quiz::tweak = [](tests::Quiz& s) { s.addExercise(ExerciseInitializer({"common/acasa.mp3"})); };
    auto& quiz = this->quiz();
    quiz.rightAnswer();
    playFlow();
    EXPECT_EQ(quiz.currentExercise(), 2);
    EXPECT_THAT(soundsOn("moduleTaskAudioChannel"), ElementsAre("common/acasa.mp3"));
    EXPECT_FALSE(quiz.paused());
    // Cleared so that the options event checked below can come only from the second answer.
    recorder.clear();
    quiz.rightAnswer();
    playFlow();
    EXPECT_THAT(recorder.only("module zoboOptions"), ElementsAre("module zoboOptionsListenersAdded"))
        << "the second exercise was the last";
}

// The retry the mascot speaks after a mistake moves his mouth, which is shut when it ends.
TEST_F(AnswerFlowTest, TheMascotsMouthFollowsTheRetryHeSpeaks) {
    // With two mistakes to a life the first one costs nothing, so the flow goes from the regret
    // straight to the retry, with no sentence about a lost life between them.
    tests::Quiz::tweak = [](tests::Quiz& s) {
        s.LIVES.setLivesNumber(3);
        s.LIVES.setMistakesPerLife(2);
    };
    auto& quiz = this->quiz();
    quiz.wrongAnswer(std::nullopt, true, true);
    std::shared_ptr<runtime::MovieClip> mouth;
    // The mouth exists only once the mascot begins to speak, so it is looked for in steps of 10
    // ms. The guard ends the search after 1000 steps, 10 s of run time, and the assertion below
    // then reports the failure.
    for (int guard = 0; !mouth && guard < 1000; ++guard) {
        settle(10);
        mouth = quiz.zobo()->speakingMouth();
    }
    ASSERT_NE(mouth, nullptr) << "the mascot speaks the retry";
    // The open mouth is the frame after the label "play", and the shut one is the frame labelled
    // "stop".
    const int closed = mouth->frameOfLabel("stop"), open = mouth->frameOfLabel("play") + 1;
    bool opened = false;
    for (int guard = 0; mascotFrame() == ZoboStates::ZOBO_SPEAKING_FRAME && guard < 1000; ++guard) {
        // Looked at before each step and remembered, since the mouth may shut again before the
        // sentence ends. It counts as open only when held still on the open frame, not when a
        // playing clip passes over it.
        opened = opened || (!mouth->isPlaying() && mouth->currentFrame() == open);
        settle(10);
    }
    EXPECT_TRUE(opened) << "the sentence moved the mouth";
    EXPECT_EQ(mouth->currentFrame(), closed);
    EXPECT_FALSE(mouth->isPlaying());
    EXPECT_THAT(flowSounds(), ElementsAre("common/gresit_2.mp3", "common/mai_incearca.mp3"));
}

// --- Wrong answer ---

struct WrongCase {
    std::string name;
    // 0 stands for a game without lives: LIVES is then left as it is, and mistakesPerLife is not
    // used.
    int lives;
    int mistakesPerLife;
    bool showAnswer;
    // Passed to wrongAnswer as its second argument: whether this mistake may cost anything at all.
    bool looseLife;
    // Passed as the third argument. NoLifeAtStake sets it and still expects no spoken retry,
    // because a mistake that costs nothing goes straight on.
    bool retry;
    std::vector<std::string> events;
    std::vector<std::string> sounds;
};

class WrongAnswerOrder : public AnswerFlowTest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongAnswerOrder, FollowsTheOrderTable) {
    const WrongCase& c = GetParam();
    tests::Quiz::tweak = [&](tests::Quiz& s) {
        s.SHOW_ANSWER_ENABLED = c.showAnswer;
        // Guarded so that a row with 0 lives tests settings that were never touched, and not lives
        // that were set to 0.
        if (c.lives > 0) {
            s.LIVES.setLivesNumber(c.lives);
            s.LIVES.setMistakesPerLife(c.mistakesPerLife);
        }
    };
    auto& quiz = this->quiz();
    quiz.wrongAnswer(std::nullopt, c.looseLife, c.retry);
    playFlow();
    EXPECT_THAT(moduleEvents(), ElementsAreArray(c.events));
    EXPECT_THAT(flowSounds(), ElementsAreArray(c.sounds));
    EXPECT_THAT(soundsOn(ZoboStates::STATE_CHANNEL), ElementsAre("common/wrongAnswer2.mp3"));
    // One wrong answer is enough to spoil the record, even in the rows where the child may try
    // again.
    EXPECT_FALSE(quiz.allAnswersAreCorrect());
}

// A mistake at stake in a game without lives ends it, just as losing the last life does: the
// answer is shown if enabled, then the options come. While lives remain, the activity resumes and
// tryDifferentAnswer follows, after livesStatusNotificationFinished if a retry is spoken and
// before it if not. A mistake that takes no life sends the same events as a lost life with retry,
// without viata_pierduta. The place of livesStatusNotificationFinished also depends on the answer:
// before the options when it is shown, after them when it is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongAnswerOrder,
    ::testing::Values(
        WrongCase{"NoLivesShowAnswer",
                  0,
                  1,
                  true,
                  true,
                  true,
                  {"moduleActivityPaused", "wrongAnswer", "wrongAnswerNotificationFinished",
                   "showAnswerSoundStarted", "livesStatusNotificationFinished", "zoboOptionsListenersAdded"},
                  {"common/gresit_2.mp3", "common/raspunsul_corect.mp3", "common/alege.mp3"}},
        WrongCase{"NoLivesNoShowAnswer",
                  0,
                  1,
                  false,
                  true,
                  true,
                  {"moduleActivityPaused", "wrongAnswer", "wrongAnswerNotificationFinished",
                   "zoboOptionsListenersAdded", "livesStatusNotificationFinished"},
                  {"common/gresit_2.mp3", "common/alege.mp3"}},
        WrongCase{"NoLifeAtStake",
                  0,
                  1,
                  true,
                  false,
                  true,
                  {"moduleActivityPaused", "wrongAnswer", "wrongAnswerNotificationFinished",
                   "moduleActivityResumed", "tryDifferentAnswer", "livesStatusNotificationFinished"},
                  {"common/gresit_2.mp3"}},
        WrongCase{"LifeLostLivesLeftRetry",
                  3,
                  1,
                  true,
                  true,
                  true,
                  {"moduleActivityPaused", "wrongAnswer", "wrongAnswerNotificationFinished",
                   "livesStatusNotificationFinished", "moduleActivityResumed", "tryDifferentAnswer"},
                  {"common/gresit_2.mp3", "common/viata_pierduta.mp3", "common/mai_incearca.mp3"}},
        WrongCase{"LifeLostLivesLeftNoRetry",
                  3,
                  1,
                  true,
                  true,
                  false,
                  {"moduleActivityPaused", "wrongAnswer", "wrongAnswerNotificationFinished",
                   "moduleActivityResumed", "tryDifferentAnswer", "livesStatusNotificationFinished"},
                  {"common/gresit_2.mp3", "common/viata_pierduta.mp3"}},
        WrongCase{"MistakeCountedNoLifeLost",
                  3,
                  2,
                  true,
                  true,
                  true,
                  {"moduleActivityPaused", "wrongAnswer", "wrongAnswerNotificationFinished",
                   "livesStatusNotificationFinished", "moduleActivityResumed", "tryDifferentAnswer"},
                  {"common/gresit_2.mp3", "common/mai_incearca.mp3"}},
        WrongCase{"LastLifeLostShowAnswer",
                  1,
                  1,
                  true,
                  true,
                  true,
                  {"moduleActivityPaused", "wrongAnswer", "wrongAnswerNotificationFinished",
                   "showAnswerSoundStarted", "livesStatusNotificationFinished", "zoboOptionsListenersAdded"},
                  {"common/gresit_2.mp3", "common/vieti_pierdute.mp3", "common/raspunsul_corect.mp3",
                   "common/alege.mp3"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AnswerFlowTest, TheShownAnswerStaysWithInputLockedForTheDisplayTimeThenOffersNoNextLevel) {
    tests::Quiz::tweak = [](tests::Quiz& s) {
        s.SHOW_ANSWER_ENABLED = true;
        // A next level is set on purpose: the mascot must still end on OPTIONS_PREV_FRAME, which
        // shows that losing overrides the setting.
        s.NEXT_MODULE_INITIALIZER_CLASS = InitializerClass(tests::Plain::NAME);
    };
    auto& quiz = this->quiz();
    runtime::OwnerScope watch;
    // Stays at -1 unless the listener runs, so the last check proves that the event was sent.
    double shownAt = -1;
    watch.listen(quiz, ModuleEvent::SHOW_ANSWER_SOUND_STARTED, [&](runtime::Event&) { shownAt = 0; });
    quiz.wrongAnswer();
    // Up to the moment the game reports its answer on screen.
    while (quiz.answersShown == 0)
        settle(10);
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME);
    // The loop above moves in steps of 10 ms, so the answer has been up for less than 10 ms when
    // it ends. After 2990 ms more the total is still under 3000; the 20 ms below take it past
    // 3000. Together the two waits enclose a display time of 3 s.
    settle(2990);
    EXPECT_TRUE(quiz.paused());
    EXPECT_TRUE(bar().slotButtons()[0]->inputLocked());
    EXPECT_TRUE(recorder.only("module zoboOptions").empty());
    settle(20);
    EXPECT_THAT(recorder.only("module zoboOptions"), ElementsAre("module zoboOptionsListenersAdded"));
    EXPECT_EQ(mascotFrame(), ZoboStates::OPTIONS_PREV_FRAME) << "a lost game offers no next level";
    EXPECT_TRUE(bar().slotButtons()[0]->inputLocked()) << "after a lost game the bar stays locked";
    EXPECT_EQ(shownAt, 0);
}

} // namespace
