/*
 * Builds the settings classes that the module tests navigate between, and enters them with their
 * logic class and mascot maker in the framework's registries. Settings refer to each other by
 * registered name, so registerTestModules() has to run before one of them is loaded. The
 * registries and the two static test hooks are shared by the whole process, which is why
 * unregisterTestModules() undoes both.
 */
#include "game/modules/TestModules.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace tests {

using zobolegs::InitializerClass;
using zobolegs::MenuButtons;

TestModule::TestModule(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    // Runs while the object is still being constructed, so the hook can add listeners before the
    // caller receives the module.
    if (onConstructed) onConstructed(*this);
}

Plain::Plain() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(TestModule::CLASS_NAME);
    ZOBO_MC.show = false;
}

Board::Board() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(TestModule::CLASS_NAME);
    GAME_GRAPHICS_FILENAME = "modules/board.anim";
    HOME_MODULE_INITIALIZER_CLASS = InitializerClass(Plain::NAME);
    PREV_MODULE_INITIALIZER_CLASS = InitializerClass(Plain::NAME);
    // Refers to the class by name and builds nothing. Constructing a Board2 here would recurse
    // without end, because Board2 runs this constructor as its base.
    NEXT_MODULE_INITIALIZER_CLASS = InitializerClass(Board2::NAME);
    ZOBO_MC.setName("zoboMc");
    addGameButton("bt_a");
    addGameButton("bt_b", false);
    addTaskSound("common/acasa.mp3");
    // The order gives the slot numbers: HOME is slot 0, which the navigation test presses.
    addMenuButton(MenuButtons::HOME);
    addMenuButton(MenuButtons::REPLAY_TASK);
    addMenuButton(MenuButtons::HELP, false);
    addMenuButton(MenuButtons::BACK);
}

// Board's constructor has run already, so home and previous stay Plain; the empty class replaces
// Board's next and marks the last level.
Board2::Board2() {
    MODULE_ID.setIndexNivel(2);
    NEXT_MODULE_INITIALIZER_CLASS = InitializerClass();
}

OtherGame::OtherGame() {
    MODULE_ID.set(1, 2, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(TestModule::CLASS_NAME);
    ZOBO_MC.show = false;
    HOME_MODULE_INITIALIZER_CLASS = InitializerClass(Board::NAME);
    addMenuButton(MenuButtons::HOME);
}

void registerTestModules() {
    using zobolegs::ClassRegistry;
    using zobolegs::ModuleInitializer;
    ClassRegistry<ModuleInitializer>::add<Plain>(Plain::NAME);
    ClassRegistry<ModuleInitializer>::add<Board>(Board::NAME);
    ClassRegistry<ModuleInitializer>::add<Board2>(Board2::NAME);
    ClassRegistry<ModuleInitializer>::add<OtherGame>(OtherGame::NAME);
    zobolegs::ModuleClasses::add<TestModule>(TestModule::CLASS_NAME);
    zobolegs::CompanionMakers::add(
        zobolegs::FloatingToolKind::ZoboStates,
        [](ModuleInitializer& settings,
           zobolegs::CompanionMakers::Handler built) -> std::shared_ptr<zobolegs::FloatingTool> {
            // A new record for each mascot, so the handler is not written into the module's
            // settings. It is set before make(), ready for the construction.
            auto record = std::make_shared<zobolegs::FloatingToolInitializer>(settings.ZOBO_MC);
            record->floatingToolConstructedHandler = std::move(built);
            return zobolegs::VisualObject::make<TestMascot>(record);
        });
}

void unregisterTestModules() {
    using zobolegs::ClassRegistry;
    using zobolegs::ModuleInitializer;
    for (const auto* name : {&Plain::NAME, &Board::NAME, &Board2::NAME, &OtherGame::NAME})
        ClassRegistry<ModuleInitializer>::remove(*name);
    zobolegs::ModuleClasses::remove(TestModule::CLASS_NAME);
    zobolegs::CompanionMakers::remove(zobolegs::FloatingToolKind::ZoboStates);
    // A hook may capture locals of the test that set it, so it must not survive into the next one.
    TestModule::onConstructed = nullptr;
    TestMascot::log.clear();
}

} // namespace tests
