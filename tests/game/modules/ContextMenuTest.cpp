/*
 * Drives the right-click menu on a simulated stage, from opening it to the screen its entries ask
 * the loader for. The fixture sets the global switch and registers the web page settings before it
 * initializes the menu, and each test then loads a screen whose own switch offers the menu or not.
 * Presses go through the simulated input, and the results are read from the stage, the loader and
 * the debug log. The menu and the class registry outlive a single test, so the destructor undoes
 * both.
 */
#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Modules/ContextMenu.hpp"
#include "reusables/ZoboLegs/Modules/ContextMenuPanel.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageModuleInitializer.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/input/Keys.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// Settings for the web page screen that entries of the menu ask for. They name the plain test
// module as their class, so choosing an entry can be followed through the loader without the real
// page module.
struct WebPage : WebPageModuleInitializer {
    WebPage() {
        MODULE_ID.set(1, 1, 1);
        MODULE_CLASS = ClassRef(tests::TestModule::CLASS_NAME);
        ZOBO_MC.show = false;
    }
};

class ContextMenuTest : public ModuleScene {
protected:
    ContextMenuTest() {
        configure({"WIN", CompileType::DESKTOP_WRAPPER, "NoDebug"});
        ModuleScene::switchSeparatorAsStartUpDoes();
        Defaults::SOUND_FILES_PATH = "data/sound/";
        Defaults::ENABLE_CONTEXT_MENU = true;
        // Registered under the name held by the menu itself, so that a chosen entry resolves to
        // the WebPage settings above.
        ClassRegistry<ModuleInitializer>::add<WebPage>(ContextMenu::WEB_PAGE_TEMPLATE_CLASS);
        ContextMenu::initialize();
    }
    // Registrations are shared by the whole process, so whatever a test added must go.
    // "tests::Menu" is removed here even for a test that never registered it.
    ~ContextMenuTest() override {
        ContextMenu::unload();
        ClassRegistry<ModuleInitializer>::remove(ContextMenu::WEB_PAGE_TEMPLATE_CLASS);
        ClassRegistry<ModuleInitializer>::remove("tests::Menu");
    }
    // A screen whose own switch offers the menu, or not.
    void registerMenuScreen(bool offersMenu = true) {
        // The old entry goes first, so the method can be called again in one test with another
        // switch value. The factory captures the flag by value because it runs later, when the
        // screen is loaded.
        ClassRegistry<ModuleInitializer>::remove("tests::Menu");
        ClassRegistry<ModuleInitializer>::add("tests::Menu", [offersMenu] {
            auto settings = std::make_shared<tests::Plain>();
            settings->ENABLE_CONTEXT_MENU = offersMenu;
            return std::shared_ptr<ModuleInitializer>(settings);
        });
    }
    // Looks the menu up by name on each call and gives null while it is closed, so a test can use
    // the result directly as "is it open".
    runtime::DisplayObjectContainer* shownMenu() {
        return dynamic_cast<runtime::DisplayObjectContainer*>(run_.stage().getChildByName("contextMenu"));
    }
    // The stage point in the middle of the panel's row `index`.
    runtime::Point rowCentre(int index) {
        const auto origin = ContextMenu::panel()->origin();
        return {origin.x + ContextMenuPanel::WIDTH / 2,
                origin.y + ContextMenuPanel::PADDING + ContextMenuPanel::ROW_HEIGHT * (index + 0.5)};
    }
};

TEST_F(ContextMenuTest, TheEntriesAskTheModuleOnScreenForTheirModules) {
    EXPECT_THAT(ContextMenu::entries(),
                ElementsAre("Pagina Korvalo", "ZoboTap pe Facebook", "Probleme tehnice", "About ZoboTap"));
    registerMenuScreen();
    load("tests::Menu");
    EXPECT_TRUE(ContextMenu::enabled());

    // Calling choose directly leaves out the panel and the pointer; the next test covers the way
    // through a real press.
    ContextMenu::choose("Probleme tehnice");
    auto page = std::dynamic_pointer_cast<WebPageModuleInitializer>(loader->moduleInitializer());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->BROWSER_INITIALIZER.URL_ADDRESS, ContextMenu::TECHNICAL_PROBLEMS_ADDRESS);
    settle();
    EXPECT_FALSE(ContextMenu::enabled()) << "a screen without the switch turns the menu off";

    load("tests::Menu");
    ContextMenu::choose("About ZoboTap");
    // Whether the game's own screens are registered depends on the tests run before in this process.
    const std::string about = DefaultInitializerModules::ABOUT().name();
    const auto asked = loader->moduleInitializer();
    // Either outcome proves the request: the loader holds settings of that class, or the debug log
    // has the class name in quotes. The null check on asked must come first.
    EXPECT_TRUE((asked && asked->ownClass.name() == about) || debug.any("\"" + about + "\""))
        << "asked for the about screen";
}

TEST_F(ContextMenuTest, ARightPressShowsTheEntriesOnTheStageAndAPressOnOneRunsIt) {
    registerMenuScreen();
    load("tests::Menu");
    run_.input().secondaryDown(300, 200);
    auto* menu = shownMenu();
    ASSERT_TRUE(menu);
    // Later children are drawn above earlier ones, so the last index is the top of the stage.
    EXPECT_EQ(run_.stage().getChildAt(run_.stage().numChildren() - 1), menu) << "drawn over the screen";
    EXPECT_EQ(ContextMenu::panel()->origin(), (runtime::Point{300, 200}));
    auto* panel = dynamic_cast<runtime::DisplayObjectContainer*>(menu->getChildByName("contextMenuPanel"));
    ASSERT_TRUE(panel);
    std::vector<std::string> shown;
    for (const auto& entry : ContextMenu::entries()) {
        auto* row = dynamic_cast<runtime::DisplayObjectContainer*>(panel->getChildByName(entry));
        ASSERT_TRUE(row) << entry;
        // The label's position among the row's children is not assumed, so each child is tried. A
        // row with two text fields would push two texts and fail the comparison with the entries
        // below.
        for (int i = 0; i < row->numChildren(); ++i)
            if (auto* label = dynamic_cast<runtime::TextField*>(row->getChildAt(i))) {
                shown.push_back(label->text());
                EXPECT_EQ(label->font(), "Andika");
            }
    }
    EXPECT_EQ(shown, ContextMenu::entries());

    // Computed before the tap, because the tap closes the menu whose panel gives the position.
    const auto pagina = rowCentre(0);
    tap(pagina.x, pagina.y);
    EXPECT_FALSE(shownMenu()) << "a chosen entry closes the menu";
    auto page = std::dynamic_pointer_cast<WebPageModuleInitializer>(loader->moduleInitializer());
    ASSERT_TRUE(page) << "the first row asked for the web page";
    EXPECT_EQ(page->BROWSER_INITIALIZER.URL_ADDRESS, ContextMenu::MAKER_PAGE_ADDRESS);
}

TEST_F(ContextMenuTest, APressBesideThePanelOrEscapeOnlyClosesIt) {
    registerMenuScreen();
    auto& screen = load("tests::Menu");
    // Counted after the screen is loaded, so an unchanged count at the end shows that neither way
    // of closing built another one.
    const auto screensBefore = constructed.size();
    int pressesBelow = 0;
    screen.graphics()->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                                        [&](runtime::Event&) { ++pressesBelow; });

    // Near the corner the panel is kept whole on the stage.
    run_.input().secondaryDown(790, 590);
    ASSERT_TRUE(shownMenu());
    const auto origin = ContextMenu::panel()->origin();
    // The stage is 800 by 600, and a panel starting at the press point (790, 590) would have only
    // 10 left on each side. The height is four rows plus padding above and below, so this sum must
    // follow the number of entries.
    EXPECT_LE(origin.x + ContextMenuPanel::WIDTH, 800);
    EXPECT_LE(origin.y + 2 * ContextMenuPanel::PADDING + 4 * ContextMenuPanel::ROW_HEIGHT, 600);

    tap(100, 100);
    EXPECT_FALSE(shownMenu());
    EXPECT_EQ(pressesBelow, 0) << "the closing press does not reach the screen";

    run_.input().secondaryDown(100, 100);
    ASSERT_TRUE(shownMenu());
    run_.input().keyDown(runtime::Keys::ESCAPE);
    EXPECT_FALSE(shownMenu());
    settle();
    EXPECT_EQ(constructed.size(), screensBefore) << "no other screen was asked for";
    EXPECT_EQ(&current(), &screen);
}

TEST_F(ContextMenuTest, ARightPressOpensNothingWhileASwitchIsOff) {
    struct Case {
        const char* what;
        std::string compileType;
        bool globalSwitch;
        bool screenSwitch;
    };
    // Each case turns off exactly one of three conditions and leaves the other two on, so a menu
    // that opens points to the one being ignored.
    for (const Case& c : {Case{"global switch off", CompileType::DESKTOP_WRAPPER, false, true},
                          Case{"screen switch off", CompileType::DESKTOP_WRAPPER, true, false},
                          Case{"player build", CompileType::PLAYER, true, true}}) {
        SCOPED_TRACE(c.what);
        // The fixture has already initialized the menu with everything on. It is unloaded and set
        // up again in the constructor's order, so that initialize sees the switches of this case.
        ContextMenu::unload();
        configure({"WIN", c.compileType, "NoDebug"});
        switchSeparatorAsStartUpDoes();
        Defaults::SOUND_FILES_PATH = "data/sound/";
        Defaults::ENABLE_CONTEXT_MENU = c.globalSwitch;
        ContextMenu::initialize();
        registerMenuScreen(c.screenSwitch);
        load("tests::Menu");
        run_.input().secondaryDown(300, 200);
        EXPECT_FALSE(shownMenu());
    }
}

} // namespace
