#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/SectionModule.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/WebKit.hpp"
#include "reusables/ZoboLegs/utils/EachLocalSecond.hpp"
#include "runtime/services/NativeApp.hpp"

#include <memory>
#include <string>

namespace zobolegs {
class AudioObject;
}

namespace mod_0_0_0 {

// The main menu's settings.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::Initializer";
    Initializer();
};

// The main menu: nine activity buttons and the song button, the about and exit slots, a live clock of
// the local time with its ticking, the day or night scenery and the score as sun rays or stars.
class ModuleCode : public zobolegs::MainModule {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ModuleCode";
    static inline const std::string TICKING_SOUND = "d2_zc.mp3";
    static inline const std::string CLOCK_CHANNEL = "ceasAudioChannel";
    static inline const std::string EXIT_SCREEN = "mod_0_0_0::ExitModule::Initializer";

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);

    zobolegs::InitializerClass generalHelpModuleInitializer() const override;
    zobolegs::InitializerClass aboutModuleInitializer() const override;
    void unload() override;
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    // The settings class an activity button opens; empty for a name that is no activity button.
    static std::string activityOf(const std::string& buttonName);

    const std::shared_ptr<zobolegs::AudioObject>& soundCeas() const { return _soundCeas; }

    // Handlers no control of this build is bound to.
    void openFacebookWindow();
    void openWallpapersWindow();
    void openBoardsModule();

private:
    void graphicsAddedToStage();
    void UILoaded();
    void updateCeas();
    void applyScenery(const runtime::LocalDateTime& now);
    void openGameModule(runtime::Event& event);
    void openZoboSong();
    void loadExitModule();
    void tickAgain();
    void testInternetAccess();
    void destroyWebKit();

    std::shared_ptr<zobolegs::AudioObject> _soundCeas;
    // The clock's hands move once a second.
    zobolegs::EachLocalSecond clockTicks_;
    // Windows builds test the internet access once each time the menu shows.
    std::shared_ptr<zobolegs::WebKit> _webKit;
};

} // namespace mod_0_0_0
