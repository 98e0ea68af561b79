/*
 * Names the events that pass between a running module and the loader, and carries the data some of
 * them need. A sender builds the event with one of the names, fills the fields that name calls for
 * and dispatches it on the module, where the loader listens. Only a request for a specific module
 * takes its target from the fields; the other load requests are resolved from what the loader
 * knows of the current screen and game. UNLOAD goes the other way: the loader dispatches it on
 * itself before it takes a module down.
 */
#pragma once

#include "reusables/ZoboLegs/utils/ClassRef.hpp"
#include "runtime/core/Event.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// Forward declarations are enough here, because the event holds both types only through shared
// pointers.
class ModuleInitializer;
class VisualObject;

// The events a module sends on itself, and the requests the loader answers. Types marked plain are
// also sent as plain events by some senders, so their handlers read no payload.
class ModuleEvent : public runtime::Event {
public:
    static inline const std::string INVALID_INPUT_SOUND_FINISHED = "invalidInputSoundFinished";
    // The loader answers this by passing the replay mode to the module, so it must be sent once
    // the loader listens there, not from the module's constructor.
    static inline const std::string ZOBO_OPTIONS_LISTENERS_ADDED = "zoboOptionsListenersAdded";
    static inline const std::string LOAD_MODULE = "loadModule";
    static inline const std::string RELOAD_MODULE = "reloadModule";
    // The loader works out the target when this arrives, from the level numbers, the previous
    // screen and the answers so far.
    static inline const std::string REPLAY_OPTION_PRESSED = "replayOptionPressed";
    static inline const std::string LOAD_NEXT_MODULE = "loadNextModule"; // plain
    static inline const std::string LOAD_PREV_MODULE = "loadPrevModule"; // plain
    static inline const std::string LOAD_HOME_MODULE = "loadHomeModule";
    static inline const std::string LOAD_ABOUT_MODULE = "loadAboutModule";
    static inline const std::string LOAD_EXIT_MODULE = "loadExitModule"; // plain
    static inline const std::string NEXT_EXERCISE_SOUND_STARTED = "nextExerciseSoundStarted";
    static inline const std::string NEXT_EXERCISE = "nextExercise";
    static inline const std::string TIME_EXPIRED_NOTIFICATION_FINISHED = "timeExpiredNotificationFinished";
    static inline const std::string TIME_EXPIRED = "timeExpired"; // plain
    static inline const std::string SHOW_ANSWER_SOUND_STARTED = "showAnswerSoundStarted";
    static inline const std::string VERIFICATION_SEQUENCE_FINISHED = "verificationSequenceFinished";
    static inline const std::string VERIFICATION_SOUND_COMPLETE = "verificationSoundComplete";
    static inline const std::string VERIFICATION_SEQUENCE_STARTED = "verificationSequenceStarted";
    static inline const std::string RIGHT_ANSWER = "rightAnswer";
    static inline const std::string RIGHT_ANSWER_NOTIFICATION_FINISHED = "rightAnswerNotificationFinished";
    static inline const std::string RIGHT_ANSWER_SEQUENCE_FINISHED = "rightAnswerSequenceFinished";
    static inline const std::string WRONG_ANSWER = "wrongAnswer";
    static inline const std::string WRONG_ANSWER_NOTIFICATION_FINISHED = "wrongAnswerNotificationFinished";
    static inline const std::string LIVES_STATUS_NOTIFICATION_FINISHED = "livesStatusNotificationFinished";
    static inline const std::string WRONG_ANSWER_SEQUENCE_FINISHED = "wrongAnswerSequenceFinished";
    static inline const std::string TRY_DIFFERENT_ANSWER = "tryDifferentAnswer";
    static inline const std::string MODULE_TASK_AUDIO_SEQUENCE_COMPLETE = "moduleTaskAudioSequenceComplete";
    static inline const std::string MODULE_TASK_SOUND_COMPLETE = "moduleTaskSoundComplete";
    static inline const std::string MODULE_TASK_INTERRUPTED = "moduleTaskInterrupted";
    static inline const std::string MODULE_ACTIVITY_RESUMED = "moduleActivityResumed";
    static inline const std::string MODULE_ACTIVITY_PAUSED = "moduleActivityPaused";
    static inline const std::string MODULE_GRAPHICS_ADDED_TO_STAGE = "moduleGraphicsAddedToStage"; // plain
    // The module's own graphics file could not be loaded: the screen cannot be built.
    static inline const std::string MODULE_GRAPHICS_LOAD_ERROR = "moduleGraphicsLoadError"; // plain
    static inline const std::string WINDOW_MENU_CONSTRUCTED = "windowMenuConstructed";
    static inline const std::string MODULE_UI_LOADED = "moduleUILoaded";
    static inline const std::string ZOBO_STATES_CONSTRUCTED = "zoboStatesConstructed";
    static inline const std::string LIVES_SYSTEM_CONSTRUCTED = "livesSystemConstructed";
    static inline const std::string HOURGLASS_CONSTRUCTED = "hourglassConstructed";
    static inline const std::string REWARDS_SYSTEM_CONSTRUCTED = "rewardsSystemConstructed";
    static inline const std::string GAME_BUTTON_INITIALIZED = "gameButtonInitialized";
    static inline const std::string GAME_BUTTON_ADDED_TO_STAGE = "gameButtonAddedToStage";
    // Same string as LOAD_MODULE; sent only from the module's constructor, before anyone listens.
    static inline const std::string LOAD = "loadModule";
    static inline const std::string LOADED = "moduleLoaded";
    // Dispatched by the loader on itself while the outgoing module is still in place, so listeners
    // can act before it is unloaded.
    static inline const std::string UNLOAD = "unloadModule";
    static inline const std::string UNLOADED = "moduleUnloaded";

    // The payload fields start empty; the sender fills them after construction and before
    // dispatch.
    explicit ModuleEvent(std::string type) : Event(std::move(type)) {}

    std::shared_ptr<VisualObject> loadedVisualObject;
    std::string buttonName;
    // When this is set, the loader uses the ready object and does not look at
    // moduleInitializerClass.
    std::shared_ptr<ModuleInitializer> moduleInitializerInstance;
    // Read only when no ready object is given; a LOAD_MODULE request with neither makes the loader
    // throw.
    InitializerClass moduleInitializerClass;

    static std::vector<std::string> getEventsList();
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
