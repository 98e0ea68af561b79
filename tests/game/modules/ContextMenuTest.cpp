#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Modules/ContextMenu.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageModuleInitializer.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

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
        ClassRegistry<ModuleInitializer>::add<WebPage>(ContextMenu::WEB_PAGE_TEMPLATE_CLASS);
        ContextMenu::initialize();
    }
    ~ContextMenuTest() override {
        ClassRegistry<ModuleInitializer>::remove(ContextMenu::WEB_PAGE_TEMPLATE_CLASS);
    }
};

TEST_F(ContextMenuTest, TheEntriesAskTheModuleOnScreenForTheirModules) {
    EXPECT_THAT(ContextMenu::entries(),
                ElementsAre("Pagina Korvalo", "ZoboTap pe Facebook", "Probleme tehnice", "About ZoboTap"));
    ClassRegistry<ModuleInitializer>::add("tests::Menu", [] {
        auto settings = std::make_shared<tests::Plain>();
        settings->ENABLE_CONTEXT_MENU = true;
        return std::shared_ptr<ModuleInitializer>(settings);
    });
    load("tests::Menu");
    EXPECT_TRUE(ContextMenu::enabled());

    ContextMenu::choose("Probleme tehnice");
    auto page = std::dynamic_pointer_cast<WebPageModuleInitializer>(loader->moduleInitializer());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->BROWSER_INITIALIZER.URL_ADDRESS, ContextMenu::TECHNICAL_PROBLEMS_ADDRESS);
    settle();
    EXPECT_FALSE(ContextMenu::enabled()) << "a screen without the switch turns the menu off";

    load("tests::Menu");
    ContextMenu::choose("About ZoboTap");
    EXPECT_TRUE(debug.any("\"" + DefaultInitializerModules::ABOUT().name() + "\""))
        << "asked for the about screen";
    ClassRegistry<ModuleInitializer>::remove("tests::Menu");
}

} // namespace
