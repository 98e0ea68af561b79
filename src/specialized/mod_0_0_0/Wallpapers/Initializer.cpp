/*
 * Lets the user pick one of four pictures and makes it the desktop background. A press on a
 * picture stores its name and enables bt_ok; OK loads the picture onto the stage, and once it has
 * been added, pictureOnScreen fits it, renders the stage to a BMP file and hands that file to the
 * desktop. _wallpaperImage holds the picture until a failure, the end of the spoken confirmation,
 * another OK or unload removes it.
 */
#include "specialized/mod_0_0_0/Wallpapers/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTaskEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectInitializer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/BmpFile.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/XdgFolders.hpp"
#include "runtime/services/desktop/DesktopBackground.hpp"
#include "runtime/services/web/WebServices.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

namespace mod_0_0_0::Wallpapers {
namespace {

// Each name serves as clip name, button name and image file name without its extension, so these
// must stay equal.
const std::array<std::string, 4> PICTURES = {"wallpaper_1", "wallpaper_2", "wallpaper_3", "wallpaper_4"};

} // namespace

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::SECTION;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    PREV_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "common/wallpapersWindow.anim";
    ZOBO_MC.show = false;
    // Starts disabled, as there is nothing to set until pictureClicked enables it.
    addGameButton("bt_ok", false);
    addGameButton("bt_cancel");
    for (const auto& picture : PICTURES)
        addGameButton(picture);
    addTaskSound("common/wallpaper_info.mp3");
}

// Returns the stage rectangle that covers the whole screen, keeps the picture's shape and splits
// the overhang equally between opposite edges. All four sizes must be above zero, since they end
// up in divisors.
ModuleCode::Placement ModuleCode::fitted(double pictureWidth, double pictureHeight, double screenWidth,
                                         double screenHeight) {
    // On the screen a stage point is screenWidth / 800 wide and screenHeight / 600 high: a picture of
    // ratio a keeps its shape when its stage width is a × 600 × (800 / 600) / s, s the screen's ratio.
    const double a = pictureWidth / pictureHeight, s = screenWidth / screenHeight;
    // A 1600 × 1200 picture on a 1920 × 1080 screen has a = 1.333 and s = 1.778, so the width
    // comes to 600, less than the stage's 800.
    double width = STAGE_HEIGHT * a * (STAGE_WIDTH / STAGE_HEIGHT) / s, height = STAGE_HEIGHT;
    if (width < STAGE_WIDTH) { // narrower than the screen: grow until it covers it
        // In that example the height becomes 600 × 800 / 600 = 800. It has to be scaled before
        // width is overwritten, as the factor uses the old width.
        height *= STAGE_WIDTH / width;
        width = STAGE_WIDTH;
    }
    // The example ends as x 0, y -100, width 800, height 800: 100 stage points are cut off at the
    // top and at the bottom.
    return {-(width - STAGE_WIDTH) / 2, -(height - STAGE_HEIGHT) / 2, width, height};
}

std::string ModuleCode::wallpaperPath() {
    const std::string folder = runtime::XdgFolders::dataHome() + "/" + zobolegs::Defaults::COMPANY_NAME +
                               "/" + zobolegs::Defaults::PROJECT_NAME;
    return folder + "/" + WALLPAPER_FILE;
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    addEventListener(zobolegs::ModuleEvent::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAdded);
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::uiLoaded);
}

void ModuleCode::uiLoaded() {
    using zobolegs::InputEvent;
    addGameButtonEventListener(InputEvent::CLICK, this, &ModuleCode::okClicked, "bt_ok");
    addGameButtonEventListener(InputEvent::CLICK, this, &ModuleCode::cancelClicked, "bt_cancel");
    if (const auto ok = getButtonByName("bt_ok")) ok->setRollOverSoundFileName("common/wallpaper_pune.mp3");
    if (const auto cancel = getButtonByName("bt_cancel"))
        cancel->setRollOverSoundFileName("common/inchide.mp3");
    for (const auto& picture : PICTURES) {
        addGameButtonEventListener(InputEvent::CLICK, this, &ModuleCode::pictureClicked, picture);
        if (const auto button = getButtonByName(picture)) button->setButtonMode(false);
    }
    resumeActivity();
    // The instruction pauses the screen when it starts: the buttons work while it is said all the same.
    if (moduleTask())
        listen(*moduleTask(), zobolegs::ModuleTaskEvent::MODULE_TASK_SOUND_STARTED,
               &ModuleCode::instructionStarted);
}

// Undoes the pause of the first sound only; with the listener gone, the later confirmation can
// hold the screen.
void ModuleCode::instructionStarted() {
    if (moduleTask())
        unlisten(*moduleTask(), zobolegs::ModuleTaskEvent::MODULE_TASK_SOUND_STARTED,
                 &ModuleCode::instructionStarted);
    resumeActivity();
}

void ModuleCode::pictureClicked(runtime::Event& event) {
    const auto* button = dynamic_cast<zobolegs::Button*>(event.currentTarget());
    if (!button || !button->visualObject()) return;
    if (const auto ok = getButtonByName("bt_ok")) ok->enable();
    _selectedWallpaper = button->visualObject()->name();
    // Goes through all four, so the earlier choice falls back to frame 1 while the new one gets
    // frame 2.
    for (const auto& picture : PICTURES)
        if (const auto other = getButtonByName(picture); other && other->visualObject())
            other->visualObject()->gotoAndStop(picture == _selectedWallpaper ? 2 : 1);
}

void ModuleCode::cancelClicked() {
    dispatchEvent(zobolegs::ModuleEvent::LOAD_PREV_MODULE);
}

void ModuleCode::okClicked() {
    if (_selectedWallpaper.empty()) return;
    // A picture of an earlier press that is still on its way never stays on the stage.
    removePicture();
    auto settings = std::make_shared<zobolegs::VisualObjectInitializer>();
    settings->setCustomFilePath(zobolegs::Defaults::IMAGES_FILES_PATH);
    settings->setFileToLoad("wallpapers//" + _selectedWallpaper + ".jpg");
    // The picture goes on the stage itself because the whole stage is rendered later and fitted
    // works in stage coordinates.
    settings->setContainer(std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(
        runtime::Runtime::current().stage().shared()));
    // The lambda captures this, so the picture must not outlive the module; unload removes it
    // first.
    settings->setVisualObjectAddedListener([this](runtime::Event&) { pictureOnScreen(); });
    _wallpaperImage = zobolegs::VisualObject::create(settings);
}

void ModuleCode::pictureOnScreen() {
    const auto clip = _wallpaperImage ? _wallpaperImage->content() : nullptr;
    if (!clip) return;
    const auto& native = runtime::Runtime::current().native();
    // Measured in the clip's own coordinates, so a scale already set on it does not distort the
    // divisions below.
    const auto bounds = clip->getBounds(*clip);
    const auto place = fitted(bounds.width, bounds.height, native.screenWidth(), native.screenHeight());
    clip->setScaleX(place.width / bounds.width);
    clip->setScaleY(place.height / bounds.height);
    clip->setX(place.x);
    clip->setY(place.y);

    std::string why;
    bool set = false;
    const std::string path = wallpaperPath();
    // A standard exception from creating the folder, rendering or writing leaves set false and its
    // text in why, so it takes the same path as a refusal by the desktop.
    try {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        runtime::CairoCompositor compositor;
        // Drawing at the screen's pixel size applies the stretch that fitted allowed for, so the
        // picture regains its shape in the file.
        runtime::writeBmp(*compositor.renderStage(runtime::Runtime::current().stage(), native.screenWidth(),
                                                  native.screenHeight()),
                          path);
        set = runtime::setDesktopWallpaper(path, runtime::Runtime::current().web().spawner(), why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!set) {
        runtime::debugLog("Wallpapers: the wallpaper was not set: " + why);
        removePicture();
        runtime::Runtime::current().web().showMessageBox(NOT_SET_MESSAGE);
        return;
    }
    // Said only now that the desktop has taken it; the screen waits while it is said.
    if (!moduleTask()) createModuleTask({"common/wallpaper_ok.mp3"});
    if (!moduleTask()) return;
    moduleTask()->setTaskSoundsList({"common/wallpaper_ok.mp3"}, true);
    // Either event ends the confirmation; without the second, an interrupted sound would leave the
    // picture on the stage.
    listen(*this, zobolegs::ModuleEvent::MODULE_TASK_SOUND_COMPLETE, &ModuleCode::confirmationEnded);
    listen(*this, zobolegs::ModuleEvent::MODULE_TASK_INTERRUPTED, &ModuleCode::confirmationEnded);
}

void ModuleCode::confirmationEnded() {
    // Both listeners go, whichever event came, so the other cannot end the confirmation again and
    // the next OK adds a fresh pair.
    unlisten(*this, zobolegs::ModuleEvent::MODULE_TASK_SOUND_COMPLETE, &ModuleCode::confirmationEnded);
    unlisten(*this, zobolegs::ModuleEvent::MODULE_TASK_INTERRUPTED, &ModuleCode::confirmationEnded);
    removePicture();
    resumeActivity();
}

// Does nothing when no picture is held, so callers need no check of their own.
void ModuleCode::removePicture() {
    if (!_wallpaperImage) return;
    _wallpaperImage->unload();
    _wallpaperImage.reset();
}

void ModuleCode::unload() {
    removePicture();
    _unload();
}

} // namespace mod_0_0_0::Wallpapers
