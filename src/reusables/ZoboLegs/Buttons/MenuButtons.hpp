#pragma once

#include <string>

namespace zobolegs {

// The names of the menu buttons, as modules list them slot by slot. The empty name is an empty slot
// (no symbol, disabled) and the only name a list may repeat.
struct MenuButtons {
    // The volume button has its own place on the bar; no module lists it for a slot.
    static inline const std::string VOLUME = "VolumeButton";
    static inline const std::string HOME = "HomeButton";
    static inline const std::string BACK = "BackButton";
    static inline const std::string HELP = "HelpButton";
    static inline const std::string ABOUT = "AboutButton";
    static inline const std::string VERIFY = "VerifyButton";
    static inline const std::string REPLAY_TASK = "ReplayTaskButton";
    static inline const std::string PRINT = "PrintButton";
    static inline const std::string EXIT = "ExitButton";
    static inline const std::string FAKE_BUTTON = "";
};

} // namespace zobolegs
