#pragma once

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"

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
    static inline const std::string& CLICK = InputEvent::CLICK;
    static inline const std::string& PRESSED = InputEvent::PRESSED;
    static inline const std::string& RELEASED = InputEvent::RELEASED;
    static inline const std::string& RELEASED_OUTSIDE = InputEvent::RELEASED_OUTSIDE;
    static inline const std::string& SELECT = InputEvent::SELECT;
    static inline const std::string& DESELECT = InputEvent::DESELECT;
    static inline const std::string& MOVE = InputEvent::MOVE;
    static inline const std::string& SHOW = VisualObjectEvents::SHOW;
    static inline const std::string& HIDE = VisualObjectEvents::HIDE;
    static inline const std::string& INPUT_LOCKED = VisualObjectEvents::INPUT_LOCKED;
    static inline const std::string& INPUT_UNLOCKED = VisualObjectEvents::INPUT_UNLOCKED;
    static inline const std::string& LOAD = OutputObjectEvents::LOAD;
    static inline const std::string& LOAD_ERROR = OutputObjectEvents::LOAD_ERROR;
    static inline const std::string& LOADED = OutputObjectEvents::LOADED;
    static inline const std::string& ADDED_TO_STAGE = OutputObjectEvents::ADDED_TO_STAGE;
    static inline const std::string& PLAY = OutputObjectEvents::PLAY;
    static inline const std::string& PAUSE = OutputObjectEvents::PAUSE;
    static inline const std::string& RESUME = OutputObjectEvents::RESUME;
    static inline const std::string& STOP = OutputObjectEvents::STOP;
    static inline const std::string& UNLOAD = OutputObjectEvents::UNLOAD;
    // Declared, never sent by a button (only sound sequences send it).
    static inline const std::string& UNLOADED = OutputObjectEvents::UNLOADED;

    // The names of the constants, in declaration order.
    static std::vector<std::string> getEventsList();
    // Whether the type equals the value of one of the constants.
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
