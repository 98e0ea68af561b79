#pragma once

#include "reusables/ZoboLegs/Defaults/Glows.hpp"
#include "reusables/ZoboLegs/utils/ClassRef.hpp"
#include "runtime/display/Geometry.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class KeyValueRecord; // runtime/services/KeyValueStore.hpp
}

namespace zobolegs {

class ModuleSequence;

// The switches a build is made with (TIKOLO_TARGET_OS, TIKOLO_COMPILE_TYPE, TIKOLO_DEBUG_MODE).
struct BuildSwitches {
    std::string targetOs;
    std::string compileType;
    std::string debugMode;

    static BuildSwitches ofBuild();
};

// The configuration of the whole application: one static record read by field name.
//
// Fields hold their shipped values once initialize() has run; composed paths carry the separator of
// that moment (a backslash in every build kind but PLAYER_IN_BROWSER) and keep it after start-up
// switches OS_DEPENDENT_PATH_SEPARATOR to "/". Everything stays writable: start-up and a few modules
// write the run-time fields, and tests switch build values to reach other targets' branches.
struct Defaults {
    // Qualified names under which the game registers the classes named here (see ClassRegistry).
    struct ClassNames {
        static inline const std::string TITLE_INITIALIZER = "title::Initializer";
        static inline const std::string GAME_START_SEQUENCE = "ModuleSequences::GameStartEmoticonsChoice";
        static inline const std::string CUSTOM_SEQUENCE = "ModuleSequences::FinalEmoticonsAndRewardChoice";
        static inline const std::string PLAYING_HISTORY_ENGINE = "zobolegs::StoredPlayingHistory";
        static inline const std::string MARKS_REWARDS_ENGINE = "zobolegs::MarksAndRewardsPlayingHistory";
    };

    struct Setup {
        BuildSwitches switches = BuildSwitches::ofBuild();
        // Folder of the key-value store; empty means the product's folder under the user's data folder.
        std::string storeFolder;
    };

    // Initialises the record with the build's switches; later calls do nothing. Call it first thing at
    // start-up, before the separator is switched, and after the game's classes are registered.
    static void initialize();
    // Sets every field afresh (tests, or a program that keeps its store elsewhere).
    static void reinitialize(const Setup& setup);
    static bool isInitialized() { return initialized; }

    // Identity and build.
    static inline std::string PROJECT_NAME;
    static inline std::string COMPANY_NAME;
    static inline InitializerClass FIRST_LOADED_MODULE_INITIALIZER_CLASS;
    static inline std::string COMPILE_TYPE;
    static inline std::string DEBUG_MODE;
    static inline std::string TARGET_OS;
    static inline bool USE_GAMEPAD_INPUT = false;
    static inline bool KID_SAFE_ENABLED = false;
    static inline bool ENABLE_CONTEXT_MENU = false;
    static inline bool PREVENT_RUNNING_OF_MAC_COMPILED_CONTENT_ON_WINDOWS = true;
    static inline bool CONTINUE_IF_SOUND_FILE_WAS_NOT_FOUND = true;
    static inline std::string BUTTON_ACTION_EVENT;

    // Exercise flow.
    static inline bool PLAY_TASK_WHEN_MODULE_STARTS = true;
    static inline double TASK_INTERRUPTION_MC_ALPHA = 0;
    static inline bool RESET_TIME_ON_NEW_EXERCISE = true;
    static inline bool RESET_LIVES_ON_NEW_EXERCISE = false;
    static inline bool RESET_TIME_ON_WRONG_ANSWER = false;
    static inline bool ENABLE_ZOBOSTATES_EXIT_OPTION = true;
    // Made when the record initialises, when the game has registered their classes; null otherwise.
    static inline std::shared_ptr<ModuleSequence> CUSTOM_MODULE_SEQUENCE;
    static inline std::shared_ptr<ModuleSequence> GAME_START_MODULE_SEQUENCE;
    static inline bool START_CUSTOM_MODULE_SEQUENCE = false;
    static inline bool START_GAME_START_MODULE_SEQUENCE = false;
    static inline bool SHOW_GAME_COMPLETE_ZOBO_REWARD_ANIMATION = false;
    static inline bool SHOW_GAME_COMPLETE_ANIMATION = false;
    static inline bool SHOW_NEXT_LEVEL_OPTION_ON_TIME_EXPIRED = false;
    static inline bool SHOW_NEXT_LEVEL_OPTION_ON_WRONG_ANSWER = false;
    static inline int SHOWN_ANSWER_DISPLAY_TIME = 3000;
    static inline bool START_VERIFICATION_AFTER_TIME_EXPIRED = false;
    static inline bool ENABLE_SHOW_ANSWER_AFTER_TIME_EXPIRED = true;
    static inline bool START_NEXT_EXERCISE_AFTER_RIGHT_ANSWER = true;
    static inline bool START_NEXT_EXERCISE_AFTER_WRONG_ANSWER = false;
    static inline bool START_NEXT_EXERCISE_AFTER_TIME_EXPIRED = false;
    static inline bool ENABLE_REWARDS_SYSTEM = true;
    static inline std::string REWARD_ANIMATION_ACCESS_MODE;
    static inline std::string GAME_COMPLETE_ANIMATION_ACCESS_MODE;
    static inline bool WAIT_FOR_CLICK_AFTER_ZOBO_REWARD = true;

    // Companions and their positions.
    static inline bool HIDE_UNUSED_MENU_BUTTONS = false;
    static inline runtime::Point HOURGLASS_LEFT_TOP_POSITION;
    static inline runtime::Point HOURGLASS_RIGHT_TOP_POSITION;
    static inline runtime::Point HOURGLASS_RIGHT_BOTTOM_POSITION;
    static inline runtime::Point HOURGLASS_LEFT_BOTTOM_POSITION;
    static inline runtime::Point LIVES_LEFT_TOP_POSITION;
    static inline runtime::Point LIVES_RIGHT_TOP_POSITION;
    static inline runtime::Point LIVES_RIGHT_BOTTOM_POSITION;
    static inline runtime::Point LIVES_LEFT_BOTTOM_POSITION;
    static inline bool ENABLE_ZOBO_PATIENCE_LIMIT = true;
    static inline double ZOBO_PATIENCE_TIME_LIMIT = 40000;
    static inline bool SHOW_REWARD_STATUS = false;

    // Presentation.
    static inline Glows GLOWS;
    static inline runtime::Point DRAGGED_OBJECT_CURSOR_OFFSET;
    static inline double ENABLED_BUTTON_ALPHA = 1;
    static inline double DISABLED_BUTTON_ALPHA = 0.8;
    static inline double DEFAULT_VOLUME = 0.7;
    static inline double BUTTON_SOUNDS_DEFAULT_VOLUME = 0.7;
    static inline double BACKGROUND_MUSIC_DEFAULT_VOLUME = 0.1;
    static inline double HELP_TEXT_FONT_SIZE = 16;
    static inline bool BUTTON_TRIGGER_ENABLED = true;
    static inline std::string BUTTON_TRIGGER_FILENAME;
    static inline int DELAY_BEFORE_TRIGGER_DISPLAY = 1000;
    static inline int TRIGGER_STEPS_DELAY = 1000;
    static inline int TRIGGER_STEPS_COUNT = 5;
    static inline std::string IOS_CLIPS_RESET_FRAME_LABEL;

    // Separators and data folders (relative to the application's folder).
    static inline std::string OS_DEPENDENT_PATH_SEPARATOR;
    static inline std::string WIN_PATH_SEPARATOR;
    static inline std::string MAC_PATH_SEPARATOR;
    static inline std::string ANDROID_PATH_SEPARATOR;
    static inline std::string IOS_PATH_SEPARATOR;
    static inline std::string COMMON_GRAPHICS_FOLDER_NAME;
    static inline std::string COMMON_SOUNDS_FOLDER_NAME;
    static inline std::string ANIM_FILES_PATH;
    static inline std::string SOUND_FILES_PATH;
    static inline std::string HELP_TEXT_FILES_PATH;
    static inline std::string GAMEDATA_TEXT_FILES_PATH;
    static inline std::string HTML_TEXT_FILES_PATH;
    static inline std::string IMAGES_FILES_PATH;
    static inline std::string MOVIES_FILES_PATH;
    // Split at backslashes by the joystick server start, so it must keep the init-time separator.
    static inline std::string JOYSTICK_SERVER_PATH;

    // Progress files (joined to their folder by plain concatenation) and the common graphics.
    static inline std::string PLAYING_HYSTORY_FILE_PATH;
    static inline std::string PLAYING_HYSTORY_FILE_NAME;
    static inline std::string MARKS_AND_REWARDS_FILE_NAME;
    static inline std::string LOADING_BACKGROUND_FILENAME;
    static inline std::string WINDOW_MENU_FILENAME;
    static inline std::string ZOBO_STATES_FILENAME;
    static inline std::string LIVES_GRAPHICS_FILENAME;
    static inline std::string HOURGLASS_FILENAME;
    static inline std::string HELP_WINDOW_FILENAME;
    static inline std::string GAME_COMPLETE_ANIMATION_FILENAME;
    static inline std::string EMOTICONS_WINDOW_FILENAME;
    static inline std::string REWARDS_CHOICE_WINDOW_FILENAME;
    static inline std::string CHOOSEN_REWARD_WINDOW_FILENAME;
    static inline std::string REWARD_SYSTEM_FILENAME;
    // The maker's web host; the address below is made from it when the record initialises.
    static inline std::string INTERNET_ACCESS_TEST_HOST;
    static inline std::string INTERNET_ACCESS_TEST_ADDRESS;

    // Progress: every level that keeps a mark, as [domain, game, level], in stored order.
    static inline std::vector<std::array<int, 3>> DOMAINS_GAMES_LEVELS_TREE;
    // For domains 1 to 5, the game numbers whose completion counts for the domain.
    static inline std::vector<std::vector<int>> REWARDABLE_GAMES_PER_DOMAIN_INDEXES;
    static inline ClassRef PLAYING_HISTORY_ENGINE_CLASS;
    static inline ClassRef MARKS_REWARDS_SYSTEM_CLASS;

    // Run-time values shared by modules.
    static inline std::optional<std::string> ORA_ALARMA;
    static inline std::optional<std::string> MIN_ALARMA;
    static inline bool ALARMA_ON = false;
    static inline bool TIMP_ZI = true;
    // The score record "topPunctaj" (field "punctaj"), opened when the record initialises.
    static inline std::shared_ptr<runtime::KeyValueRecord> topPunctaj;
    // The ad-banner wrapper the title module makes; held untyped because the framework cannot name
    // the module's class (the owner casts it back).
    static inline std::shared_ptr<void> adMobEvF;

    // Declared, read by nothing.
    static inline double PAUSED_BUTTON_ALPHA = 0.7;
    static inline runtime::Point VOLUME_POSITION;
    static inline std::string VOLUME_BAR_FILENAME;
    static inline std::string BROWSER_PATH_SEPARATOR;
    static inline std::string INPUT_CONTROLLER;
    static inline bool ALARMA_PORNITA = false;
    static inline std::string VERIFICATION_SYMBOLS_FILENAME;

private:
    static inline bool initialized = false;
};

} // namespace zobolegs
