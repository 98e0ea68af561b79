/*
 * Remembers, for the whole process, which logic classes have had a section module built and which
 * main menu was built last. Both memories are function-local statics shared by all instances. A
 * main menu passes through both constructors, and its help and about requests load whatever module
 * its overrides name.
 */
#include "reusables/ZoboLegs/Modules/SpecializedModules/SectionModule.hpp"

#include "runtime/core/Error.hpp"

namespace zobolegs {

std::set<std::string>& SectionModule::visitedSections() {
    static std::set<std::string> visited;
    return visited;
}

// The first build of a class inserts its name and leaves the task setting alone; a second build
// finds the name present and switches the task off.
SectionModule::SectionModule(std::shared_ptr<ModuleInitializer> settings,
                             std::shared_ptr<WindowMenu> windowMenu)
    : Module(std::move(settings), std::move(windowMenu)) {
    // The base reads the switch only when its interface is loaded, after this constructor.
    if (!visitedSections().insert(_moduleInitializer->MODULE_CLASS.get().name()).second)
        _moduleInitializer->PLAY_TASK_WHEN_MODULE_STARTS = false;
}

InitializerClass& MainModule::lastVisitedMainInitializer() {
    static InitializerClass last;
    return last;
}

MainModule::MainModule(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu)
    : SectionModule(std::move(settings), std::move(windowMenu)) {
    lastVisitedMainInitializer() = _moduleInitializer->ownClass;
    addEventListener(ModuleEvent::LOAD_ABOUT_MODULE, this, &MainModule::loadAboutModule);
}

// Throws only when help is requested, so a menu without this override can still be built.
InitializerClass MainModule::generalHelpModuleInitializer() const {
    throw runtime::Error(GENERAL_HELP_ERROR);
}

InitializerClass MainModule::aboutModuleInitializer() const {
    throw runtime::Error(ABOUT_ERROR);
}

void MainModule::openHelpWindow() {
    loadModule(generalHelpModuleInitializer());
}

void MainModule::loadAboutModule() {
    loadModule(aboutModuleInitializer());
}

} // namespace zobolegs
