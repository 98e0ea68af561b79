#pragma once

#include "reusables/ZoboLegs/Buttons/MenuButtonInitializer.hpp"
#include "reusables/ZoboLegs/DraggableObjects/DraggableObjectInitializer.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingToolInitializer.hpp"
#include "reusables/ZoboLegs/Modules/ExerciseInitializer.hpp"
#include "reusables/ZoboLegs/Modules/ModuleID.hpp"
#include "reusables/ZoboLegs/Modules/VerificationSequenceInitializer.hpp"
#include "reusables/ZoboLegs/Modules/WriteOnce.hpp"
#include "reusables/ZoboLegs/utils/ClassRef.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

// The companions a module base builds, in this order.
enum class FloatingToolKind { ZoboStates, GameLives, Hourglass, RewardsSystem };

// The settings of one screen. A module's settings class derives from this one; its constructor runs
// this constructor first (every field gets its default) and then sets what the module needs. The loader
// makes a new settings object for every load and hands it to the module's logic class.
//
// The settings object is not copied: the module, the loader and the companions share it.
class ModuleInitializer {
public:
    static inline const std::string MENU_BUTTON_ALREADY_ADDED =
        "ModuleInitializer error : Menu Button already added.";
    static inline const std::string GAME_BUTTON_ALREADY_ADDED =
        "ModuleInitializer error : Game Button already added.";
    static inline const std::string ZOBO_MC_ERROR = "zoboMC nu poate fi initializat fara a seta una din "
                                                    "proprietatile ZOBO_MC.filename sau ZOBO_MC.name in "
                                                    "clasa de initializare a modulului";
    static inline const std::string LIVES_ERROR = "sistemul de vieti nu poate fi initializat fara a seta "
                                                  "LIVES.livesNumber la o valoare diferita de zero, "
                                                  "in clasa de initializare a modulului";
    static inline const std::string TIME_LIMIT_ERROR =
        "sistemul de limitare a timpului nu poate fi initializat fara a seta TIME_LIMIT.duration la o "
        "valoare "
        "diferita de zero, in clasa de initializare a modulului";

    // Defaults must be initialised.
    ModuleInitializer();
    virtual ~ModuleInitializer();
    ModuleInitializer(const ModuleInitializer&) = delete;
    ModuleInitializer& operator=(const ModuleInitializer&) = delete;

    // Write-once identity fields.
    WriteOnce<std::string> GAME_GRAPHICS_FILENAME;
    WriteOnce<std::string> MODULE_TYPE;
    // The logic class (registered in ModuleClasses) the loader builds with this object and the menu bar.
    WriteOnce<ClassRef> MODULE_CLASS;
    WriteOnce<InitializerClass> HOME_MODULE_INITIALIZER_CLASS;

    bool TASK_INTERRUPTION_ALLOWED = true;
    bool RESUME_ACTIVITY_ON_TASK_END = true;
    // Unset marks the last level of a game.
    InitializerClass NEXT_MODULE_INITIALIZER_CLASS;
    // Unset makes a back request do nothing.
    InitializerClass PREV_MODULE_INITIALIZER_CLASS;
    bool SHOW_ANSWER_ENABLED = false;
    bool SHOW_VOLUME = true;
    bool SHOW_MENU_BAR = true;
    bool BACKGROUND_MUSIC_IS_ON = true;
    bool PREVENT_DEFAULT_PRINT_ACTION = false;
    bool ENABLE_CONTEXT_MENU = false;
    std::string SOUND_BEFORE_SHOW_ANSWER;
    bool SHOW_GAME_COMPLETE_ZOBO_REWARD_ANIMATION;
    bool SHOW_GAME_COMPLETE_ANIMATION;
    bool START_CUSTOM_MODULE_SEQUENCE;
    int REWARD_ANIMATION_MC_FRAME = 0;
    bool PLAY_TASK_WHEN_MODULE_STARTS;
    int SHOWN_ANSWER_DISPLAY_TIME;

    // Filled by the loader.
    InitializerClass firstLevelInitializer;
    std::optional<ModuleID> firstLevelID;
    std::optional<std::string> previousModuleType;
    InitializerClass previousModuleInitializerClass;
    // The settings class this object was made from (the loader records it; a ready object handed over
    // by other code carries whatever its maker wrote here).
    InitializerClass ownClass;

    bool inputActivityDetectorEnabled = true;

    FloatingToolInitializer ZOBO_MC;
    LivesInitializer LIVES;
    TimeLimitInitializer TIME_LIMIT;
    RewardsSystemInitializer REWARD_SYSTEM;
    VerificationSequenceInitializer VERIFICATION_SEQUENCE;
    ModuleID MODULE_ID;
    DraggableObjectInitializer DRAG_AND_DROP_PROPERTIES;

    // --- Filled by the settings class's constructor ---
    void addTaskSound(const std::string& fileName) { taskSounds_.push_back(fileName); }
    // The empty name is an empty slot and may repeat; any other repeated name raises an error.
    void addMenuButton(const std::string& name, bool enabledAtStart = true, bool enabledAtFinish = false);
    void addGameButton(const std::string& clipName, bool enabled = true);
    void addExercise(ExerciseInitializer exercise) { exercises_.push_back(std::move(exercise)); }
    // A drag record for the clip with these drop targets, taking the template's settings as they are now.
    void addDraggableObject(const std::string& clipName, const std::vector<std::string>& dropTargetNames);

    // --- Read ---
    // A new list of the shared slot records.
    std::vector<std::shared_ptr<MenuButtonInitializer>> menu_buttons() const { return menuButtons_; }
    // Copies.
    std::vector<std::string> game_buttons() const { return gameButtons_; }
    std::vector<bool> game_buttons_enabled_states() const { return gameButtonStates_; }
    std::vector<std::string> MODULE_TASK_SEQUENCE() const { return taskSounds_; }
    // The object's own lists.
    std::vector<ExerciseInitializer>& exercises() { return exercises_; }
    std::vector<std::shared_ptr<DraggableObjectInitializer>>* draggableObjectsList() {
        return draggableObjects_ ? &*draggableObjects_ : nullptr;
    }
    // The companions to build, in order; raises the error of the first companion that is switched on
    // without what it needs.
    std::vector<FloatingToolKind> getFloatingToolsList() const;

private:
    std::vector<std::shared_ptr<MenuButtonInitializer>> menuButtons_;
    std::vector<std::string> gameButtons_;
    std::vector<bool> gameButtonStates_;
    std::vector<std::string> taskSounds_;
    std::vector<ExerciseInitializer> exercises_;
    std::optional<std::vector<std::shared_ptr<DraggableObjectInitializer>>> draggableObjects_;
};

using ModuleInitializerPtr = std::shared_ptr<ModuleInitializer>;

} // namespace zobolegs
