/*
 * Builds the main menu and keeps it live. The settings constructor declares slots and sounds; the
 * screen then works from events: graphics on the stage start the clock, the loaded UI wires the
 * buttons and the ticking sound, and the exit slot opens this menu's own exit screen. Each clock
 * tick reads the local time once, turns the hands and passes the same time on to the scenery,
 * which picks day or night and a picture for the score. A pressed activity button is looked up by
 * name in one table to find what to load.
 */
#include "specialized/mod_0_0_0/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/BrowserEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/services/KeyValueStore.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace mod_0_0_0 {

using zobolegs::Defaults;
using zobolegs::MenuButtons;

namespace {

// One row ties a clip name to its rollover sound and to the settings class it opens. The clip name
// is also the key when a press is looked up, so it must be unique: the first match wins.
struct Activity {
    const char* button;
    const char* rolloverSound;
    const char* settingsClass;
};

// The first practice button opens the higher-numbered free-practice clock.
constexpr std::array<Activity, 9> activities{{
    {"bt_joc1", "d_1.mp3", "mod_2_2_1::intro::Initializer"},
    {"bt_joc2", "d_2.mp3", "mod_2_2_2::intro::Initializer"},
    {"bt_joc3", "d_3.mp3", "mod_2_2_3::intro::Initializer"},
    {"bt_joc4", "d_4.mp3", "mod_2_1_1::Initializer"},
    {"bt_practica1", "d_5.mp3", "mod_1_1_2::Initializer"},
    {"bt_practica2", "d_6.mp3", "mod_1_1_1::Initializer"},
    {"bt_test", "d_7.mp3", "mod_3_1_1::Initializer"},
    {"bt_info", "d_8.mp3", "mod_4_1_1::Initializer"},
    {"bt_alarma", "d_9.mp3", "mod_5_1_1::Initializer"},
}};

// Null both when the name is absent and when the child is no movie clip, so callers need a single
// check.
std::shared_ptr<runtime::MovieClip> child(const runtime::MovieClip& graphics, const std::string& name) {
    auto* object = graphics.getChildByName(name);
    return object ? std::dynamic_pointer_cast<runtime::MovieClip>(object->shared()) : nullptr;
}

// Day from 7:00 to 17:59 in October to March, from 6:00 to 19:59 in April to September.
bool isDay(const runtime::LocalDateTime& now) {
    const int month = now.month - 1; // 0 for January
    // Counted from 0, above 8 means October onward and below 3 means January to March.
    const bool winter = month > 8 || month < 3;
    // Whole hours decide: at 6:30 it is still night in January, since 6 > 6 fails, but day in
    // July, since 6 > 5 holds.
    return winter ? now.hours > 6 && now.hours < 18 : now.hours > 5 && now.hours < 20;
}

// Without a record or a stored number the score counts as 0, which gives the first picture.
double score() {
    const auto& record = Defaults::topPunctaj;
    return record ? record->getNumber("punctaj").value_or(0) : 0;
}

} // namespace

Initializer::Initializer() {
    MODULE_ID.set(0, 0, 0);
    MODULE_TYPE = zobolegs::ModuleTypes::MAIN;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    GAME_GRAPHICS_FILENAME = "mod_0_0_0.anim";
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::ABOUT);
    addMenuButton(MenuButtons::EXIT);
    addGameButton("ZoboSongButton");
    addTaskSound("d0_intro.mp3");
    ZOBO_MC.setName("zoboMc");
    SHOW_VOLUME = true;
    ENABLE_CONTEXT_MENU = true;
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : MainModule(std::move(settings), std::move(menu)) {
    using E = zobolegs::ModuleEvent;
    addEventListener(E::MODULE_UI_LOADED, this, &ModuleCode::UILoaded);
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAddedToStage);
    addEventListener(E::LOAD_EXIT_MODULE, this, &ModuleCode::loadExitModule);
}

zobolegs::InitializerClass ModuleCode::generalHelpModuleInitializer() const {
    return zobolegs::DefaultInitializerModules::GENERAL_HELP();
}

zobolegs::InitializerClass ModuleCode::aboutModuleInitializer() const {
    return zobolegs::DefaultInitializerModules::ABOUT();
}

std::string ModuleCode::activityOf(const std::string& buttonName) {
    for (const auto& activity : activities)
        if (buttonName == activity.button) return activity.settingsClass;
    return {};
}

void ModuleCode::graphicsAddedToStage() {
    if (Defaults::TARGET_OS == zobolegs::OperatingSystem::WINDOWS) testInternetAccess();
    if (!_graphics) return;
    // Both start hidden; the direct updateCeas call below shows the one that fits the hour without
    // waiting for a tick.
    for (const char* name : {"mc_stele", "mc_raze"})
        if (const auto clip = child(*_graphics, name)) clip->setVisible(false);
    // Only a missing value is written, so a score already earned survives each return to the menu.
    if (Defaults::topPunctaj && !Defaults::topPunctaj->has("punctaj"))
        Defaults::topPunctaj->setNumber("punctaj", 0);
    runtime::debugLog(std::to_string(static_cast<long long>(score())) + "      punctaj!!!");
    updateCeas();
    clockTicks_.start(scope(), [this] { updateCeas(); });
}

void ModuleCode::UILoaded() {
    if (const auto song = getButtonByName("ZoboSongButton")) {
        listen(*song, zobolegs::ButtonEvents::PRESSED, &ModuleCode::openZoboSong);
        song->setRollOverSoundFileName("common/cantecelul.mp3");
    }
    for (const auto& activity : activities) {
        const auto clip = _graphics ? child(*_graphics, activity.button) : nullptr;
        if (!clip) continue;
        const auto button = addGameButton(clip);
        // The activity buttons share one handler, which tells them apart by the name of the
        // event's target.
        listen(*button, zobolegs::ButtonEvents::PRESSED, &ModuleCode::openGameModule);
        button->setRollOverSoundFileName(activity.rolloverSound);
        button->setUseScriptedRolloverStyle(true);
        button->setDisabledAlpha(1);
    }
    _soundCeas = zobolegs::AudioObject::create({TICKING_SOUND}, true, CLOCK_CHANNEL, true, 0.2);
    // Each finished round starts the next one, which keeps the ticking going.
    listen(*_soundCeas, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::tickAgain);
}

void ModuleCode::tickAgain() {
    // A missing file ends its round at once; the sound object answers a replay of nothing with a debug
    // line instead of another round, so this loop cannot spin.
    if (_soundCeas) _soundCeas->playSequenceFromIndex(0);
}

void ModuleCode::updateCeas() {
    if (!_graphics) return;
    const runtime::LocalDateTime now = runtime::Runtime::current().native().now();
    // 30 degrees an hour and half a degree a minute: 15:30 gives 450 + 15 = 465, the same position
    // as 105.
    if (const auto hours = child(*_graphics, "mcOre")) hours->setRotation(now.hours * 30 + now.minutes / 2.0);
    // 6 degrees a minute and a tenth of a degree a second: 20 minutes 30 seconds give 120 + 3 =
    // 123.
    if (const auto minutes = child(*_graphics, "mcMin"))
        minutes->setRotation(now.minutes * 6 + now.seconds / 10.0);
    if (const auto seconds = child(*_graphics, "mcSec")) seconds->setRotation(now.seconds * 6);
    applyScenery(now);
}

void ModuleCode::applyScenery(const runtime::LocalDateTime& now) {
    const bool day = isDay(now);
    // One picture per hundred points; past the last one the picture stays on its last frame.
    const int pictureFrame = static_cast<int>(score() / 100) + 1;
    if (const auto decor = child(*_graphics, "decor")) decor->gotoAndStop(day ? 1 : 2);
    const auto rays = child(*_graphics, "mc_raze");
    const auto stars = child(*_graphics, "mc_stele");
    // Day shows the rays and hides the stars, night the reverse. Either clip may be null, so each
    // is checked on its own.
    const auto& shown = day ? rays : stars;
    const auto& hidden = day ? stars : rays;
    if (hidden) hidden->setVisible(false);
    if (shown) {
        shown->setVisible(true);
        // A score of 250 gives 2.5, cut to 2, and so frame 3; scores from 0 to 99 stay on frame 1.
        shown->gotoAndStop(pictureFrame);
    }
    // Written on each update, so the shared flag follows the clock while the menu is open.
    Defaults::TIMP_ZI = day;
}

// A target that is no VisualObject yields an empty name, which matches no row, so nothing is
// loaded.
void ModuleCode::openGameModule(runtime::Event& event) {
    const auto* button = dynamic_cast<const zobolegs::VisualObject*>(event.target());
    const std::string name = button ? button->name() : "";
    const std::string settingsClass = activityOf(name);
    if (!settingsClass.empty()) loadModule(zobolegs::InitializerClass(settingsClass));
}

void ModuleCode::openZoboSong() {
    loadModule(zobolegs::DefaultInitializerModules::ZOBO_SONG());
}

void ModuleCode::loadExitModule() {
    // The menu's own exit screen, not the target's variant that EXIT names.
    loadModule(zobolegs::InitializerClass(EXIT_SCREEN));
}

void ModuleCode::openFacebookWindow() {
    loadModule(zobolegs::DefaultInitializerModules::FACEBOOK_WEBPAGE());
}

void ModuleCode::openWallpapersWindow() {
    loadModule(zobolegs::DefaultInitializerModules::WALLPAPERS());
}

void ModuleCode::openBoardsModule() {
    using zobolegs::OperatingSystem;
    if (Defaults::TARGET_OS == OperatingSystem::MAC)
        loadModule(zobolegs::DefaultInitializerModules::MAC_BOARDS());
    else if (Defaults::TARGET_OS == OperatingSystem::WINDOWS)
        loadModule(zobolegs::DefaultInitializerModules::WIN_BOARDS());
}

// Loads the test address in a browser that is hidden at once. Success and failure both lead to
// destroyWebKit, so the outcome is not kept here.
void ModuleCode::testInternetAccess() {
    _webKit = zobolegs::WebKit::create(Defaults::INTERNET_ACCESS_TEST_ADDRESS);
    listen(*_webKit, zobolegs::BrowserEvent::TEST_PAGE_LOADED, &ModuleCode::destroyWebKit);
    listen(*_webKit, zobolegs::BrowserEvent::PAGE_LOAD_FAILED, &ModuleCode::destroyWebKit);
    _webKit->createBrowser(0, 0, 100, 100);
    // A failure reported during createBrowser would already have run destroyWebKit and reset the
    // pointer, hence the second check.
    if (_webKit) _webKit->hideBrowser();
}

// Reached from either browser event or from unload. The first call resets the pointer, so a later
// one returns at once.
void ModuleCode::destroyWebKit() {
    if (!_webKit) return;
    unlisten(*_webKit, zobolegs::BrowserEvent::TEST_PAGE_LOADED, &ModuleCode::destroyWebKit);
    unlisten(*_webKit, zobolegs::BrowserEvent::PAGE_LOAD_FAILED, &ModuleCode::destroyWebKit);
    _webKit->destroyBrowser();
    _webKit->unload();
    _webKit.reset();
}

void ModuleCode::unload() {
    // Comes before _unload, while the browser's listeners are still there for destroyWebKit to
    // remove.
    if (Defaults::TARGET_OS == zobolegs::OperatingSystem::WINDOWS) destroyWebKit();
    _unload();
    // The scope has taken the listeners away; the ticking ends with the menu.
    if (_soundCeas) {
        _soundCeas->unload();
        _soundCeas.reset();
    }
}

} // namespace mod_0_0_0
