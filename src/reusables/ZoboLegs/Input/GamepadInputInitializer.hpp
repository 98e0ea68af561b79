#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// Pairs the printed buttons of a gamepad with a module's buttons, by position in two parallel lists, and
// translates between printed names and button codes ("6" and "7" are crossed over; "9" and "select" are
// one button).
class GamepadInputInitializer {
public:
    // Appends the code of the printed name (any case) and the module button's name. A printed name that
    // no gamepad button carries is refused and appends nothing, so the two lists stay paired.
    void addAction(std::string_view printedName, const std::string& moduleButtonName);

    // The printed name of a button code; "" for codes no button has.
    static std::string getInputCodeAssociatedAction(int code);
    // The code of a printed name (any case); -1 when no button carries it.
    static int codeOfPrintedName(std::string_view printedName);

    const std::vector<int>& gamepadButtonsCodes() const { return gamepadButtonsCodes_; }
    const std::vector<std::string>& moduleButtonsName() const { return moduleButtonsName_; }

private:
    std::vector<int> gamepadButtonsCodes_;
    std::vector<std::string> moduleButtonsName_;
};

} // namespace zobolegs
