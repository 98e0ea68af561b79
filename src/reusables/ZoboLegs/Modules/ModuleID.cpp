/*
 * Reads a module's numbers through one shared check, and holds the setter for the verification
 * sequence's target clips.
 */
#include "reusables/ZoboLegs/Modules/ModuleID.hpp"

#include "reusables/ZoboLegs/Modules/VerificationSequenceInitializer.hpp"
#include "runtime/core/Error.hpp"

namespace zobolegs {

int ModuleID::checked(const std::optional<int>& index) const {
    // With domain 1 and game 2 set but no level, even indexDomeniu() throws.
    if (!complete()) throw runtime::Error(UNSET_ERROR);
    return *index;
}

int ModuleID::indexDomeniu() const {
    return checked(domain_);
}
int ModuleID::indexJoc() const {
    return checked(game_);
}
int ModuleID::indexNivel() const {
    return checked(level_);
}

void VerificationSequenceInitializer::setTargetClips(std::optional<std::vector<std::string>> clips) {
    dispatchEvent(TARGET_CLIPS_CHANGED);
    targetClips_ = std::move(clips);
}

} // namespace zobolegs
