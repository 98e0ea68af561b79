/*
 * Fills a caller's settings object in place with the values the free-practice clocks share; the
 * level ends up as the third number of MODULE_ID, so level 2 gives 1, 1, 2.
 */
#include "specialized/freePractice/PracticeSettings.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace freepractice {

using zobolegs::MenuButtons;

void practiceSettings(zobolegs::ModuleInitializer& settings, int level, const std::string& moduleClass,
                      const std::string& taskSound) {
    settings.MODULE_ID.set(1, 1, level);
    settings.MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    // The logic class is named by a string, so this code needs no header of it.
    settings.MODULE_CLASS = zobolegs::ClassRef(moduleClass);
    settings.HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    // The doubled backslash is a single one in the stored name.
    settings.GAME_GRAPHICS_FILENAME = "mod_1_1_1\\mod_1_1_1.anim";
    settings.addMenuButton(MenuButtons::FAKE_BUTTON);
    settings.addMenuButton(MenuButtons::FAKE_BUTTON);
    settings.addMenuButton(MenuButtons::HOME);
    settings.addMenuButton(MenuButtons::REPLAY_TASK);
    settings.addTaskSound(taskSound);
    settings.ZOBO_MC.location = runtime::Point{700, 370};
    settings.ZOBO_MC.scale = 0.9;
    settings.SHOW_ANSWER_ENABLED = true;
}

} // namespace freepractice
