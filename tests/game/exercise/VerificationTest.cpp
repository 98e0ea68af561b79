/*
 * Drives the answer check of a module from the request to its final event, through the verify
 * button or `verifyAnswer()`. Targets named in the quiz settings are judged from the `answers`
 * table of the module, and the tests compare the events, sounds, glows and the overall verdict
 * that result. Since the check waits for sounds, `playFlow()` has to run before the outcome is
 * read, except where the flow is expected to end within the call.
 */
#include "game/exercise/ExerciseScene.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class VerificationTest : public ExerciseScene {
protected:
    // Gives the glow only if it is the sole filter on the clip; no filter, several filters or one
    // of another kind give null, so a doubled mark does not pass as a correct one.
    static const runtime::GlowFilter* glowOf(const runtime::DisplayObject& clip) {
        const auto& filters = clip.filters();
        return filters.size() == 1 ? std::get_if<runtime::GlowFilter>(&filters.front()) : nullptr;
    }
    // Throws instead of returning null, so a misspelt clip name fails the test with that name.
    runtime::DisplayObject& target(const std::string& name) {
        auto* clip = module().graphics()->getChildByName(name);
        if (!clip) throw std::runtime_error(name + " is not on the module graphics");
        return *clip;
    }
};

TEST_F(VerificationTest, InvalidInputIsRefusedWithItsSoundAndNothingIsJudged) {
    tests::Quiz::tweak = [](tests::Quiz& s) { s.VERIFICATION_SEQUENCE.setTargetClips({{"bt_a"}}); };
    auto& quiz = this->quiz();
    quiz.valid = false;
    // Starts from false because a check that really begins sets the verdict to true; had it begun
    // here, the last verdict expectation would notice.
    quiz.setAllAnswersAreCorrect(false);
    pressSlot(0);
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_SPEAKING_FRAME);
    EXPECT_TRUE(bar().slotButtons()[0]->inputLocked()) << "the verify button cannot start a second check";
    playFlow();
    EXPECT_THAT(moduleEvents(),
                ElementsAre("moduleActivityPaused", "moduleActivityResumed", "invalidInputSoundFinished"));
    EXPECT_THAT(flowSounds(), ElementsAre("common/no_input.mp3"));
    EXPECT_TRUE(quiz.judged.empty());
    EXPECT_FALSE(quiz.allAnswersAreCorrect()) << "a refusal leaves the verdict as it was";
    EXPECT_EQ(mascotFrame(), ZoboStates::ZOBO_WAITING_FRAME);
    EXPECT_FALSE(quiz.paused());
}

TEST_F(VerificationTest, TargetsAreJudgedInOrderAndAMissingOneIsSkippedWithADebugLine) {
    tests::Quiz::tweak = [](tests::Quiz& s) {
        s.VERIFICATION_SEQUENCE.setTargetClips({{"bt_a", "no_such_clip", "bt_b"}});
    };
    auto& quiz = this->quiz();
    // Indexed by position in the target list, with the missing clip counted: bt_a reads entry 0,
    // bt_b entry 2, and entry 1 is not asked for.
    quiz.answers = {true, true, false};
    // The marks as they stand when the check ends (the end options later take the clips off the screen).
    std::vector<runtime::Color> marks;
    runtime::OwnerScope watch;
    watch.listen(quiz, ModuleEvent::VERIFICATION_SEQUENCE_FINISHED, [&](runtime::Event&) {
        for (const auto* name : {"bt_a", "bt_b"})
            if (const auto* glow = glowOf(target(name))) marks.push_back(glow->color);
    });
    quiz.verifyAnswer();
    playFlow();
    EXPECT_THAT(quiz.judged, ElementsAre(0, 2)) << "the missing target is not judged";
    EXPECT_TRUE(debug.any("no_such_clip"));
    EXPECT_THAT(marks, ElementsAre(Defaults::GLOWS.rightAnswer.color, Defaults::GLOWS.wrongAnswer.color));
    const auto events = moduleEvents();
    // Stops the test here if there are fewer events, since the range built from `begin() + 6`
    // would otherwise run past the end.
    ASSERT_GE(events.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 6),
                ElementsAre("moduleActivityPaused", "verificationSequenceStarted",
                            "verificationSoundComplete", "verificationSoundComplete",
                            "verificationSequenceFinished", "wrongAnswer"));
    const auto heard = flowSounds();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "common/check_right.mp3");
    EXPECT_EQ(heard[1], "common/check_wrong.mp3");
    EXPECT_FALSE(quiz.allAnswersAreCorrect());
}

TEST_F(VerificationTest, NoListLeavesTheVerdictToTheGameAndAnEmptyListEndsAtOnceInARightAnswer) {
    auto& quiz = this->quiz();
    // Set to false so that the true expected below can only come from the start of the check.
    quiz.setAllAnswersAreCorrect(false);
    quiz.verifyAnswer();
    playFlow();
    EXPECT_THAT(moduleEvents(), ElementsAre("moduleActivityPaused", "verificationSequenceStarted"));
    EXPECT_TRUE(quiz.paused()) << "the game judges on the start and calls the answer itself";
    EXPECT_TRUE(quiz.allAnswersAreCorrect());

    // The module is still paused from the first check, which is why the second list has no
    // "moduleActivityPaused". There is no `playFlow()` either: with nothing to wait for, the
    // events come inside the call.
    recorder.clear();
    quiz.setVerificationTargetClips(std::vector<std::shared_ptr<runtime::MovieClip>>{});
    quiz.verifyAnswer();
    EXPECT_THAT(moduleEvents(),
                ElementsAre("verificationSequenceStarted", "verificationSequenceFinished", "rightAnswer"));
}

TEST_F(VerificationTest, PreventedEndLeavesTheModulePausedWithTheVerdictToRead) {
    tests::Quiz::tweak = [](tests::Quiz& s) {
        s.VERIFICATION_SEQUENCE.setTargetClips({{"bt_a", "bt_b"}});
        s.VERIFICATION_SEQUENCE.preventDefaultSequenceEnd = true;
    };
    auto& quiz = this->quiz();
    // The wrong answer comes first, so the test also shows that a later right one does not turn
    // the verdict back to true.
    quiz.answers = {false, true};
    quiz.verifyAnswer();
    playFlow();
    EXPECT_EQ(moduleEvents().back(), "verificationSequenceFinished");
    EXPECT_FALSE(quiz.allAnswersAreCorrect());
    EXPECT_TRUE(quiz.paused());
}

} // namespace
