#pragma once

#include "runtime/core/Lifetime.hpp"

#include <string>
#include <vector>

namespace zobolegs {

class Button;

// The one table of button groups: group name → the buttons that joined it, in joining order. It lives
// for the whole run and members are never taken out; entries are weak, so a button that is gone is
// skipped rather than reached.
class ButtonGroups {
public:
    static void join(const std::string& group, Button& button);
    // The members that still exist, in joining order (a button that joined twice is listed twice).
    static std::vector<Button*> members(const std::string& group);

private:
    static std::vector<std::pair<std::string, std::vector<runtime::WeakRef<Button>>>>& table();
};

} // namespace zobolegs
