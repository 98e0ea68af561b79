#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/display/Filters.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

// How a module's answer is checked: the child clips judged one by one (unset: the module checks
// itself), the glows of a right and a wrong target, and whether the framework ends the check itself.
class VerificationSequenceInitializer : public runtime::EventDispatcher {
public:
    static inline const std::string TARGET_CLIPS_CHANGED = "targetClipsChanged";

    const std::optional<std::vector<std::string>>& targetClips() const { return targetClips_; }
    // Announces the change while the old list is still in place, then stores the new one.
    void setTargetClips(std::optional<std::vector<std::string>> clips);

    runtime::GlowFilter rightAnswerGlow;
    runtime::GlowFilter wrongAnswerGlow;
    bool preventDefaultSequenceEnd = false;
    // Empty: the module's invalid-input sound.
    std::string invalidInputFilename;

private:
    std::optional<std::vector<std::string>> targetClips_;
};

} // namespace zobolegs
