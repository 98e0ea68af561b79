#pragma once

#include "../defaults/ConfiguredGame.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include "reusables/ZoboLegs/Input/JoystickCalls.hpp"
#include "runtime/services/LocalConnection.hpp"

#include <nlohmann/json.hpp>

#include <string>

// A joystick server played by the test: it calls the application over the real joystick link, in the
// same process, and connects again whenever the application has closed its end.
class JoystickFixture : public ConfiguredGame {
protected:
    // Sends one call and lets the application read the link.
    bool serverCalls(const std::string& call, const nlohmann::json& argument) {
        return serverSends({{"call", call}, {"args", nlohmann::json::array({argument})}});
    }
    bool serverSends(const nlohmann::json& message) {
        server.poll();
        if (!server.isOpen() && !server.connect(zobolegs::JoystickCalls::CONNECTION_NAME)) return false;
        const bool sent = server.send(message);
        run_.advance(zobolegs::JoystickCalls::POLL_INTERVAL_MS);
        return sent;
    }

    TempFolder temp;
    DebugLines debug;
    runtime::LocalConnectionOptions sockets{temp / "sockets", std::nullopt};
    runtime::LocalConnection server{sockets};
};
