/*
 * Keeps the state of the desktop right-click menu and turns a chosen entry into a load request.
 * initialize fills one shared State and makes the panel, whose callbacks read that State each time
 * the menu is to open. Every module that wants the menu then registers through
 * initializeModuleMenu, and the latest one receives the requests as LOAD_MODULE events. Nothing is
 * loaded here; whoever listens to the module does that.
 */
#include "reusables/ZoboLegs/Modules/ContextMenu.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Modules/ContextMenuPanel.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageModuleInitializer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"

namespace zobolegs {

// Built at the first call, so it does not depend on the order in which other statics are
// initialised.
ContextMenu::State& ContextMenu::state() {
    static State current;
    return current;
}

bool ContextMenu::desktopBuild() {
    return Defaults::COMPILE_TYPE == CompileType::DESKTOP_WRAPPER;
}

void ContextMenu::initialize() {
    if (!desktopBuild()) return;
    state().about = DefaultInitializerModules::ABOUT();
    state().entries = {MAKER_PAGE_ENTRY, FACEBOOK_ENTRY, TECHNICAL_PROBLEMS_ENTRY, ABOUT_ENTRY};
    // Takes away the panel of an earlier initialize, so two panels never listen to the stage
    // together.
    unload();
    ContextMenuPanel::Source source;
    // The module is held weakly: once it is gone get() gives null and a right press opens nothing.
    source.offered = [] { return Defaults::ENABLE_CONTEXT_MENU && enabled() && state().current.get(); };
    source.entries = [] { return state().entries; };
    source.choose = [](const std::string& entry) { choose(entry); };
    state().panel =
        std::make_shared<ContextMenuPanel>(runtime::Runtime::current().stage(), std::move(source));
}

void ContextMenu::unload() {
    // The move empties the shared pointer first, so a second call finds no panel and does nothing.
    if (auto panel = std::move(state().panel)) panel->unload();
}

void ContextMenu::initializeModuleMenu(Module& module) {
    state().current = runtime::WeakRef<Module>(&module);
    enable();
}

void ContextMenu::enable() {
    if (desktopBuild()) state().enabled = true;
}

void ContextMenu::disable() {
    if (!desktopBuild()) return;
    state().enabled = false;
    // A menu already open is closed too, so its entries cannot be chosen after disabling.
    if (auto* panel = state().panel.get()) panel->close();
}

void ContextMenu::loadWebPage(const std::string& address) {
    if (!ClassRegistry<ModuleInitializer>::contains(WEB_PAGE_TEMPLATE_CLASS)) {
        runtime::debugLog("ContextMenu : the web-page module " + WEB_PAGE_TEMPLATE_CLASS +
                          " is not registered");
        return;
    }
    // The registry makes settings by class name; if that name yields another type the cast gives
    // null and the request is dropped silently.
    auto settings = std::dynamic_pointer_cast<WebPageModuleInitializer>(
        ClassRegistry<ModuleInitializer>::create(WEB_PAGE_TEMPLATE_CLASS));
    if (!settings) return;
    settings->ownClass = InitializerClass(WEB_PAGE_TEMPLATE_CLASS);
    settings->BROWSER_INITIALIZER.URL_ADDRESS = address;
    ModuleEvent request(ModuleEvent::LOAD_MODULE);
    request.moduleInitializerInstance = std::move(settings);
    if (auto* module = state().current.get()) module->dispatchEvent(request);
}

// Entries are matched by their exact text, so the constants serve as both label and key. Any other
// text matches no branch.
void ContextMenu::choose(const std::string& entryText) {
    if (!desktopBuild()) return;
    auto* module = state().current.get();
    if (!module) return;
    if (entryText == MAKER_PAGE_ENTRY)
        loadWebPage(MAKER_PAGE_ADDRESS);
    else if (entryText == FACEBOOK_ENTRY)
        loadWebPage(FACEBOOK_PAGE_ADDRESS);
    else if (entryText == TECHNICAL_PROBLEMS_ENTRY)
        loadWebPage(TECHNICAL_PROBLEMS_ADDRESS);
    else if (entryText == ABOUT_ENTRY) {
        // Names only the settings class, unlike the web pages, which need a ready instance to
        // carry their address.
        ModuleEvent request(ModuleEvent::LOAD_MODULE);
        request.moduleInitializerClass = state().about;
        module->dispatchEvent(request);
    }
}

} // namespace zobolegs
