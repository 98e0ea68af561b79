#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

namespace mod_0_0_0::ZoboSong {

// The mascot's song screen.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ZoboSong::Initializer";
    Initializer();
};

// Plays Zobo's song over its animated window on every visit, then goes back to the main menu: at the
// song's end, when the song is cut off, or by the back slot at any time. A tap does not stop the song.
class ModuleCode : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ZoboSong::ModuleCode";
    static inline const std::string SONG = "common/ZoboSong.mp3";

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void UILoaded();
    void openPrevious();
};

} // namespace mod_0_0_0::ZoboSong
