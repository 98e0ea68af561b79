/*
 * Finds the maker registered under a logic class's name and passes it the settings and the menu
 * bar.
 */
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"

#include "runtime/core/Error.hpp"

namespace zobolegs {

std::shared_ptr<IModule> ModuleClasses::create(const ClassRef& logicClass,
                                               std::shared_ptr<ModuleInitializer> settings,
                                               std::shared_ptr<WindowMenu> menu) {
    const auto it = table().find(logicClass.name());
    // An empty maker counts as unregistered: calling it would raise std::bad_function_call, which
    // names no class.
    if (it == table().end() || !it->second)
        throw runtime::Error("ModuleClasses.create() : no module class is registered under the name \"" +
                             logicClass.name() + "\".");
    return it->second(std::move(settings), std::move(menu));
}

} // namespace zobolegs
