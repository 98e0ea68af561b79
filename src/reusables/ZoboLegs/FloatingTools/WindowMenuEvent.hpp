/*
 * Defines the event a menu bar sends for a pressed slot, together with the type strings that
 * listeners register for. The bar picks the click type from its button table, builds the event
 * with it, fills in clickedButtonName and dispatches it. Types shared with other floating tools
 * and output objects are references to the strings of those classes, while the bar's own types are
 * strings defined here. The two static queries cover both kinds.
 */
#pragma once

#include "reusables/ZoboLegs/FloatingTools/FloatingToolEvents.hpp"
#include "runtime/core/Event.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// A press of a menu-bar slot, typed by the button the slot shows; `clickedButtonName` is that button's
// MenuButtons name. The bar's own readiness and visual-object types share this vocabulary.
class WindowMenuEvent : public runtime::Event {
public:
    // The eight click types match the eight rows of the bar's button table one to one. A new
    // button needs a type here, a row there and a row in the vocabulary table.
    static inline const std::string HOME_BUTTON_CLICK = "homeButtonClick";
    static inline const std::string BACK_BUTTON_CLICK = "backButtonClick";
    static inline const std::string HELP_BUTTON_CLICK = "helpButtonClick";
    static inline const std::string ABOUT_BUTTON_CLICK = "aboutButtonClick";
    static inline const std::string VERIFY_BUTTON_CLICK = "verifyButtonClick";
    static inline const std::string REPLAY_TASK_BUTTON_CLICK = "replayTaskButtonClick";
    static inline const std::string PRINT_BUTTON_CLICK = "printButtonClick";
    static inline const std::string EXIT_BUTTON_CLICK = "exitButtonClick";
    // Sent once, plain, when the five slot buttons are first ready.
    static inline const std::string BUTTONS_CONSTRUCTED = "windowMenuButtonsConstructed";
    // A reference and not a copy, so this name and the one in FloatingToolEvents stay one string.
    // Code that listens under either name gets the same events, and a changed value needs editing
    // in one place only.
    static inline const std::string& FLOATING_TOOL_CONSTRUCTED =
        FloatingToolEvents::FLOATING_TOOL_CONSTRUCTED;
    static inline const std::string& FLOATING_TOOL_GRAPHICS_LOADED =
        FloatingToolEvents::FLOATING_TOOL_GRAPHICS_LOADED;
    static inline const std::string& SHOW = FloatingToolEvents::SHOW;
    static inline const std::string& HIDE = FloatingToolEvents::HIDE;
    static inline const std::string& INPUT_LOCKED = FloatingToolEvents::INPUT_LOCKED;
    static inline const std::string& INPUT_UNLOCKED = FloatingToolEvents::INPUT_UNLOCKED;
    // From here to UNLOADED the strings belong to OutputObjectEvents and are shared in the same
    // way.
    static inline const std::string& LOAD = OutputObjectEvents::LOAD;
    static inline const std::string& CREATE_FROM_LIBRARY = OutputObjectEvents::CREATE_FROM_LIBRARY;
    static inline const std::string& LOAD_ERROR = OutputObjectEvents::LOAD_ERROR;
    static inline const std::string& LOADED = OutputObjectEvents::LOADED;
    static inline const std::string& ADDED_TO_STAGE = OutputObjectEvents::ADDED_TO_STAGE;
    static inline const std::string& PLAY = OutputObjectEvents::PLAY;
    static inline const std::string& PAUSE = OutputObjectEvents::PAUSE;
    static inline const std::string& RESUME = OutputObjectEvents::RESUME;
    static inline const std::string& STOP = OutputObjectEvents::STOP;
    static inline const std::string& UNLOAD = OutputObjectEvents::UNLOAD;
    static inline const std::string& UNLOADED = OutputObjectEvents::UNLOADED;
    // Declared for modules; the bar never sends these.
    static inline const std::string HOME_BUTTON_PRESSED = "homeButtonPressed";
    static inline const std::string BACK_BUTTON_PRESSED = "backButtonPressed";
    static inline const std::string HELP_BUTTON_PRESSED = "helpButtonPressed";
    static inline const std::string ABOUT_BUTTON_PRESSED = "aboutButtonPressed";
    static inline const std::string VERIFY_BUTTON_PRESSED = "verifyButtonPressed";
    static inline const std::string REPLAY_TASK_BUTTON_PRESSED = "replayTaskButtonPressed";
    static inline const std::string PRINT_BUTTON_PRESSED = "printButtonPressed";
    static inline const std::string EXIT_BUTTON_PRESSED = "exitButtonPressed";
    static inline const std::string HOME_BUTTON_RELEASED = "homeButtonReleased";
    static inline const std::string BACK_BUTTON_RELEASED = "backButtonReleased";
    static inline const std::string HELP_BUTTON_RELEASED = "helpButtonReleased";
    static inline const std::string ABOUT_BUTTON_RELEASED = "aboutButtonReleased";
    static inline const std::string VERIFY_BUTTON_RELEASED = "verifyButtonReleased";
    static inline const std::string REPLAY_TASK_BUTTON_RELEASED = "replayTaskButtonReleased";
    static inline const std::string PRINT_BUTTON_RELEASED = "printButtonReleased";
    static inline const std::string EXIT_BUTTON_RELEASED = "exitButtonReleased";
    static inline const std::string MENU_BAR_ROLLOVER = "menuBarRollover";
    static inline const std::string MENU_BAR_ROLLOUT = "menuBarRollout";
    static inline const std::string WINDOW_MENU_DISABLED = "windowMenuDisabled";
    static inline const std::string WINDOW_MENU_ENABLED = "windowMenuEnabled";

    // Explicit, so that a plain string never turns into an event unnoticed. The type is taken by
    // value and moved on; it is not checked against the vocabulary.
    explicit WindowMenuEvent(std::string type) : Event(std::move(type)) {}

    // Empty after construction. The bar sets it just before dispatching a click, so one listener
    // can serve several click types and still tell the buttons apart.
    std::string clickedButtonName;
    // Never filled.
    std::string pressedButtonName;
    std::string releasedButtonName;

    // Both queries work without an event object and read the same table.
    static std::vector<std::string> getEventsList();
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
