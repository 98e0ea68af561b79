#pragma once

#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <functional>
#include <string>

namespace zobolegs {

// A start that cannot go on (the loading screen's own graphics are missing or damaged) says why on
// standard error, in the desktop wrapper's message box where there is one, and ends the program with
// a failure status through `exit`.
void reportStartUpFailure(const std::string& why, runtime::DesktopWrapper& wrapper,
                          const std::function<void(int status)>& exit);

} // namespace zobolegs
