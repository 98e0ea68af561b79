#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"

#include <set>
#include <string>

namespace zobolegs {

// A screen that speaks its task only the first time a module of its logic class is built in a run.
class SectionModule : public Module {
public:
    // The run's memory is keyed by the logic class the settings name (MODULE_CLASS).
    SectionModule(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu);

    static std::set<std::string>& visitedSections();
};

// What the main menu answers about the general help module.
class IGeneralHelpModule {
public:
    virtual ~IGeneralHelpModule() = default;
    virtual InitializerClass generalHelpModuleInitializer() const = 0;
};

// A section module that is a main menu: help and about load whole modules, and it remembers itself as
// the last main menu visited.
class MainModule : public SectionModule, public IGeneralHelpModule {
public:
    static inline const std::string GENERAL_HELP_ERROR =
        "get generalHelpModuleInitializer() error : metoda abstracta care trebuie redefinita in clasa care "
        "extinde MainModule.";
    static inline const std::string ABOUT_ERROR =
        "get aboutModuleInitializer() error : metoda abstracta care trebuie redefinita in clasa care extinde "
        "MainModule.";

    MainModule(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu);

    static InitializerClass& lastVisitedMainInitializer();

    InitializerClass generalHelpModuleInitializer() const override;
    virtual InitializerClass aboutModuleInitializer() const;

protected:
    void openHelpWindow() override;

private:
    void loadAboutModule();
};

} // namespace zobolegs
