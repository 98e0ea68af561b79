// Messages of the joystick link come from another process: whatever arrives, reading a call must
// neither crash nor accept a call without its argument.
#include "reusables/ZoboLegs/Input/JoystickCalls.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto message = nlohmann::json::parse(data, data + size, nullptr, false);
    if (message.is_discarded()) return 0;
    using zobolegs::JoystickCalls;
    for (const auto receiver : {JoystickCalls::Receiver::Starter, JoystickCalls::Receiver::Connection}) {
        const auto call = JoystickCalls::read(message, receiver);
        if (call && !message.is_object()) std::abort();
    }
    return 0;
}
