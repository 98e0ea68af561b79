#pragma once

#include "runtime/display/TimelineDef.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace asset_tests {

// Checks a compiled library against a requirement list (docs/assets.md, "Requirement lists") and
// returns one readable line per unmet item, e.g. `root > button_1 > states: 1 frames, expected 3`.
std::vector<std::string> checkRequirements(const runtime::AnimLibraryDef& library,
                                           const nlohmann::json& requirements);

} // namespace asset_tests
