#pragma once

#include <string>

namespace zobolegs {

// Values of the TARGET_OS switch. Compare with these constants, never with the names ("IOS", "WINDOWS").
struct OperatingSystem {
    static inline const std::string ANDROID = "ANDROID";
    static inline const std::string IOS = "_IOS_";
    static inline const std::string MAC = "MAC";
    static inline const std::string WINDOWS = "WIN";
};

} // namespace zobolegs
