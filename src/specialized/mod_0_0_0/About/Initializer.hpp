#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "runtime/display/FrameScript.hpp"

#include <array>
#include <string>

namespace mod_0_0_0::About {

// The about screen's settings.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::About::Initializer";
    Initializer();
};

// The maker's and the web brand's logos in an animated window; the logos are links. Mac builds open the
// two sites in the system browser, Windows builds in their web-page screens, other builds nothing.
class ModuleCode : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::About::ModuleCode";
    static inline const std::array<std::string, 5> LOGOS{"sigla_korvalo1", "sigla_korvalo2", "kidora4",
                                                         "korvalo4", "sigla_mare2"};
    static inline const std::string BRAND_LOGO = "kidora4";
    // The two fixed addresses of the build; nothing else is ever opened from here.
    static inline const std::string MAKER_SITE = "https://www.korvalo.example/";
    static inline const std::string BRAND_SITE = "https://www.kidora.example/";

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    // The site a logo leads to.
    static const std::string& siteOf(const std::string& logo);

private:
    void moduleUILoaded();
    void logoPressed(runtime::Event& event);
};

// The window's frame-1 script: the logos stay hidden until the opening animation "mc" says "gataLink".
class AboutWindowScript : public runtime::FrameScript {
public:
    static inline const std::string CLASS_NAME = "AboutWindowScript";
    static inline const std::string LOGOS_READY = "gataLink";
    void onFrame(runtime::MovieClip& clip, int frame) override;

private:
    bool listening_ = false;
};

} // namespace mod_0_0_0::About
