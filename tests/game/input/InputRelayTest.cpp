/*
 * Follows input from the stage or a gamepad through the controllers of a `VisualObject` to the
 * listeners on that object. Tests adopt a clip, move and press the pointer at chosen stage points,
 * and compare the relayed events with an ordered list. The object hooks its controllers for the
 * types that are listened for, so the set of listeners is part of what is tested. Enabling,
 * locking and unloading decide whether the controllers pass anything on. The gamepad tests replace
 * the pointer by button events sent through a connection.
 */
#include "../output/VisualTestSupport.hpp"

#include "reusables/ZoboLegs/Input/GamepadInputController.hpp"
#include "reusables/ZoboLegs/Input/GamepadInputInitializer.hpp"
#include "reusables/ZoboLegs/Input/InputController.hpp"
#include "reusables/ZoboLegs/Input/JoystickServerConnection.hpp"
#include "reusables/ZoboLegs/Input/MouseInputController.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include <gtest/gtest.h>

using namespace visualtest;

namespace {

using Entries = std::vector<std::string>;

const std::vector<std::string> kPointerTypes = {InputEvent::PRESSED, InputEvent::RELEASED,
                                                InputEvent::RELEASED_OUTSIDE, InputEvent::CLICK};

// A square adopted at (100, 100)–(200, 200), its child "inner" at (125, 125)–(175, 175); the rest of the
// stage is empty.
class InputRelay : public VisualTest {
protected:
    std::shared_ptr<runtime::MovieClip> clip = squareOnStage(100, 100);
    EventLog log;

    // The types matter beyond logging, since they decide what the object hooks on its controllers.
    // The caller has to keep the returned pointer for as long as the object should react.
    std::shared_ptr<VisualObject> adopt(const std::vector<std::string>& types = kPointerTypes) {
        auto vo = VisualObject::create(VisualObjectInitializer::create(clip));
        log.listen(*vo, types);
        return vo;
    }
    // The pointer is moved to each point before the button changes there, as a real mouse would
    // do, so hover state and press agree.
    void pressAndRelease(double downX, double downY, double upX, double upY) {
        input().pointerMove(downX, downY);
        input().pointerDown(downX, downY);
        input().pointerMove(upX, upY);
        input().pointerUp(upX, upY);
    }
};

TEST_F(InputRelay, PressAndReleaseOnTheSubject) {
    const auto vo = adopt();
    // At y = 110 the pointer is above "inner", which starts at 125, so the square itself is hit
    // and not its child.
    pressAndRelease(150, 110, 160, 110);
    EXPECT_EQ(log.entries, (Entries{"InputEvent_PRESSED", "InputEvent_RELEASED", "InputEvent_CLICK"}));
}

TEST_F(InputRelay, PressOnTheSubjectReleaseElsewhere) {
    const auto vo = adopt();
    // (400, 400) is empty stage: the release is reported as outside, and neither a plain release
    // nor a click follows.
    pressAndRelease(150, 110, 400, 400);
    EXPECT_EQ(log.entries, (Entries{"InputEvent_PRESSED", "InputEvent_RELEASED_OUTSIDE"}));
}

TEST_F(InputRelay, AReleaseOverAChildOfTheSubjectIsNotOutside) {
    const auto vo = adopt({InputEvent::PRESSED, InputEvent::RELEASED_OUTSIDE});
    // Pressed on the bare square and released on "inner". The two are different targets, but the
    // child belongs to the subject.
    pressAndRelease(110, 110, 150, 150);
    EXPECT_EQ(log.entries, (Entries{"InputEvent_PRESSED"}));
}

TEST_F(InputRelay, APressReleasedOnTheSubjectIsOverAtTheRelease) {
    // Without a RELEASED listener nothing else clears the press; a later click elsewhere is not a release
    // outside of it.
    const auto vo = adopt({InputEvent::PRESSED, InputEvent::RELEASED_OUTSIDE});
    pressAndRelease(110, 110, 110, 110);
    tap(400, 400);
    EXPECT_EQ(log.entries, (Entries{"InputEvent_PRESSED"}));
}

TEST_F(InputRelay, ReleasedOutsideWithoutPressedOnlyWhenMarkedPressed) {
    const auto vo = adopt({InputEvent::RELEASED_OUTSIDE});
    pressAndRelease(110, 110, 400, 400);
    EXPECT_TRUE(log.entries.empty());
    vo->setIsPressed(true); // a copy made while the pointer is already down
    // Only a release is sent, with no press before it, so the mark set above is the one thing that
    // can make it count.
    input().pointerUp(400, 400);
    EXPECT_EQ(log.entries, (Entries{"InputEvent_RELEASED_OUTSIDE"}));
}

TEST_F(InputRelay, RelayedOnlyWhileEnabledAndUnlocked) {
    const auto vo = adopt({InputEvent::PRESSED});
    struct Step {
        const char* what;
        void (VisualObject::*op)();
        bool relays;
    };
    // The rows build on one another, as they act on the same object. Enabling in row 4 relays
    // nothing because the lock from row 3 still holds; only the unlock in row 5 meets both
    // conditions.
    const std::vector<Step> steps = {
        {"ready", nullptr, true},
        {"disable", &VisualObject::disable, false},
        {"lock while disabled", &VisualObject::lockInput, false},
        {"enable while locked", &VisualObject::enable, false},
        {"unlock", &VisualObject::unlockInput, true},
        {"lock", &VisualObject::lockInput, false},
        {"unlock", &VisualObject::unlockInput, true},
    };
    for (const auto& step : steps) {
        // Calls the member function through its pointer; the first row has none and tests the
        // fresh state.
        if (step.op) ((*vo).*step.op)();
        // Cleared after the operation, so the count covers the tap alone.
        log.clear();
        tap(150, 110);
        EXPECT_EQ(log.entries.size(), step.relays ? 1u : 0u) << step.what;
    }
}

TEST_F(InputRelay, OwnTypesAreDeliveredInEveryState) {
    const auto vo = adopt({VisualObjectEvents::SHOW, VisualObjectEvents::INPUT_UNLOCKED});
    // Disabled and locked together is the state in which pointer input is held back; the object's
    // own events must still get out.
    vo->disable();
    vo->lockInput();
    vo->show();
    vo->unlockInput();
    EXPECT_EQ(log.entries, (Entries{"showVisualObject", "inputUnlocked"}));
}

TEST_F(InputRelay, OneRelayedEventPerInputForEveryListener) {
    const auto vo = VisualObject::create(VisualObjectInitializer::create(clip));
    // The pointers are stored just to be counted. They are not followed after the handler returns,
    // when the event may be gone.
    std::vector<const InputEvent*> seenByFirst;
    int second = 0;
    // Listeners are removed by the id returned here, as two lambdas cannot be compared.
    const auto firstId = vo->addEventListener(InputEvent::PRESSED, [&](runtime::Event& e) {
        const auto* input = e.as<InputEvent>();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->inputCode, -1);
        EXPECT_EQ(input->inputSubject, "") << "the relay carries the type and the code only";
        EXPECT_FALSE(input->inputController);
        seenByFirst.push_back(input);
    });
    const auto secondId = vo->addEventListener(InputEvent::PRESSED, [&](runtime::Event&) { ++second; });
    tap(150, 110);
    EXPECT_EQ(seenByFirst.size(), 1u);
    EXPECT_EQ(second, 1);

    vo->removeEventListener(InputEvent::PRESSED, firstId);
    tap(150, 110);
    EXPECT_EQ(seenByFirst.size(), 1u);
    EXPECT_EQ(second, 2);

    vo->removeEventListener(InputEvent::PRESSED, secondId);
    // With the last listener gone, the object also takes its own listener off the controller, so
    // later presses are not relayed for nobody.
    EXPECT_FALSE(vo->inputControllers()[0]->hasEventListener(InputEvent::PRESSED)) << "the relay stops";
}

TEST_F(InputRelay, SelectDeselectAndMove) {
    const auto vo = adopt({InputEvent::SELECT, InputEvent::DESELECT, InputEvent::MOVE});
    // Starts outside the square, so the next move is an entry. Entering gives a select and a move,
    // moving on to the child gives one more move, and leaving gives a deselect without a move.
    input().pointerMove(400, 400);
    input().pointerMove(110, 110);
    input().pointerMove(150, 150); // over the child: still over the subject
    input().pointerMove(400, 400);
    EXPECT_EQ(log.entries,
              (Entries{"InputEvent_SELECT", "InputEvent_MOVE", "InputEvent_MOVE", "InputEvent_DESELECT"}));
}

TEST_F(InputRelay, HoldingDownOncePerFrameAfterThePress) {
    const auto vo = adopt({InputEvent::HOLDING_DOWN});
    input().pointerMove(150, 110);
    input().pointerDown(150, 110);
    EXPECT_TRUE(log.entries.empty()) << "none at the moment of the press";
    // Three frames with the button held give three events, one per frame, although the pointer
    // does not move.
    run_.runFrames(3);
    EXPECT_EQ(log.entries.size(), 3u);
    // Released away from the square, which must end the holding as well; the three frames after it
    // add nothing.
    input().pointerUp(400, 400);
    run_.runFrames(3);
    EXPECT_EQ(log.entries.size(), 3u);
}

TEST_F(InputRelay, KeyboardAndTouchOnlyObjectsReceiveNothing) {
    for (const auto& kind :
         {InputController::KEYBOARD_INPUT_CONTROLLER, InputController::TOUCH_INPUT_CONTROLLER}) {
        auto record = VisualObjectInitializer::create(clip);
        // Naming a controller in the record takes the place of the usual mouse one, as the single
        // controller found below shows. That is why the tap goes unheard.
        record->addInputController(kind, 32);
        const auto vo = VisualObject::create(record);
        int heard = 0;
        vo->addEventListener(InputEvent::PRESSED, [&](runtime::Event&) { ++heard; });
        tap(150, 110);
        EXPECT_EQ(heard, 0) << kind;
        ASSERT_EQ(vo->inputControllers().size(), 1u);
        EXPECT_EQ(vo->inputControllers()[0]->inputCode(), 32);
        EXPECT_EQ(vo->inputControllers()[0]->inputDevice(), "");
        // Both passes use the same clip, so the first object lets go of it before the second
        // adopts it.
        vo->unload();
    }
}

TEST_F(InputRelay, InputTypesNeedTheContentOwnTypesDoNot) {
    // The content comes from a file and has not arrived yet. Until `settle()` there is nothing to
    // take input from, while the object's own events need no content.
    const auto vo = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    EXPECT_NO_THROW(vo->addEventListener(VisualObjectEvents::ADDED_TO_STAGE, [](runtime::Event&) {}));
    EXPECT_NO_THROW(vo->addEventListener(VisualObjectEvents::HIDE, [](runtime::Event&) {}));
    // Caught by hand because the text of the error is checked too, not only that one is thrown.
    try {
        vo->addEventListener(InputEvent::PRESSED, [](runtime::Event&) {});
        FAIL() << "no content error";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.what(), VisualObject::CONTENT_ERROR);
    }
    EXPECT_FALSE(vo->hasEventListener(InputEvent::PRESSED)) << "a refused listener is not left registered";
    settle();
    EXPECT_NO_THROW(vo->addEventListener(InputEvent::PRESSED, [](runtime::Event&) {}));
}

TEST_F(InputRelay, InputListenedForBeforeReadinessIsHookedAtReadiness) {
    auto panel = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    // The panel must be loaded first, since the class of the star is taken from its library.
    settle();
    auto holder = runtime::MovieClip::create();
    holder->setPosition(300, 300);
    auto record = VisualObjectInitializer::create();
    record->setVisualObjectLibraryClass(panel->getLibraryClass("star"));
    record->setContainer(holder);
    auto star = VisualObject::create(record);
    log.listen(*star, {InputEvent::PRESSED}); // the clip exists, its controllers have no subject yet
    // Only now does the star reach the stage. The listener was added before this, so the press
    // below arrives only if the object hooks its controllers afterwards.
    stage().addChild(holder);
    tap(305, 305);
    EXPECT_EQ(log.entries, (Entries{"InputEvent_PRESSED"}));
}

TEST_F(InputRelay, AControllersSubjectIsSetOnce) {
    const auto vo = VisualObject::create(VisualObjectInitializer::create(clip));
    auto& controller = *vo->inputControllers()[0];
    EXPECT_EQ(controller.visualObject(), clip.get());
    auto other = runtime::MovieClip::create();
    try {
        // A refused second subject must leave the first in place, which is checked after the
        // error.
        controller.setVisualObject(*other);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Visual object already set. You can only set it once, after it was added to stage");
    }
    EXPECT_EQ(controller.visualObject(), clip.get());
}

TEST_F(InputRelay, ControllersFollowEnableDisableLockAndUnload) {
    const auto vo = VisualObject::create(VisualObjectInitializer::create(clip));
    // Holds its own share of the controller, so that it can still be asked after the object has
    // been unloaded.
    const auto controller = vo->inputControllers()[0];
    EXPECT_TRUE(controller->enabled());
    vo->disable();
    EXPECT_FALSE(controller->enabled());
    vo->enable();
    // The object is enabled at this point, so the lock alone is what turns the controller off.
    vo->lockInput();
    EXPECT_FALSE(controller->enabled());
    vo->unlockInput();
    EXPECT_TRUE(controller->enabled());
    vo->unload();
    EXPECT_FALSE(controller->enabled());
}

// --- Gamepad ---

class GamepadInput : public InputRelay {
protected:
    // A bare dispatcher plays the part of the joystick connection: the controller needs nothing
    // more than the button events it sends.
    std::shared_ptr<runtime::EventDispatcher> connection = std::make_shared<runtime::EventDispatcher>();
    void send(const std::string& type, int code) {
        InputEvent event(type);
        event.inputCode = code;
        connection->dispatchEvent(event);
    }
};

TEST_F(GamepadInput, PressHoldAndReleaseOfItsButton) {
    // Bound to code 7 and not yet enabled, so the first press sent below must pass without any
    // event.
    GamepadInputController controller(clip.get(), 7, connection.get());
    EXPECT_EQ(controller.inputDevice(), "gamepad");
    std::vector<std::string> seen;
    std::vector<std::string> actions;
    for (const auto& type :
         {InputEvent::PRESSED, InputEvent::HOLDING_DOWN, InputEvent::RELEASED, InputEvent::CLICK})
        controller.addEventListener(type, [&](runtime::Event& e) {
            seen.push_back(e.type());
            actions.push_back(e.as<InputEvent>()->inputAction());
        });
    send(GamepadInputController::GAMEPAD_KEY_PRESSED, 7);
    EXPECT_TRUE(seen.empty()) << "disabled";
    controller.enable();
    // Another button on the same connection; the controller has to compare the code and ignore it.
    send(GamepadInputController::GAMEPAD_KEY_PRESSED, 5);
    send(GamepadInputController::GAMEPAD_KEY_PRESSED, 7);
    run_.runFrames(2);
    // The release gives both a release and a click, and the two frames that follow must bring no
    // further holding events.
    send(GamepadInputController::GAMEPAD_KEY_RELEASED, 7);
    run_.runFrames(2);
    EXPECT_EQ(seen, (Entries{"InputEvent_PRESSED", "InputEvent_HOLDING_DOWN", "InputEvent_HOLDING_DOWN",
                             "InputEvent_RELEASED", "InputEvent_CLICK"}));
    // The parentheses make five copies of "6", one for each event seen; braces would not mean the
    // same.
    EXPECT_EQ(actions, (Entries(5, "6"))) << "code 7 is the button printed 6";
    controller.disable();
    // Disabling takes the listener off the connection, so a disabled controller costs nothing when
    // buttons are pressed.
    EXPECT_FALSE(connection->hasEventListener(GamepadInputController::GAMEPAD_KEY_PRESSED));
}

TEST_F(GamepadInput, PrintedNamesAndCodes) {
    struct Row {
        const char* printed;
        int code;
        const char* readBack;
    };
    // Codes and printed numbers are not the same: 6 is code 7 and 7 is code 6. Capitals do not
    // matter, and "9" and "SELECT" share code 9, so reading a code back may give another name than
    // the one put in.
    for (const Row& row : {Row{"1", 1, "1"}, Row{"6", 7, "6"}, Row{"7", 6, "7"}, Row{"9", 9, "select"},
                           Row{"SELECT", 9, "select"}, Row{"Start", 10, "start"}}) {
        EXPECT_EQ(GamepadInputInitializer::codeOfPrintedName(row.printed), row.code) << row.printed;
        EXPECT_EQ(GamepadInputInitializer::getInputCodeAssociatedAction(row.code), row.readBack)
            << row.printed;
    }
    // A code without a button gives an empty name, not an error.
    EXPECT_EQ(GamepadInputInitializer::getInputCodeAssociatedAction(11), "");

    // The codes and the button names are parallel lists matched by index. If only one of them
    // skipped the refused entry, code 7 would end up with "bt_lost".
    GamepadInputInitializer pairs;
    pairs.addAction("Select", "bt_ok");
    pairs.addAction("joystick", "bt_lost"); // no such button: refused, the lists stay paired
    pairs.addAction("6", "bt_next");
    EXPECT_EQ(pairs.gamepadButtonsCodes(), (std::vector<int>{9, 7}));
    EXPECT_EQ(pairs.moduleButtonsName(), (std::vector<std::string>{"bt_ok", "bt_next"}));
}

TEST_F(GamepadInput, GamepadControllersComeAndGoWithTheObject) {
    Defaults::USE_GAMEPAD_INPUT = true;
    // The press listener is added before the gamepad controllers, so finding it on them shows that
    // a new controller is hooked for the types already listened for.
    const auto vo = adopt({InputEvent::PRESSED});
    vo->addGamepadInput(3);
    vo->addGamepadInput(4);
    ASSERT_EQ(vo->inputControllers().size(), 3u);
    EXPECT_TRUE(vo->inputControllers()[1]->hasEventListener(InputEvent::PRESSED));
    vo->removeGamepadInput();
    ASSERT_EQ(vo->inputControllers().size(), 1u);
    // Only the gamepad controllers are taken away; the mouse controller the object began with
    // stays in first place.
    EXPECT_EQ(vo->inputControllers()[0]->inputDevice(), "mouse");
}

TEST_F(GamepadInput, RemovedFromInsideTheControllersOwnInput) {
    // A module unloaded from a gamepad-driven press drops the gamepad bindings while the controller is
    // still handling that press.
    Defaults::USE_GAMEPAD_INPUT = true;
    TempFolder temp;
    // Its sockets are placed in the temporary folder, so the test does not meet those of another
    // run.
    const auto link =
        JoystickServerConnection::create(true, run_.scheduler(), {temp / "sockets", std::nullopt});
    // Weak pointers let the test watch when the controllers are destroyed without keeping them
    // alive.
    std::vector<std::weak_ptr<InputController>> pads;
    // Removes the bindings once during the press and once during the release. In the first pass
    // the release arrives after its controller has already been dropped.
    for (const auto& type : {InputEvent::PRESSED, InputEvent::RELEASED}) {
        const auto vo = adopt({});
        bool removed = false;
        // Captures a raw pointer because the object owns this listener; a shared one would make
        // the object keep itself alive.
        vo->addEventListener(type, [&removed, raw = vo.get()](runtime::Event&) {
            raw->removeGamepadInput();
            removed = true;
        });
        vo->addGamepadInput(3);
        // Index 0 is the mouse controller, so the one just added is at 1.
        pads.push_back(vo->inputControllers()[1]);
        link->joystickButtonPressed(3);
        link->joystickButtonReleased(3);
        ASSERT_TRUE(removed) << type;
        // The object has let go of the controller, but it must outlive the code of its own that is
        // still running, so its destruction waits for the end of the turn.
        EXPECT_FALSE(pads.back().expired()) << type << ": the controller finishes its input first";
    }
    // One frame closes the turn, after which nothing may hold the controllers any longer.
    run_.runFrames(1);
    for (const auto& pad : pads)
        EXPECT_TRUE(pad.expired()) << "released at the end of the turn";
    // A press starts the per-frame work for holding down. Dropping the controller in the middle of
    // a press must end that work, or the clip would go on calling a controller that no longer
    // exists.
    EXPECT_FALSE(clip->hasEventListener(runtime::DisplayEvent::ENTER_FRAME)) << "no tick left behind";
    EXPECT_FALSE(link->hasEventListener(JoystickServerConnection::GAMEPAD_KEY_PRESSED));
}

} // namespace
