#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

namespace mod_0_0_0::GeneralHelp {

// The general help screen's settings.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::GeneralHelp::Initializer";
    Initializer();
};

// A small book of six help pages with an index: an index button opens its page, the back slot returns
// from a page to the index and from the index to the main menu.
class ModuleCode : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::GeneralHelp::ModuleCode";
    static constexpr int PAGES = 6;

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    bool isInHelpIndexPage() const { return isInHelpIndexPage_; }
    static std::string indexButton(int page) { return "helpButton" + std::to_string(page); }

private:
    void moduleUILoaded();
    void openPrevious();
    void indexButtonPressed(runtime::Event& event);
    void indexPageBuilt();
    void initializeIndexButtons();

    bool isInHelpIndexPage_ = true;
};

} // namespace mod_0_0_0::GeneralHelp
