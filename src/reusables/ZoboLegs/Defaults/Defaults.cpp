/*
 * Sets the start values of the shared settings in a fixed order. The plain values come first, then
 * the path separator chosen by the compile type, then the paths composed from both. The module
 * sequences and the score record follow, and the glow and game tables are filled last. Later steps
 * read what earlier ones wrote, so the order matters. The first plain request runs this once with
 * a default setup, while an explicit re-initialisation runs it each time.
 */
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/AccessMode.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "runtime/services/KeyValueStore.hpp"

#ifndef TIKOLO_TARGET_OS
// Used when the build gives no value of its own. A build that does must pass a quoted string,
// because the macro goes as it stands into the switches returned by ofBuild().
#define TIKOLO_TARGET_OS "ANDROID"
#endif
#ifndef TIKOLO_COMPILE_TYPE
#define TIKOLO_COMPILE_TYPE "compiledWithPlayer"
#endif
#ifndef TIKOLO_DEBUG_MODE
#define TIKOLO_DEBUG_MODE "NoDebug"
#endif

namespace zobolegs {
namespace {

// A sequence is optional: when no class is registered under the name, the result is null.
// Registration has to come before the set-up runs, as a class registered later is picked up only
// by the next re-initialisation.
std::shared_ptr<ModuleSequence> makeSequence(const std::string& className) {
    if (!ClassRegistry<ModuleSequence>::contains(className)) return nullptr;
    return ClassRegistry<ModuleSequence>::create(className);
}

std::shared_ptr<runtime::KeyValueRecord> openScoreRecord(const std::string& storeFolder) {
    // An empty folder selects the store kept under the product's name, so PROJECT_NAME must be set
    // before this is called.
    auto store = storeFolder.empty() ? runtime::KeyValueStore::forProduct(Defaults::PROJECT_NAME)
                                     : runtime::KeyValueStore(storeFolder);
    // The record keeps what it needs of the store; the store object itself may go.
    return store.open("topPunctaj");
}

// Blurs equally in both directions. The glow is opaque and lies outside the shape, and the shape
// itself is still drawn.
runtime::GlowFilter glow(runtime::Color color, double blur, double strength) {
    runtime::GlowFilter filter;
    filter.color = color;
    filter.alpha = 1;
    filter.blurX = blur;
    filter.blurY = blur;
    filter.strength = strength;
    filter.quality = 1;
    filter.inner = false;
    filter.knockout = false;
    return filter;
}

// Only the three build switches come from the caller. Each run writes all these settings again, so
// changes made to them in the meantime are lost.
void setPlainValues(const BuildSwitches& switches) {
    using D = Defaults;
    D::PROJECT_NAME = "ZoboTap - Tikolo";
    D::COMPANY_NAME = "Korvalo";
    D::FIRST_LOADED_MODULE_INITIALIZER_CLASS = InitializerClass(D::ClassNames::TITLE_INITIALIZER);
    D::COMPILE_TYPE = switches.compileType;
    D::DEBUG_MODE = switches.debugMode;
    D::TARGET_OS = switches.targetOs;
    D::USE_GAMEPAD_INPUT = false;
    D::KID_SAFE_ENABLED = false;
    D::ENABLE_CONTEXT_MENU = false;
    D::PREVENT_RUNNING_OF_MAC_COMPILED_CONTENT_ON_WINDOWS = true;
    D::CONTINUE_IF_SOUND_FILE_WAS_NOT_FOUND = true;
    D::BUTTON_ACTION_EVENT = "InputEvent_CLICK";

    D::PLAY_TASK_WHEN_MODULE_STARTS = true;
    D::TASK_INTERRUPTION_MC_ALPHA = 0;
    D::RESET_TIME_ON_NEW_EXERCISE = true;
    D::RESET_LIVES_ON_NEW_EXERCISE = false;
    D::RESET_TIME_ON_WRONG_ANSWER = false;
    D::ENABLE_ZOBOSTATES_EXIT_OPTION = true;
    D::START_CUSTOM_MODULE_SEQUENCE = false;
    D::START_GAME_START_MODULE_SEQUENCE = false;
    D::SHOW_GAME_COMPLETE_ZOBO_REWARD_ANIMATION = false;
    D::SHOW_GAME_COMPLETE_ANIMATION = false;
    D::SHOW_NEXT_LEVEL_OPTION_ON_TIME_EXPIRED = false;
    D::SHOW_NEXT_LEVEL_OPTION_ON_WRONG_ANSWER = false;
    D::SHOWN_ANSWER_DISPLAY_TIME = 3000;
    D::START_VERIFICATION_AFTER_TIME_EXPIRED = false;
    D::ENABLE_SHOW_ANSWER_AFTER_TIME_EXPIRED = true;
    D::START_NEXT_EXERCISE_AFTER_RIGHT_ANSWER = true;
    D::START_NEXT_EXERCISE_AFTER_WRONG_ANSWER = false;
    D::START_NEXT_EXERCISE_AFTER_TIME_EXPIRED = false;
    D::ENABLE_REWARDS_SYSTEM = true;
    D::REWARD_ANIMATION_ACCESS_MODE = AccessMode::AFTER_GAME_COMPLETION;
    D::GAME_COMPLETE_ANIMATION_ACCESS_MODE = AccessMode::AFTER_GAME_COMPLETION;
    D::WAIT_FOR_CLICK_AFTER_ZOBO_REWARD = true;

    D::HIDE_UNUSED_MENU_BUTTONS = false;
    // The four hourglass places are the corners of one rectangle: x is 10 or 720 and y is 60 or
    // 420.
    D::HOURGLASS_LEFT_TOP_POSITION = {10, 60};
    D::HOURGLASS_RIGHT_TOP_POSITION = {720, 60};
    D::HOURGLASS_RIGHT_BOTTOM_POSITION = {720, 420};
    D::HOURGLASS_LEFT_BOTTOM_POSITION = {10, 420};
    // The lives do not keep to a rectangle: bottom left is at 130, 530 while bottom right is at
    // 660, 500.
    D::LIVES_LEFT_TOP_POSITION = {10, 10};
    D::LIVES_RIGHT_TOP_POSITION = {660, 10};
    D::LIVES_RIGHT_BOTTOM_POSITION = {660, 500};
    D::LIVES_LEFT_BOTTOM_POSITION = {130, 530};
    D::ENABLE_ZOBO_PATIENCE_LIMIT = true;
    D::ZOBO_PATIENCE_TIME_LIMIT = 40000;
    D::SHOW_REWARD_STATUS = false;

    D::DRAGGED_OBJECT_CURSOR_OFFSET = {0, -50};
    D::ENABLED_BUTTON_ALPHA = 1;
    D::DISABLED_BUTTON_ALPHA = 0.8;
    D::DEFAULT_VOLUME = 0.7;
    D::BUTTON_SOUNDS_DEFAULT_VOLUME = 0.7;
    D::BACKGROUND_MUSIC_DEFAULT_VOLUME = 0.1;
    D::HELP_TEXT_FONT_SIZE = 16;
    D::BUTTON_TRIGGER_ENABLED = true;
    D::DELAY_BEFORE_TRIGGER_DISPLAY = 1000;
    D::TRIGGER_STEPS_DELAY = 1000;
    D::TRIGGER_STEPS_COUNT = 5;
    D::IOS_CLIPS_RESET_FRAME_LABEL = "reset";

    // These four take no part in composing the paths; the separator used for that is set in
    // reinitialize().
    D::WIN_PATH_SEPARATOR = "/";
    D::MAC_PATH_SEPARATOR = "/";
    D::ANDROID_PATH_SEPARATOR = "/";
    D::IOS_PATH_SEPARATOR = "/";
    D::COMMON_GRAPHICS_FOLDER_NAME = "common";
    D::COMMON_SOUNDS_FOLDER_NAME = "common";

    D::REWARD_SYSTEM_FILENAME = "notReadyYet";
    D::INTERNET_ACCESS_TEST_HOST = "www.korvalo.example";

    D::PLAYING_HISTORY_ENGINE_CLASS = ClassRef(D::ClassNames::PLAYING_HISTORY_ENGINE);
    D::MARKS_REWARDS_SYSTEM_CLASS = ClassRef(D::ClassNames::MARKS_REWARDS_ENGINE);

    // Emptied here so that a re-initialisation carries nothing over from before.
    D::ORA_ALARMA.reset();
    D::MIN_ALARMA.reset();
    D::ALARMA_ON = false;
    D::TIMP_ZI = true;
    D::adMobEvF.reset();

    D::PAUSED_BUTTON_ALPHA = 0.7;
    D::VOLUME_POSITION = {365, 568};
    D::BROWSER_PATH_SEPARATOR = "/";
    D::INPUT_CONTROLLER = "TouchInputController";
    D::ALARMA_PORNITA = false;
}

// Every composed value takes the separator of this moment and is never formed again.
void composePaths() {
    using D = Defaults;
    const std::string& s = D::OS_DEPENDENT_PATH_SEPARATOR;
    // With the separator "/" this is "common/", and the trigger file below becomes
    // "common/buttonTrigger.anim".
    const std::string common = D::COMMON_GRAPHICS_FOLDER_NAME + s;

    D::BUTTON_TRIGGER_FILENAME = common + "buttonTrigger.anim";

    // The folder paths end in a separator so that a file name can follow directly, as
    // HelpDataProvider does: "data/text/help/" and "help_2_1.xml" join to one path.
    D::ANIM_FILES_PATH = "data" + s + "graphics" + s;
    D::SOUND_FILES_PATH = "data" + s + "sound" + s;
    D::HELP_TEXT_FILES_PATH = "data" + s + "text" + s + "help" + s;
    D::GAMEDATA_TEXT_FILES_PATH = "data" + s + "text" + s + "gameData" + s;
    D::HTML_TEXT_FILES_PATH = "data" + s + "html" + s;
    D::IMAGES_FILES_PATH = "data" + s + "images" + s;
    D::MOVIES_FILES_PATH = "data" + s + "movies" + s;
    D::JOYSTICK_SERVER_PATH = "data" + s + "input" + s + "joystickServer.exe";

    // Here the separator sits on the other side: the folder ends without one and the two file
    // names below begin with it. Adding one at the join would double it.
    D::PLAYING_HYSTORY_FILE_PATH = D::COMPANY_NAME + s + D::PROJECT_NAME;
    D::PLAYING_HYSTORY_FILE_NAME = s + "playingHistory.txt";
    D::MARKS_AND_REWARDS_FILE_NAME = s + "marks_rewards.txt";
    D::LOADING_BACKGROUND_FILENAME = common + "zobo_loading.anim";
    D::WINDOW_MENU_FILENAME = common + "windowMenu.anim";
    D::ZOBO_STATES_FILENAME = common + "zoboStates.anim";
    D::LIVES_GRAPHICS_FILENAME = common + "lives.anim";
    D::HOURGLASS_FILENAME = common + "hourglass.anim";
    D::HELP_WINDOW_FILENAME = common + "helpWindow.anim";
    D::GAME_COMPLETE_ANIMATION_FILENAME = common + "gameCompleteAnimation.anim";
    D::EMOTICONS_WINDOW_FILENAME = common + "emoticonsWindow.anim";
    D::REWARDS_CHOICE_WINDOW_FILENAME = common + "rewardsChoiceWindow.anim";
    D::CHOOSEN_REWARD_WINDOW_FILENAME = common + "rewards_1_2.anim";
    // A web address takes "/" whatever separator the file paths use.
    D::INTERNET_ACCESS_TEST_ADDRESS = "http://" + D::INTERNET_ACCESS_TEST_HOST + "/web_adds/net_access.php";

    D::VOLUME_BAR_FILENAME = common + "volumeBar.anim";
    D::VERIFICATION_SYMBOLS_FILENAME = common + "verificationSymbols.anim";
}

void fillTables() {
    using D = Defaults;
    // Colours are written as 0xRRGGBB: green for right, red for wrong, yellow for a selected
    // answer or a clicked button. The roll-over glow is red too, but wider and stronger, with 30
    // and 2.2 against 20 and 2.
    D::GLOWS.rightAnswer = glow(0x00FF00, 20, 2);
    D::GLOWS.wrongAnswer = glow(0xFF0000, 20, 2);
    D::GLOWS.selectedAnswer = glow(0xFFFF00, 20, 2);
    D::GLOWS.buttonRollover = glow(0xFF0000, 30, 2.2);
    D::GLOWS.buttonClicked = glow(0xFFFF00, 20, 2);

    // One list per domain, in the order of the domains in the tree below: the second list holds 1
    // and 2, the games domain 2 has there.
    D::REWARDABLE_GAMES_PER_DOMAIN_INDEXES = {{1}, {1, 2}, {1}, {1}, {1}};
    // Each entry reads domain, game, level, so {2, 2, 3} is level 3 of game 2 in domain 2.
    D::DOMAINS_GAMES_LEVELS_TREE = {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 2, 1}, {2, 2, 2},
                                    {2, 2, 3}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}};
}

} // namespace

BuildSwitches BuildSwitches::ofBuild() {
    return {TIKOLO_TARGET_OS, TIKOLO_COMPILE_TYPE, TIKOLO_DEBUG_MODE};
}

void Defaults::initialize() {
    // Does nothing once a set-up has finished, so values from an earlier reinitialize() with its
    // own setup are kept.
    if (initialized) return;
    reinitialize(Setup{});
}

void Defaults::reinitialize(const Setup& setup) {
    setPlainValues(setup.switches);
    // Only the player in the browser gets "/"; every other compile type gets a backslash. The line
    // has to stand between the two calls, since it reads the COMPILE_TYPE set above and
    // composePaths() uses its result.
    OS_DEPENDENT_PATH_SEPARATOR = COMPILE_TYPE == CompileType::PLAYER_IN_BROWSER ? "/" : "\\";
    composePaths();

    // Clears the glows before the sequences are built, so a sequence that reads them now sees
    // default ones; fillTables() sets the real ones afterwards.
    GLOWS = Glows{};
    // The sequences register their steps as they are built; they may read the values set above.
    GAME_START_MODULE_SEQUENCE = makeSequence(ClassNames::GAME_START_SEQUENCE);
    CUSTOM_MODULE_SEQUENCE = makeSequence(ClassNames::CUSTOM_SEQUENCE);
    // Released first, so a re-initialisation writes what the old record still holds before reading it.
    topPunctaj.reset();
    topPunctaj = openScoreRecord(setup.storeFolder);

    fillTables();
    // On the first run the flag is still false while the sequences are built, so a sequence that
    // called initialize() would start the whole set-up again. If a step of that run throws, the
    // flag stays false and the next initialize() starts over.
    initialized = true;
}

} // namespace zobolegs
