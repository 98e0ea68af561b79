/*
 * Drives a help window against a provider that answers on demand, so a test decides whether the
 * data comes before or after the presses and openings around it. The fixture builds the window on
 * the stage of the running scene, logs its show and hide events in order and presses it through
 * simulated pointer input. openHelp() has to run before the other helpers, since they read the
 * content that its file load brings. The two tests follow a first opening up to its closing press,
 * then a later opening up to the unload.
 */
#include "game/buttons/ButtonScene.hpp"

#include "reusables/ZoboLegs/Windows/HelpWindow.hpp"
#include "runtime/display/TextField.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// Answers only when told to, with the data of the exercise asked for last.
class ScriptedHelpProvider : public HelpDataProvider {
public:
    ScriptedHelpProvider() : HelpDataProvider(ModuleID{}) {}
    // Records the request and sends no event, which leaves the window waiting until the test calls
    // answer(). Of the values only their presence is kept, not their content.
    void loadHelpData(int exerciseNumber, std::optional<HelpVars> helpVars) override {
        asked.push_back(exerciseNumber);
        askedWithValues.push_back(helpVars.has_value());
    }
    // The window's handler runs inside dispatchEvent(), so a test can check the new text on the
    // line after this call.
    void answer(HelpData data) {
        HelpDataEvent event(HelpDataEvent::HELP_DATA_LOADED);
        event.helpData = std::move(data);
        dispatchEvent(event);
    }

    std::vector<int> asked;
    std::vector<bool> askedWithValues;
};

class HelpWindowTest : public ButtonScene {
protected:
    std::shared_ptr<HelpWindow> openHelp() {
        // The show and hide listeners are attached after create(), so an event sent during
        // creation would not reach the log. settle() then lets the window's file finish loading.
        auto settings = VisualObjectInitializer::create();
        settings->setContainer(
            std::static_pointer_cast<runtime::DisplayObjectContainer>(run_.stage().shared()));
        settings->setFileToLoad(Defaults::HELP_WINDOW_FILENAME);
        // Raised if the window runs the handler its owner put in the settings; the first test
        // expects that it does not.
        settings->setVisualObjectAddedListener([this](runtime::Event&) { ownersHandlerRan = true; });
        auto window = HelpWindow::create(settings, provider);
        for (const std::string* type : {&VisualObjectEvents::SHOW, &VisualObjectEvents::HIDE})
            window->addEventListener(*type, [this](runtime::Event& e) { log.push_back(e.type()); });
        settle();
        return window;
    }
    // Needs loaded content. The cast to a reference throws std::bad_cast for a child of another
    // type instead of giving null.
    runtime::TextField& helpText(HelpWindow& window) {
        return dynamic_cast<runtime::TextField&>(*window.content()->getChildByName("help_text"));
    }
    // Presses the middle of the content: bounds at x 100 with width 40 give pointer x 120. The
    // bounds are read once, before the press, so both calls use the same point even when the press
    // hides the window.
    void pressOn(HelpWindow& window) {
        const auto b = window.content()->getBounds(run_.stage());
        run_.input().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        run_.input().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    std::shared_ptr<ScriptedHelpProvider> provider = std::make_shared<ScriptedHelpProvider>();
    bool ownersHandlerRan = false;
};

TEST_F(HelpWindowTest, ShowsTheTextSpeaksTheNarrationAndHidesOnAPress) {
    auto window = openHelp();
    EXPECT_FALSE(ownersHandlerRan);
    EXPECT_THAT(provider->asked, ElementsAre(0));
    EXPECT_THAT(provider->askedWithValues, ElementsAre(false));

    provider->answer({"Muta acele ceasului.", {kSound5s}, 22});
    EXPECT_EQ(helpText(*window).text(), "Muta acele ceasului.");
    EXPECT_DOUBLE_EQ(helpText(*window).fontSize(), 22);
    // A first opening shows itself once its data is there. The other test pins the same from the
    // far side: its log holds no show event before an answer.
    EXPECT_THAT(log, ElementsAre("showVisualObject"));
    ASSERT_TRUE(window->narration());
    EXPECT_EQ(window->narration()->channelName(), "mainAudioChannel");
    EXPECT_DOUBLE_EQ(window->narration()->volume(), 0.7);
    settle();
    EXPECT_TRUE(window->narration()->isPlaying());

    // The press makes the window drop its narration, so the test keeps its own handle to see that
    // the sound was stopped and not merely let go.
    const auto narration = window->narration();
    pressOn(*window);
    EXPECT_FALSE(narration->isPlaying());
    EXPECT_FALSE(window->narration());
    EXPECT_THAT(log, ElementsAre("showVisualObject", "hideVisualObject"));
    EXPECT_FALSE(window->outerClip()->visible());
}

TEST_F(HelpWindowTest, LaterOpeningsShowTheOldTextUntilTheNewDataArrives) {
    auto window = openHelp();
    // A press before any data only hides the window.
    pressOn(*window);
    EXPECT_THAT(log, ElementsAre("hideVisualObject"));
    EXPECT_FALSE(window->narration());

    // The size in this answer is not a number, yet the field must keep a real one: the later
    // comparison with sizeBefore would fail on NaN.
    provider->answer({"Primul exercitiu.", {}, std::numeric_limits<double>::quiet_NaN()});
    const double sizeBefore = helpText(*window).fontSize();
    pressOn(*window);
    log.clear();

    // Unlike the first opening, this one shows the window before the provider answers, with the
    // old text and size still in place.
    window->showHelpWindow(2, HelpVars{{{"7"}, {}}});
    EXPECT_THAT(provider->asked, ElementsAre(0, 2));
    EXPECT_THAT(provider->askedWithValues, ElementsAre(false, true));
    EXPECT_THAT(log, ElementsAre("showVisualObject"));
    EXPECT_TRUE(window->outerClip()->visible());
    EXPECT_EQ(helpText(*window).text(), "Primul exercitiu.");
    EXPECT_DOUBLE_EQ(helpText(*window).fontSize(), sizeBefore);

    provider->answer({"Al doilea: ora 7.", {kSound8s}, 16});
    EXPECT_EQ(helpText(*window).text(), "Al doilea: ora 7.");

    // Unloading takes the narration and the listening with it.
    const auto narration = window->narration();
    window->unload();
    // The fixture keeps the provider alive after the unload, so a listener left on it would still
    // be called by later answers.
    EXPECT_FALSE(provider->hasEventListener(HelpDataEvent::HELP_DATA_LOADED));
    settle();
    EXPECT_FALSE(narration->isPlaying());
}

} // namespace
