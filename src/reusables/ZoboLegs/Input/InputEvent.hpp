#pragma once

#include "runtime/core/Event.hpp"
#include "runtime/core/Lifetime.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

class InputController;

// Input that concerns one clip, as its input controller reports it (not bubbling). Made with its type
// only; the producer fills the fields. A visual object relays input as fresh events that carry the type
// and the code only.
class InputEvent : public runtime::Event {
public:
    static inline const std::string CLICK = "InputEvent_CLICK";
    static inline const std::string HOLDING_DOWN = "InputEvent_HOLDING_DOWN";
    static inline const std::string PRESSED = "InputEvent_PRESSED";
    static inline const std::string RELEASED = "InputEvent_RELEASED";
    static inline const std::string RELEASED_OUTSIDE = "InputEvent_RELEASED_OUTSIDE";
    static inline const std::string SELECT = "InputEvent_SELECT";
    static inline const std::string DESELECT = "InputEvent_DESELECT";
    static inline const std::string MOVE = "InputEvent_MOVE";

    explicit InputEvent(std::string type) : Event(std::move(type)) {}

    // Instance name of the controller's subject clip.
    std::string inputSubject;
    // The controller's input code (a gamepad button's code); -1 when it has none.
    int inputCode = -1;
    // The controller that made the event (empty on relayed events and once the controller is gone).
    runtime::WeakRef<InputController> inputController;

    // The printed gamepad button name of inputCode ("" when the code has none).
    std::string inputAction() const;

    static std::vector<std::string> getEventsList();
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
