#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <memory>
#include <string>

namespace moreApps {
class MoreApps;
}

namespace mod_0_0_0::ExitModule {

// How one exit screen differs from the others.
struct ExitVariant {
    // The button event the three buttons answer.
    std::string buttonEvent;
    bool sayGoodbye = true;
    bool hideMenuBarOnFarewell = false;
    bool buildMoreApps = false;
};

// The settings every exit screen shares: the question, its two answers, no mascot.
void fillExitSettings(zobolegs::ModuleInitializer& settings, const std::string& moduleClass,
                      const std::string& graphicsFile);
// The main menu last visited, else the standard one.
zobolegs::InitializerClass lastMainMenu();

// Asks whether to leave the game: no goes back, yes turns to the farewell page, whose button closes the
// game once the score is safely on disk. Each answer acts once: on the farewell page the question's
// buttons are gone.
class ExitScreen : public zobolegs::Module {
public:
    static inline const std::string CANCEL = "cancelButton";
    static inline const std::string CONFIRM = "confirmButton";
    static inline const std::string EXIT = "exitButton";
    static inline const std::string QUESTION = "common/mesaj_iesire.mp3";
    static inline const std::string GOODBYE = "common/mesaj_despartire.mp3";

    ExitScreen(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu, ExitVariant variant);
    void unload() override;
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    bool onFarewellPage() const { return farewell_; }

protected:
    // Ends the program with exit status 0.
    virtual void quit();

private:
    void moduleUILoaded();
    void answered(runtime::Event& event);
    void farewellPageBuilt();
    void exitPressed();

    ExitVariant variant_;
    bool farewell_ = false;
    std::shared_ptr<moreApps::MoreApps> moreApps_;
};

// The exit screen the main menu opens.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ExitModule::Initializer";
    Initializer();
};

class ModuleCode : public ExitScreen {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ExitModule::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
};

} // namespace mod_0_0_0::ExitModule
