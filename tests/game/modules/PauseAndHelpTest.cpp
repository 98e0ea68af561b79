/*
 * Checks what a module does while it is paused, while its help window is open and while one of its
 * clips is dragged. Each test starts from a loaded module whose task has been spoken, then moves
 * simulated time with settle() or feeds pointer input. Results are read from the input locks of
 * game and menu buttons, from the recorded events and from the module's own state. The two drag
 * tests register their own settings class by name first and remove it at the end, because that
 * registry outlives a single test.
 */
#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/DraggableObjects/DraggableObjectEvent.hpp"
#include "reusables/ZoboLegs/Windows/HelpWindow.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

#include <gmock/gmock.h>

#include <fstream>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class PauseAndHelpTest : public ModuleScene {
protected:
    // Brings Board to the point where its task has been spoken, and empties the recorder so that a
    // test sees just the events it causes. The reference is good only while this module is loaded.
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
    // Two pauses and two resumes leave one event of each kind: a repeated call in the same state
    // announces nothing.
    EXPECT_THAT(recorder.log, ElementsAre("module moduleActivityPaused", "module moduleActivityResumed"));
    EXPECT_FALSE(module.gameButtons()[0]->inputLocked());
}

TEST_F(PauseAndHelpTest, ATimedPauseEndsByItselfButAnOldTimerNeverEndsANewerPause) {
    auto& module = running();
    module.pauseActivity(false, 2000);
    // Stops 1 ms short of the 2000 ms limit, so the next settle(1) pins the exact moment of the
    // resume.
    settle(1999);
    EXPECT_TRUE(module.paused());
    settle(1);
    EXPECT_FALSE(module.paused());

    // Timeline from here: the timed pause starts at 0 with its timer due at 2000, the resume comes
    // at 500 and the new untimed pause at 1000. The last settle runs to 4000, well past the old
    // due time.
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
    // Compared with "less than" below, not with an exact number, since the count covers the whole
    // scheduler and not just the pause timer.
    const auto pending = run_.scheduler().pendingCount();
    current().dispatchEvent(ModuleEvent(ModuleEvent::LOAD_HOME_MODULE));
    EXPECT_LT(run_.scheduler().pendingCount(), pending) << "the pause timer is cancelled";
    recorder.clear();
    // Runs past the 2000 ms of the cancelled timer; the module reference is no longer used from
    // the unload on.
    settle(3000);
    EXPECT_THAT(recorder.only("module moduleActivityResumed"), ElementsAre());
}

TEST_F(PauseAndHelpTest, AMissingHelpFileLeavesTheModuleUsable) {
    auto& module = running();
    // No help file is written in this test, so the load fails during settle(). Until then the
    // module is paused like with any open help window.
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
    // The file name comes from the first two indexes of Board's id 1.1.1. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before the window
    // asks for it.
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
    // The window's bounds are taken in stage coordinates because the tap is given in them; the
    // centre is enough to close the help.
    const auto b = window.content()->getBounds(run_.stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(module.paused());
    EXPECT_FALSE(window.outerClip()->visible());
}

} // namespace

namespace {

TEST_F(PauseAndHelpTest, AGameButtonAddedDuringAPauseArrivesLockedAndJoinsTheNextResume) {
    auto& module = running();
    module.pauseActivity();
    auto clip = runtime::MovieClip::create();
    clip->setName("bt_extra");
    // Gives the otherwise empty clip a drawn area of 60 by 60.
    auto plate = runtime::Shape::create();
    plate->graphics().beginFill(0x00ff00);
    plate->graphics().drawRect(0, 0, 60, 60);
    plate->graphics().endFill();
    clip->addChild(plate);
    module.graphics()->addChild(clip);
    std::vector<std::string> ready;
    // Must be listening before addGameButton(), although the event itself arrives only during
    // settle().
    module.addEventListener(ModuleEvent::GAME_BUTTON_INITIALIZED,
                            [&](runtime::Event& e) { ready.push_back(e.as<ModuleEvent>()->buttonName); });
    const auto button = module.addGameButton(clip);
    EXPECT_TRUE(ready.empty()) << "ready once its hover trigger is on the stage";
    settle();
    EXPECT_THAT(ready, ElementsAre("bt_extra"));
    EXPECT_TRUE(button->inputLocked());
    // The button was never locked by a call of its own; it took over the module's pause, so the
    // module's resume has to release it.
    module.resumeActivity();
    EXPECT_FALSE(button->inputLocked());
    EXPECT_TRUE(module.removeGameButton("bt_extra"));
    // The second removal finds nothing under that name and reports false.
    EXPECT_FALSE(module.removeGameButton("bt_extra"));
}

} // namespace

namespace {

// Board's constructor has already named the mascot "zoboMc". Turning the mascot off leaves that
// clip of the graphics free to be dragged.
struct DragBoard : tests::Board {
    DragBoard() {
        ZOBO_MC.show = false;
        addDraggableObject("zoboMc", {"bt_a"});
    }
};

TEST_F(PauseAndHelpTest, ADragLocksTheMenuBarUntilTheDropAndReachesTheModule) {
    ClassRegistry<ModuleInitializer>::add<DragBoard>("tests::DragBoard");
    auto& module = load("tests::DragBoard");
    speakTask();
    std::vector<std::string> heard;
    for (const auto* type :
         {&DraggableObjectEvent::OBJECT_DRAG_STARTED, &DraggableObjectEvent::OBJECT_DROPPED,
          &DraggableObjectEvent::OBJECT_DROPPED_OUTSIDE})
        module.addEventListener(*type, [&](runtime::Event& e) { heard.push_back(e.type()); });
    ASSERT_TRUE(module.getDraggableObject("zoboMc"));
    // The pointer is placed over the clip, pressed and then moved away; the move while pressed is
    // what begins the drag.
    run_.input().pointerMove(630, 345);
    run_.input().pointerDown(630, 345);
    run_.input().pointerMove(500, 300);
    settle();
    EXPECT_TRUE(bar().slotButtons()[0]->inputLocked()) << "no menu button acts during a drag";
    run_.input().pointerMove(140, 240);
    run_.input().pointerUp(140, 240);
    settle(1000);
    ASSERT_FALSE(heard.empty());
    // Pins just the start. Whether the drop is reported as on a target or outside is left open, as
    // long as the bar is released afterwards.
    EXPECT_EQ(heard.front(), "objectDragStarted");
    EXPECT_FALSE(bar().slotButtons()[0]->inputLocked());
    // Fetched before the unload, since the module cannot be asked for it afterwards.
    const auto drag = module.getDraggableObject("zoboMc");
    current().dispatchEvent(ModuleEvent(ModuleEvent::LOAD_HOME_MODULE));
    EXPECT_TRUE(drag->disposed()) << "the module's drags go with it";
    ClassRegistry<ModuleInitializer>::remove("tests::DragBoard");
}

} // namespace

namespace {

// Asks for a duplicate to be dragged but names no class for it, which leaves the choice to the
// clip itself.
struct CopyDragBoard : tests::Board {
    CopyDragBoard() {
        ZOBO_MC.show = false;
        DRAG_AND_DROP_PROPERTIES.setDuplicateDraggableObject(true);
        addDraggableObject("bt_a", {"bt_b"});
    }
};

TEST_F(PauseAndHelpTest, ACopyDragWithoutAClassNameCopiesTheClipsOwnClass) {
    ClassRegistry<ModuleInitializer>::add<CopyDragBoard>("tests::CopyDragBoard");
    auto& module = load("tests::CopyDragBoard");
    speakTask();
    runtime::DisplayObjectPtr copy;
    module.addEventListener(DraggableObjectEvent::OBJECT_DRAG_STARTED, [&](runtime::Event& e) {
        // Kept beyond the event so that its class can be checked after the handler has returned.
        copy = e.as<DraggableObjectEvent>()->dragObjectDuplicate;
    });
    ASSERT_TRUE(module.getDraggableObject("bt_a")) << "the library class of bt_a is found";
    const auto b = module.graphics()->getChildByName("bt_a")->getBounds(run_.stage());
    run_.input().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    run_.input().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    run_.input().pointerMove(400, 400);
    settle();
    ASSERT_TRUE(copy);
    // "bt_a" is the instance name; the copy is made from the library class behind it,
    // "buttonClip".
    EXPECT_EQ(copy->className(), "buttonClip");
    run_.input().pointerUp(400, 400);
    settle(1000);
    EXPECT_TRUE(run_.errors().empty());
    ClassRegistry<ModuleInitializer>::remove("tests::CopyDragBoard");
}

} // namespace
