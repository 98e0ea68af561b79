#pragma once

#include <string>

namespace zobolegs {

// When a reward is deserved; any other value means never.
struct AccessMode {
    static inline const std::string STRAIGHT = "straightAccess";
    static inline const std::string AFTER_DOMAIN_COMPLETION = "afterDomainCompletion";
    static inline const std::string AFTER_GAME_COMPLETION = "afterGameCompletion";
};

} // namespace zobolegs
