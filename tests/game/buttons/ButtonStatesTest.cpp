/*
 * Drives a single button, or a small group, with simulated pointer input and time, and checks
 * which events it sends, which frame and glow its states clip carries, and what its rollover sound
 * and countdown do. A test usually makes the button, calls settle() so that pending loads finish
 * and the countdown arrives, then moves the pointer and reads log, which record() fills in the
 * order of sending. Values in Defaults are changed before the button is made. Where a load is
 * meant to fail, the debug sink is swapped for one that collects lines and put back afterwards.
 */
#include "game/buttons/ButtonScene.hpp"

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectStyle.hpp"
#include "runtime/display/Shape.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class ButtonStatesTest : public ButtonScene {};

// The variant's type is tested first because std::get throws on a filter of another kind. Equality
// covers the whole filter, so a glow with other settings, such as the rollover glow beside the
// clicked one, does not count.
bool hasGlow(const runtime::DisplayObject& clip, const runtime::GlowFilter& glow) {
    return std::ranges::any_of(clip.filters(), [&](const runtime::Filter& f) {
        return std::holds_alternative<runtime::GlowFilter>(f) && std::get<runtime::GlowFilter>(f) == glow;
    });
}

TEST_F(ButtonStatesTest, BecomesReadyOnlyOnceItsCountdownGraphicIsOnTheStage) {
    auto settings = VisualObjectInitializer::create(buttonClip("bt"));
    // This event is caught through the settings, as record() below does not list it; it is in the
    // log before settle() has run.
    settings->setVisualObjectAddedListener([this](runtime::Event& e) { log.push_back(e.type()); });
    auto button = Button::create(settings);
    record(*button, {VisualObjectEvents::ENABLED, ButtonEvents::TRIGGER_ENABLED,
                     ButtonEvents::TRIGGER_ADDED_TO_STAGE, ButtonEvents::BUTTON_ROLL_OVER});

    // Before its countdown has arrived the button takes no input.
    pointerTo(340, 340);
    EXPECT_FALSE(button->enabled());
    // BUTTON_ROLL_OVER is being recorded, so its absence here shows that the pointer over the
    // button was ignored.
    EXPECT_THAT(log, ElementsAre("outputObjectAdded"));

    // The pointer leaves before the countdown arrives, so the log below holds the readiness events
    // without a roll-over mixed in.
    pointerAway();
    settle();
    EXPECT_THAT(log, ElementsAre("outputObjectAdded", "buttonTriggerEnabled", "enabled",
                                 "buttonTriggerAddedToStage"));
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(button->visualObject()->buttonMode() && button->visualObject()->useHandCursor());
    ASSERT_TRUE(button->trigger());
    EXPECT_FALSE(button->trigger()->content()->visible());
}

TEST_F(ButtonStatesTest, WithoutCountdownsTheButtonIsReadyAtOnce) {
    // With the default off there is no countdown to wait for, so the button is enabled without a
    // call to settle().
    Defaults::BUTTON_TRIGGER_ENABLED = false;
    auto button = makeButton();
    EXPECT_TRUE(button->enabled());
    EXPECT_FALSE(button->trigger());
}

TEST_F(ButtonStatesTest, ACountdownGraphicThatFailsToLoadLeavesTheButtonWithoutOne) {
    Defaults::BUTTON_TRIGGER_FILENAME = "common/missing.anim";
    std::vector<std::string> debug;
    // The sink writes to a local vector by reference, so the previous sink must be back in place
    // before the test ends.
    const auto previous = runtime::setDebugSink([&](std::string_view line) { debug.emplace_back(line); });
    auto button = makeButton();
    record(*button, {VisualObjectEvents::ENABLED, ButtonEvents::TRIGGER_ADDED_TO_STAGE});
    settle();
    runtime::setDebugSink(previous);
    // The added-to-stage event is sent even though the graphic failed to load, so a listener must
    // not take it as proof that trigger() is non-null.
    EXPECT_THAT(log, ElementsAre("enabled", "buttonTriggerAddedToStage"));
    EXPECT_THAT(debug, ::testing::Contains(Button::TRIGGER_LOAD_ERROR_LINE));
    EXPECT_FALSE(button->trigger());
    int clicks = 0;
    button->addEventListener(InputEvent::CLICK, [&](runtime::Event&) { ++clicks; });
    pointerTo(340, 340);
    // A full countdown without a sound takes 6000 ms, so 7000 ms of hovering would have shown an
    // automatic click. The tap afterwards proves that ordinary clicks still work.
    run_.advance(7000);
    EXPECT_EQ(clicks, 0);
    tap(340, 340);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonStatesTest, AButtonUnloadedByItsReadyHandlerMakesNoCountdown) {
    // Any graphics file of the build will do as the button's own; the countdown's is at hand.
    auto settings = VisualObjectInitializer::create();
    settings->setContainer(std::static_pointer_cast<runtime::DisplayObjectContainer>(run_.stage().shared()));
    settings->setFileToLoad(Defaults::BUTTON_TRIGGER_FILENAME);
    ButtonPtr button;
    // The listener uses button by reference, so this relies on the added event coming after
    // create() has returned and the assignment is done.
    settings->setVisualObjectAddedListener([&](runtime::Event&) { button->unload(); });
    button = Button::create(settings);
    EXPECT_NO_THROW(settle());
    EXPECT_FALSE(button->trigger());
    // The second settle() gives a countdown that is still on its way time to turn up; the empty
    // stage then shows that neither graphic was left behind.
    settle();
    EXPECT_EQ(run_.stage().numChildren(), 0);
}

TEST_F(ButtonStatesTest, ShowsTheFrameOfEachStateAndAnnouncesIt) {
    auto button = makeButton();
    settle();
    record(*button, {ButtonEvents::BUTTON_ROLL_OVER, ButtonEvents::BUTTON_ROLL_OUT,
                     ButtonEvents::BUTTON_STATE_CHANGED});
    const auto clip = button->statesClip();
    std::vector<int> frames;
    // The frame is read inside the listener, which proves that the clip is already on the new
    // frame when the event goes out.
    button->addEventListener(ButtonEvents::BUTTON_STATE_CHANGED,
                             [&](runtime::Event&) { frames.push_back(clip->currentFrame()); });

    pointerTo(340, 340);
    run_.input().pointerDown(340, 340);
    run_.input().pointerUp(340, 340);
    pointerAway();
    // Over shows 2, down 3, up while still over 2 again, and away 1.
    EXPECT_THAT(frames, ElementsAre(2, 3, 2, 1));
    // Rolling over and out each send their own event before the state change; press and release
    // send the state change alone.
    EXPECT_THAT(log, ElementsAre("buttonRollOver", "buttonStateChanged", "buttonStateChanged",
                                 "buttonStateChanged", "buttonRollOut", "buttonStateChanged"));

    // disable and lockInput show frame 1; enable and unlockInput leave the frame alone.
    clip->gotoAndStop(2);
    button->disable();
    EXPECT_EQ(clip->currentFrame(), 1);
    // The frame is set by hand while the button is disabled, so finding 2 after enable() shows
    // that enable() did not write a frame of its own.
    clip->gotoAndStop(2);
    button->enable();
    EXPECT_EQ(clip->currentFrame(), 2);
    button->lockInput();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndStop(3);
    button->unlockInput();
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(ButtonStatesTest, OutOfButtonModeTheFramesAreLeftAlone) {
    auto button = makeButton();
    settle();
    // With button mode off, neither the roll-over, the press nor disable() moves the clip from
    // frame 1, and no state change is announced.
    button->setButtonMode(false);
    record(*button, {ButtonEvents::BUTTON_STATE_CHANGED});
    pointerTo(340, 340);
    run_.input().pointerDown(340, 340);
    button->disable();
    EXPECT_EQ(button->statesClip()->currentFrame(), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonStatesTest, PressStopsTheRolloverSoundAndRolloutOnlyWhenAsked) {
    for (const bool stopOnRollOut : {false, true}) {
        SCOPED_TRACE(stopOnRollOut);
        auto button = makeButton(stopOnRollOut ? "b2" : "b1");
        button->setRollOverSoundFileName(kSound8s);
        button->setStopSoundOnRollOut(stopOnRollOut);
        // The sound has to be loaded before its length can be read, here in milliseconds.
        settle();
        EXPECT_EQ(button->rolloverSoundLength(), 8000);
        EXPECT_EQ(button->rollOverSound()->channelName(), "buttonsAudioChannel");
        EXPECT_DOUBLE_EQ(button->rollOverSound()->volume(), 0.7);

        pointerTo(340, 340);
        EXPECT_TRUE(button->rollOverSound()->isPlaying());
        pointerAway();
        // No time passes between these steps, so a sound that is silent here was stopped by the
        // roll-out and did not run to its end.
        EXPECT_EQ(button->rollOverSound()->isPlaying(), !stopOnRollOut);

        // Rolling over again has the sound playing in both passes, which leaves the press as the
        // one thing that can silence it.
        pointerTo(340, 340);
        run_.input().pointerDown(340, 340);
        EXPECT_FALSE(button->rollOverSound()->isPlaying());
        run_.input().pointerUp(340, 340);
        pointerAway();
        button->unload();
    }
}

// A cover over the whole stage comes and goes (a spoken task's tap cover) while the pointer rests on the
// button: the button is uncovered, not rolled over, and keeps quiet; moving off and back speaks again.
TEST_F(ButtonStatesTest, AButtonUncoveredUnderARestingPointerDoesNotSpeakItsRollover) {
    auto button = makeButton();
    button->setRollOverSoundFileName(kSound5s);
    settle();
    record(*button, {zobolegs::InputEvent::SELECT});
    run_.startFrames();
    pointerTo(340, 340);
    ASSERT_EQ(startsOn("buttonsAudioChannel"), 1);
    // This outlasts the five-second sound, so a rollover spoken again later would count as a new
    // start.
    run_.advance(6000);
    for (int task = 0; task < 3; ++task) {
        auto cover = runtime::Shape::create();
        // A fill with zero alpha cannot be seen but still gives the shape an area that takes the
        // pointer from the button.
        cover->graphics().beginFill(0, 0);
        cover->graphics().drawRect(0, 0, 800, 600);
        cover->graphics().endFill();
        run_.stage().addChild(cover);
        run_.advance(200);
        run_.stage().removeChild(*cover);
        run_.advance(200);
    }
    EXPECT_EQ(startsOn("buttonsAudioChannel"), 1);
    EXPECT_EQ(log.size(), 1u);
    pointerAway();
    pointerTo(345, 345);
    EXPECT_EQ(startsOn("buttonsAudioChannel"), 2) << "a pointer that comes back is a roll-over";
    run_.stopFrames();
    button->unload();
}

TEST_F(ButtonStatesTest, OnlyTheLastClickedMemberOfAGroupGlows) {
    auto a = makeButton("a", 100, 300);
    auto b = makeButton("b", 300, 300);
    a->addToGroup("answers");
    b->addToGroup("answers");
    settle();
    const auto& glow = Defaults::GLOWS.buttonClicked;

    // The buttons are 80 wide and high, so 100 + 40 and 300 + 40 hit the middle of a and b.
    tap(140, 340);
    EXPECT_TRUE(hasGlow(*a->statesClip(), glow));
    EXPECT_FALSE(hasGlow(*b->statesClip(), glow));
    tap(340, 340);
    EXPECT_FALSE(hasGlow(*a->statesClip(), glow));
    EXPECT_TRUE(hasGlow(*b->statesClip(), glow));
    tap(340, 340);
    EXPECT_TRUE(hasGlow(*b->statesClip(), glow));
    // A repeated click on the same member must not stack a second copy of the glow, which
    // hasGlow() alone would not notice.
    EXPECT_EQ(std::ranges::count(b->statesClip()->filters(), runtime::Filter(glow)), 1);

    // Members stay listed after unload; an unloaded or destroyed member is passed over.
    const auto aClip = a->statesClip();
    a->unload();
    tap(340, 340);
    EXPECT_TRUE(aClip->filters().empty());
    a.reset();
    // Work put off to the end of the turn may still hold the button, so it is run before the tap
    // that has to pass over the destroyed member.
    run_.endOfTurn().flush();
    tap(340, 340);
    EXPECT_TRUE(hasGlow(*b->statesClip(), glow));
}

TEST_F(ButtonStatesTest, ScriptedRolloverStyleGlowsWhileThePointerIsOver) {
    auto button = makeButton();
    settle();
    button->setUseScriptedRolloverStyle(true);
    const auto& glow = Defaults::GLOWS.buttonRollover;
    pointerTo(340, 340);
    EXPECT_TRUE(hasGlow(*button->statesClip(), glow));
    pointerAway();
    EXPECT_FALSE(hasGlow(*button->statesClip(), glow));
}

TEST_F(ButtonStatesTest, TriggerSwitchWorksOnlyOnceTheCountdownHasArrived) {
    auto button = makeButton();
    record(*button, {ButtonEvents::TRIGGER_ENABLED, ButtonEvents::TRIGGER_DISABLED});
    // Before the countdown has arrived the switch is ignored: the flag stays true and, as the log
    // below shows, no disabled event is sent.
    button->setTriggerEnabled(false);
    EXPECT_TRUE(button->triggerEnabled());
    settle();
    EXPECT_THAT(log, ElementsAre("buttonTriggerEnabled"));

    button->setTriggerEnabled(false);
    EXPECT_FALSE(button->triggerEnabled());
    EXPECT_FALSE(button->trigger()->enabled());
    button->setTriggerEnabled(true);
    EXPECT_TRUE(button->trigger()->enabled());
    EXPECT_THAT(log, ElementsAre("buttonTriggerEnabled", "buttonTriggerDisabled", "buttonTriggerEnabled"));
}

TEST_F(ButtonStatesTest, ARolloverSoundThatFailsToLoadIsReported) {
    std::vector<std::string> debug;
    // The sink is in place before the file name is set, so the error line is caught whenever the
    // load fails.
    const auto previous = runtime::setDebugSink([&](std::string_view line) { debug.emplace_back(line); });
    auto button = makeButton();
    button->setRollOverSoundFileName("game/buttons/missing.mp3");
    settle();
    runtime::setDebugSink(previous);
    EXPECT_THAT(debug, ::testing::Contains(Button::SOUND_LOAD_ERROR_LINE));
    // A missing sound is reported but does not keep the button from becoming ready.
    EXPECT_TRUE(button->enabled());
}

TEST_F(ButtonStatesTest, UnloadTakesTheSoundTheCountdownAndTheListenersAway) {
    auto button = makeButton();
    button->setRollOverSoundFileName(kSound8s);
    settle();
    // The clip is held from here on, because the button's own way to it may be gone after unload.
    const auto countdownClip = button->trigger()->outerClip();
    ASSERT_TRUE(countdownClip && countdownClip->stage());
    button->unload();
    EXPECT_FALSE(countdownClip->stage());
    EXPECT_FALSE(button->content());
    pointerTo(340, 340);
    EXPECT_EQ(startsOn("buttonsAudioChannel"), 0);
}

TEST(ButtonEventsVocabulary, HoldsTheTypesButtonsSendAndNoOthers) {
    for (const char* type :
         {"buttonStateChanged", "buttonTriggerStarted", "buttonTriggerStepped", "buttonTriggerComplete",
          "buttonTriggerAddedToStage", "InputEvent_CLICK", "InputEvent_PRESSED", "inputLocked",
          "OutputObjectLoaded", "outputObjectUnloaded"})
        EXPECT_TRUE(ButtonEvents::hasEvent(type)) << type;
    // The vocabulary is not a full record of what a listener can hear from a button: "enabled" is
    // refused here, though the first test receives it from one.
    for (const char* type : {"InputEvent_HOLDING_DOWN", "enabled", "disabled", "createFromLibrary",
                             "outputObjectInputLocked", "updateVolume"})
        EXPECT_FALSE(ButtonEvents::hasEvent(type)) << type;
    // The total catches a type added or dropped that neither list above names.
    EXPECT_EQ(ButtonEvents::getEventsList().size(), 32u);
}

} // namespace
