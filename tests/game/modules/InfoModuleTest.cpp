/*
 * Plays a four-page information module and checks that page, narration, buttons and events stay in
 * step. The fixture puts the page graphics into the temporary data folder and registers the
 * settings with their module, and the tests then open it, press its page buttons and advance the
 * simulated time. Which narration plays is read from the log of sound lines, not from the module,
 * so it reflects what was really started.
 */
#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/InfoModule.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/display/MovieClip.hpp"

#include <gmock/gmock.h>

#include <filesystem>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// Four pages with the two page buttons, read by the narrations "d_eco_1.mp3" to "d_eco_4.mp3".
class PagesSettings : public ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "tests::PagesSettings";
    PagesSettings() {
        MODULE_ID.set(9, 9, 8);
        MODULE_TYPE = "InfoModule";
        MODULE_CLASS = ClassRef("tests::PagesModule");
        GAME_GRAPHICS_FILENAME = "modules/pages.anim";
        addGameButton(InfoModule::NEXT_BUTTON);
        addGameButton(InfoModule::PREV_BUTTON);
        ZOBO_MC.show = false;
    }
};

// Only the narration prefix and the required overrides are added; the paging under test is all
// InfoModule's own. Pausing and resuming do nothing here.
class PagesModule : public InfoModule {
public:
    PagesModule(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> menu)
        : InfoModule(std::move(settings), std::move(menu)) {
        _soundNamePrefix = "d_eco_";
    }
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}
};

class InfoModuleTest : public ModuleScene {
protected:
    InfoModuleTest() {
        // The file must be in place before a test opens the module. copy_file fails if the target
        // already exists, so this relies on a fresh temporary folder.
        std::filesystem::copy_file(
            std::filesystem::path(TIKOLO_FIXTURES_DIR) / "game" / "modules" / "pages.anim",
            std::filesystem::path(temp.path()) / "data" / "graphics" / "modules" / "pages.anim");
        registerModule<PagesSettings, PagesModule>(PagesSettings::CLASS_NAME, "tests::PagesModule");
    }
    // The listeners are attached after open returns, so anything sent while the module was opening
    // is not in the events list.
    PagesModule& openPages() {
        auto& pages = dynamic_cast<PagesModule&>(open(PagesSettings::CLASS_NAME));
        for (const auto& type :
             {InfoModule::NEXT_INFO, InfoModule::PREV_INFO, InfoModule::INFO_SOUND_SEQUENCE_FINISHED})
            pages.addEventListener(type, [this](runtime::Event& event) { events.push_back(event.type()); });
        return pages;
    }
    // Sends the pressed event straight to the button, without a pointer and without asking whether
    // the button is enabled. A name that matches no button does nothing, and the test only notices
    // by the missing effect.
    void press(const std::string& name) {
        for (const auto& button : module().gameButtons())
            if (button->name() == name) {
                InputEvent pressed(ButtonEvents::PRESSED);
                button->dispatchEvent(pressed);
            }
    }
    // A button that isn't found also gives false, so an expectation of "disabled" alone does not
    // prove that the button exists.
    bool enabled(const std::string& name) {
        for (const auto& button : module().gameButtons())
            if (button->name() == name) return button->enabled();
        return false;
    }
    zobolegs::Module& module() { return dynamic_cast<zobolegs::Module&>(*loader->moduleEngine()); }
    int page() { return module().graphics()->currentFrame(); }
    // Searches from the newest line back for a start on the main channel and keeps what follows
    // the last slash, so a line ending in "/d_eco_2.mp3" gives "d_eco_2.mp3". Without any such
    // line the result is empty.
    std::string lastNarration() {
        for (auto it = sounds.lines.rbegin(); it != sounds.lines.rend(); ++it)
            if (it->find(" start mainAudioChannel ") != std::string::npos)
                return it->substr(it->rfind('/') + 1);
        return {};
    }

    std::vector<std::string> events;
};

TEST_F(InfoModuleTest, NextAndPreviousMoveThePageAndItsNarrationTogether) {
    auto& pages = openPages();
    EXPECT_THAT(pages.narrationFiles(),
                ElementsAre("d_eco_1.mp3", "d_eco_2.mp3", "d_eco_3.mp3", "d_eco_4.mp3"))
        << "the last frame is no page";
    EXPECT_FALSE(enabled(InfoModule::PREV_BUTTON));
    // Nothing is pressed here: the module turns to page 2 by itself as time passes. ASSERT is used
    // because the steps below count from that page.
    run_.advance(5000);
    ASSERT_EQ(page(), 2);
    ASSERT_EQ(lastNarration(), "d_eco_2.mp3");

    press(InfoModule::NEXT_BUTTON);
    settle();
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(lastNarration(), "d_eco_3.mp3");
    EXPECT_EQ(pages.soundSequence()->currentSoundPosition(), 100) << "narration 3 from its start";
    // The list was not cleared after the automatic turn from page 1 to 2, so exactly two entries
    // also show that this turn sent neither event.
    EXPECT_THAT(events, ElementsAre(InfoModule::NEXT_INFO, InfoModule::NEXT_INFO))
        << "at once and once the new page is built";

    events.clear();
    press(InfoModule::PREV_BUTTON);
    settle();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(lastNarration(), "d_eco_2.mp3");
    EXPECT_THAT(events, ElementsAre(InfoModule::PREV_INFO, InfoModule::PREV_INFO));
    press(InfoModule::PREV_BUTTON);
    settle();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(lastNarration(), "d_eco_1.mp3");
    EXPECT_FALSE(enabled(InfoModule::PREV_BUTTON));
    EXPECT_TRUE(enabled(InfoModule::NEXT_BUTTON));
}

TEST_F(InfoModuleTest, OnTheLastPageNextOnlyDisablesItselfAndTheNarrationGoesOn) {
    auto& pages = openPages();
    // Three presses lead from page 1 to page 4. Each must settle before the next, so that the new
    // page is built.
    for (int i = 0; i < 3; ++i) {
        press(InfoModule::NEXT_BUTTON);
        settle();
    }
    ASSERT_EQ(page(), 4);
    EXPECT_TRUE(enabled(InfoModule::NEXT_BUTTON)) << "enabled on arrival";
    EXPECT_EQ(lastNarration(), "d_eco_4.mp3");
    // Any stop or start of a sound would add a line, so an equal count after the press shows the
    // narration was left alone.
    const auto lines = sounds.lines.size();

    press(InfoModule::NEXT_BUTTON);
    settle();
    EXPECT_EQ(page(), 4);
    EXPECT_FALSE(enabled(InfoModule::NEXT_BUTTON));
    EXPECT_EQ(sounds.lines.size(), lines) << "the last narration is not touched";
    EXPECT_TRUE(pages.soundSequence()->isPlaying());

    // Long enough for the last narration to end. The finish is reported exactly once, and the page
    // does not wrap round to the first.
    run_.advance(10000);
    EXPECT_EQ(std::count(events.begin(), events.end(), InfoModule::INFO_SOUND_SEQUENCE_FINISHED), 1);
    EXPECT_EQ(page(), 4);
}

} // namespace
