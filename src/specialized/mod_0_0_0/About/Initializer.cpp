/*
 * Sets up the about screen and turns its logos into links. The module registers the window's frame
 * script, which hides the logos until the opening animation reports its end, and once the buttons
 * are loaded it listens for a press on each logo it finds. A press is resolved by the logo's name
 * to the brand's or the maker's site, and the build's target system decides how that site is
 * opened.
 */
#include "specialized/mod_0_0_0/About/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/services/web/WebServices.hpp"

namespace mod_0_0_0::About {

using zobolegs::Defaults;
using zobolegs::OperatingSystem;

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    PREV_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "common/aboutWindow.anim";
    addMenuButton(zobolegs::MenuButtons::BACK);
    // The same names are looked up again by moduleUILoaded and by the frame script, so LOGOS has
    // to match the instance names in the window.
    for (const auto& logo : ModuleCode::LOGOS)
        addGameButton(logo);
    ZOBO_MC.show = false;
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    // Before the window's file arrives (never inside the call that asked for it).
    runtime::Runtime::current().frameScripts().add<AboutWindowScript>(AboutWindowScript::CLASS_NAME);
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::moduleUILoaded);
}

// Only "kidora4" leads to the brand's site. The other four logos, and an empty or unknown name,
// fall through to the maker's.
const std::string& ModuleCode::siteOf(const std::string& logo) {
    return logo == BRAND_LOGO ? BRAND_SITE : MAKER_SITE;
}

void ModuleCode::moduleUILoaded() {
    for (const auto& logo : LOGOS)
        if (const auto button = getButtonByName(logo))
            listen(*button, zobolegs::ButtonEvents::PRESSED, &ModuleCode::logoPressed);
    // No task to wait for: the back slot works at once.
    resumeActivity();
}

void ModuleCode::logoPressed(runtime::Event& event) {
    // A target that is not a VisualObject casts to null and leaves the name empty, which counts as
    // a maker's logo below.
    const auto* button = dynamic_cast<const zobolegs::VisualObject*>(event.target());
    const std::string logo = button ? button->name() : "";
    if (Defaults::TARGET_OS == OperatingSystem::MAC) {
        // The system's own opener, given the address as one argument: no shell sees it.
        if (!runtime::Runtime::current().web().openInSystemBrowser(siteOf(logo)))
            runtime::debugLog("About: no browser could be started for " + siteOf(logo));
    } else if (Defaults::TARGET_OS == OperatingSystem::WINDOWS) {
        // The same split by name as in siteOf, but it picks a screen instead of an address, so a
        // change to the brand logos must suit both.
        loadModule(logo == BRAND_LOGO ? zobolegs::DefaultInitializerModules::KIDORA_WEBPAGE()
                                      : zobolegs::DefaultInitializerModules::KORVALO_WEBPAGE());
    }
}

void AboutWindowScript::onFrame(runtime::MovieClip& clip, int frame) {
    // Should frame 1 run again, the flag prevents a second listener and keeps logos that are
    // already shown from being hidden again.
    if (frame != 1 || listening_) return;
    auto* opening = clip.getChildByName("mc");
    for (const auto& logo : ModuleCode::LOGOS)
        if (auto* object = clip.getChildByName(logo)) object->setVisible(false);
    // Without "mc" the flag stays false, so a later run of frame 1 tries again.
    if (!opening) return;
    listening_ = true;
    // The animation clip is the window's child and says it once, when it stops on its last frame.
    opening->addEventListener(LOGOS_READY, [](runtime::Event& event) {
        // The window is found through the animation at the time of the event. The listener
        // captures nothing, so it holds no pointer to the script or the clip that could outlive
        // them.
        auto* animation = dynamic_cast<runtime::DisplayObject*>(event.currentTarget());
        auto* window = animation ? animation->parent() : nullptr;
        if (!window) return;
        for (const auto& logo : ModuleCode::LOGOS)
            if (auto* object = window->getChildByName(logo)) object->setVisible(true);
    });
}

} // namespace mod_0_0_0::About
