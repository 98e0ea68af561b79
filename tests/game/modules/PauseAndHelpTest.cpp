#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/Windows/HelpWindow.hpp"
#include "runtime/display/TextField.hpp"

#include <gmock/gmock.h>

#include <fstream>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class PauseAndHelpTest : public ModuleScene {
protected:
    tests::TestModule& running() {
        auto& module = load(tests::Board::NAME);
        speakTask();
        recorder.clear();
        return module;
    }
};

TEST_F(PauseAndHelpTest, PausesAreAFlagAndOneResumeEndsThem) {
    auto& module = running();
    module.pauseActivity();
    module.pauseActivity();
    EXPECT_TRUE(module.gameButtons()[0]->inputLocked());
    EXPECT_TRUE(bar().slotButtons()[0]->inputLocked());
    module.resumeActivity();
    module.resumeActivity();
    EXPECT_THAT(recorder.log, ElementsAre("module moduleActivityPaused", "module moduleActivityResumed"));
    EXPECT_FALSE(module.gameButtons()[0]->inputLocked());
}

TEST_F(PauseAndHelpTest, ATimedPauseEndsByItselfButAnOldTimerNeverEndsANewerPause) {
    auto& module = running();
    module.pauseActivity(false, 2000);
    settle(1999);
    EXPECT_TRUE(module.paused());
    settle(1);
    EXPECT_FALSE(module.paused());

    module.pauseActivity(false, 2000);
    settle(500);
    module.resumeActivity();
    settle(500);
    module.pauseActivity();
    settle(3000);
    EXPECT_TRUE(module.paused()) << "the first timer was due at 2000 ms and must not end this pause";
}

TEST_F(PauseAndHelpTest, NothingStartedByAModuleFiresAfterItIsUnloaded) {
    auto& module = running();
    module.pauseActivity(false, 2000);
    const auto pending = run_.scheduler().pendingCount();
    current().dispatchEvent(ModuleEvent(ModuleEvent::LOAD_HOME_MODULE));
    EXPECT_LT(run_.scheduler().pendingCount(), pending) << "the pause timer is cancelled";
    recorder.clear();
    settle(3000);
    EXPECT_THAT(recorder.only("module moduleActivityResumed"), ElementsAre());
}

TEST_F(PauseAndHelpTest, AMissingHelpFileLeavesTheModuleUsable) {
    auto& module = running();
    module.openHelpWindow();
    EXPECT_TRUE(module.paused());
    settle();
    EXPECT_TRUE(debug.any("XML help file not found : help_1_1.xml"));
    EXPECT_FALSE(module.paused()) << "the help window closed and the module resumed";
    ASSERT_TRUE(module.helpWindow());
    EXPECT_FALSE(module.helpWindow()->outerClip()->visible());
    EXPECT_TRUE(module.graphics()->filters().empty()) << "the blur is gone";
}

TEST_F(PauseAndHelpTest, HelpShowsTheExercisesTextAndClosingItResumes) {
    std::ofstream(std::filesystem::path(temp.path()) / "data/text/help/help_1_1.xml")
        << "<game><level><exercise><text>Apasa pe buton.</text><sound>common/ajutor.mp3</sound>"
           "</exercise></level></game>";
    auto& module = running();
    module.openHelpWindow();
    EXPECT_FALSE(module.graphics()->filters().empty()) << "the graphics are blurred behind the help";
    settle();
    auto& window = *module.helpWindow();
    auto& text = dynamic_cast<runtime::TextField&>(*window.content()->getChildByName("help_text"));
    EXPECT_EQ(text.text(), "Apasa pe buton.");
    EXPECT_TRUE(window.outerClip()->visible());
    EXPECT_TRUE(module.paused());
    const auto b = window.content()->getBounds(run_.stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(module.paused());
    EXPECT_FALSE(window.outerClip()->visible());
}

} // namespace
