/*
 * Builds the Android exit screen from the shared one, with its own graphics file and cancel
 * leading to the main menu last visited.
 */
#include "specialized/mod_0_0_0/ExitModule/android/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"

namespace mod_0_0_0::ExitModule::android {

Initializer::Initializer() {
    fillExitSettings(*this, ModuleCode::CLASS_NAME, "common/OSSpecific/exitWindow.anim");
    PREV_MODULE_INITIALIZER_CLASS = lastMainMenu();
}

// The three flags follow the field order of ExitVariant; the last one has MoreApps built.
ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : ExitScreen(std::move(settings), std::move(menu),
                 ExitVariant{zobolegs::ButtonEvents::PRESSED, false, true, true}) {}

} // namespace mod_0_0_0::ExitModule::android
