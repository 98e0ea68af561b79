#pragma once

#include "reusables/ZoboLegs/Input/InputController.hpp"

#include "runtime/display/Geometry.hpp"

#include <optional>
#include <set>
#include <string>

namespace zobolegs {

// The pointer (and, on touch screens, the primary touch) over the subject:
//   PRESSED button down on the subject, RELEASED button up on it, CLICK a click on it,
//   SELECT / DESELECT roll over / out (not when the subject is only uncovered under a resting pointer), MOVE
//   pointer moves over it (or a child of it), RELEASED_OUTSIDE a button up anywhere off the subject after a
//   press on it, HOLDING_DOWN once per frame after a press on the subject until the next button up.
// Hooks are installed when a type is first subscribed (or, when no subject is set yet, once it is).
class MouseInputController : public InputController {
public:
    explicit MouseInputController(int inputCode = -1);
    ~MouseInputController() override;

    void release() override;

protected:
    void hookDeviceFor(const std::string& type) override;
    void subjectSet() override;

private:
    void install(const std::string& type);
    void onDown(runtime::Event&);
    void onUp(runtime::Event&);
    void onStageUp(runtime::Event& event);
    void onRollOver(runtime::Event&);
    void onRollOut(runtime::Event&);
    void rememberPointer(runtime::Event& event);
    void onMove(runtime::Event&);
    void onClick(runtime::Event&);
    void onHoldStart(runtime::Event&);
    void onHoldTick(runtime::Event&);
    void onHoldEnd(runtime::Event&);
    bool isOnSubject(const runtime::Event& event) const;

    std::set<std::string> hookedTypes_;
    // Where the pointer's last move on the stage took it.
    std::optional<runtime::Point> lastPointer_;
};

} // namespace zobolegs
