#pragma once

#include "reusables/ZoboLegs/Modules/IModule.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/utils/ClassRef.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zobolegs {

class WindowMenu;

// The logic classes of modules by qualified name ("mod_2_2_1::ModuleCode"), each a maker that builds
// the module from its settings object and the menu bar. A module is named by its settings class
// (ClassRegistry<ModuleInitializer>), whose MODULE_CLASS names the logic class registered here.
class ModuleClasses {
public:
    using Factory = std::function<std::shared_ptr<IModule>(std::shared_ptr<ModuleInitializer>,
                                                           std::shared_ptr<WindowMenu>)>;

    static void add(const std::string& name, Factory factory) { table()[name] = std::move(factory); }
    // T is built through T::create(settings, menu) when it has one, else with make_shared.
    template <class T> static void add(const std::string& name) {
        add(name, [](std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> menu) {
            if constexpr (requires { T::create(settings, menu); })
                return std::shared_ptr<IModule>(T::create(std::move(settings), std::move(menu)));
            else
                return std::shared_ptr<IModule>(std::make_shared<T>(std::move(settings), std::move(menu)));
        });
    }
    static void remove(std::string_view name) {
        if (auto it = table().find(name); it != table().end()) table().erase(it);
    }
    static bool contains(std::string_view name) { return table().contains(name); }
    // Raises runtime::Error naming the class when none is registered under that name.
    static std::shared_ptr<IModule> create(const ClassRef& logicClass,
                                           std::shared_ptr<ModuleInitializer> settings,
                                           std::shared_ptr<WindowMenu> menu);

private:
    static std::map<std::string, Factory, std::less<>>& table() {
        static std::map<std::string, Factory, std::less<>> classes;
        return classes;
    }
};

// Registers a module under its two names: the settings class and the logic class.
template <class Settings, class Code>
void registerModule(const std::string& settingsName, const std::string& codeName) {
    ClassRegistry<ModuleInitializer>::add<Settings>(settingsName);
    ModuleClasses::add<Code>(codeName);
}

} // namespace zobolegs
