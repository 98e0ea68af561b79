#include "runtime/services/NativeApp.hpp"

#include "runtime/core/Error.hpp"

#include <cstdlib>
#include <ctime>
#include <sys/utsname.h>

namespace runtime {

LocalDateTime systemLocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min,         local.tm_sec,     local.tm_wday};
}

void NativeApp::exit(int code) {
    if (exitHandler_) {
        exitHandler_(code);
        return;
    }
    std::exit(code);
}

void NativeApp::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw Error("NativeApp.setScreenSize: the size " + std::to_string(width) + " x " +
                    std::to_string(height) + " is not positive");
    screenWidth_ = width;
    screenHeight_ = height;
}

void NativeApp::setIdleMode(IdleMode mode) {
    if (mode == idleMode_) return;
    idleMode_ = mode;
    if (idleModeHandler_) idleModeHandler_(mode);
}

std::string NativeApp::hostOsName() {
    utsname names{};
    if (::uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

} // namespace runtime
