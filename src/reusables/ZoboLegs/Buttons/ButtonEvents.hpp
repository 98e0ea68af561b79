#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// The event types that buttons send and that code listening to buttons uses. The input types carry the
// strings of InputEvent (its holding-down type excepted), the last fourteen those of the visual and
// output-object vocabularies. "enabled", "disabled" and "createFromLibrary" are sent by buttons too but
// are named through VisualObjectEvents.
struct ButtonEvents {
    static inline const std::string BUTTON_STATE_CHANGED = "buttonStateChanged";
    // Declared, never sent.
    static inline const std::string BUTTON_MOUSE_DOWN = "buttonMouseDown";
    static inline const std::string BUTTON_MOUSE_UP = "buttonMouseUp";
    static inline const std::string BUTTON_ROLL_OVER = "buttonRollOver";
    static inline const std::string BUTTON_ROLL_OUT = "buttonRollOut";
    static inline const std::string TRIGGER_STARTED = "buttonTriggerStarted";
    static inline const std::string TRIGGER_STEP = "buttonTriggerStepped";
    static inline const std::string TRIGGER_COMPLETE = "buttonTriggerComplete";
    static inline const std::string TRIGGER_ENABLED = "buttonTriggerEnabled";
    static inline const std::string TRIGGER_DISABLED = "buttonTriggerDisabled";
    static inline const std::string TRIGGER_ADDED_TO_STAGE = "buttonTriggerAddedToStage";
    static inline const std::string CLICK = "InputEvent_CLICK";
    static inline const std::string PRESSED = "InputEvent_PRESSED";
    static inline const std::string RELEASED = "InputEvent_RELEASED";
    static inline const std::string RELEASED_OUTSIDE = "InputEvent_RELEASED_OUTSIDE";
    static inline const std::string SELECT = "InputEvent_SELECT";
    static inline const std::string DESELECT = "InputEvent_DESELECT";
    static inline const std::string MOVE = "InputEvent_MOVE";
    static inline const std::string SHOW = "showVisualObject";
    static inline const std::string HIDE = "hideVisualObject";
    static inline const std::string INPUT_LOCKED = "inputLocked";
    static inline const std::string INPUT_UNLOCKED = "inputUnlocked";
    static inline const std::string LOAD = "loadOutputObject";
    static inline const std::string LOAD_ERROR = "outputObjectLoadError";
    static inline const std::string LOADED = "OutputObjectLoaded";
    static inline const std::string ADDED_TO_STAGE = "outputObjectAdded";
    static inline const std::string PLAY = "playOutputObject";
    static inline const std::string PAUSE = "pauseOutputObject";
    static inline const std::string RESUME = "resumeOutputObject";
    static inline const std::string STOP = "stopOutputObject";
    static inline const std::string UNLOAD = "unloadOutputObject";
    // Declared, never sent by a button (only sound sequences send it).
    static inline const std::string UNLOADED = "outputObjectUnloaded";

    // The names of the constants, in declaration order.
    static std::vector<std::string> getEventsList();
    // Whether the type equals the value of one of the constants.
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
