#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"

namespace mod_0_0_0::Wallpapers {

// Four pictures to choose from; the chosen one becomes the computer's desktop wallpaper.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::Wallpapers::Initializer";
    Initializer();
};

// The chosen picture is shown over the whole window, fitted to the screen keeping its proportions; the
// window is captured into the wallpaper file in the game's own folder, the desktop is asked to show it,
// and only then does Zobo say it is done. A desktop that cannot take it is told in a message.
class ModuleCode : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::Wallpapers::ModuleCode";
    static inline const std::string WALLPAPER_FILE = "wallpaper_zobotap.bmp";
    static inline const std::string NOT_SET_MESSAGE = "Poza nu a putut fi pusă pe ecranul calculatorului: "
                                                      "acest calculator nu ne lasă să-i schimbăm fundalul.";
    static constexpr double STAGE_WIDTH = 800, STAGE_HEIGHT = 600;

    struct Placement {
        double x, y, width, height;
    };
    // The picture covering the stage so that, stretched to a screen of that width and height as the
    // stage is, it keeps its own proportions; centred, the overflow cut at the edges.
    static Placement fitted(double pictureWidth, double pictureHeight, double screenWidth,
                            double screenHeight);
    // The wallpaper file: in the user's data folder, beside the game's progress.
    static std::string wallpaperPath();

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override;
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    const std::string& selectedWallpaper() const { return _selectedWallpaper; }
    const std::shared_ptr<zobolegs::VisualObject>& wallpaperImage() const { return _wallpaperImage; }

private:
    void graphicsAdded() {}
    void uiLoaded();
    void instructionStarted();
    void pictureClicked(runtime::Event& event);
    void cancelClicked();
    void okClicked();
    void pictureOnScreen();
    void confirmationEnded();
    void removePicture();

    std::string _selectedWallpaper;
    std::shared_ptr<zobolegs::VisualObject> _wallpaperImage;
};

} // namespace mod_0_0_0::Wallpapers
