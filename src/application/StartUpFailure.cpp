/*
 * Writes to standard error before opening the message box, so the reason is already out by then;
 * an empty exit function is skipped.
 */
#include "application/StartUpFailure.hpp"

#include <cstdio>

namespace zobolegs {

void reportStartUpFailure(const std::string& why, runtime::DesktopWrapper& wrapper,
                          const std::function<void(int status)>& exit) {
    const std::string text = "The game cannot start: " + why;
    std::fprintf(stderr, "tikolo: %s\n", text.c_str());
    if (wrapper.present()) wrapper.showMessageBox(text, "ZoboTap - Tikolo");
    if (exit) exit(1);
}

} // namespace zobolegs
