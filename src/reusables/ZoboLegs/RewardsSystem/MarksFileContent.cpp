/*
 * Turns the marks file's JSON object into fixed-size numbers and back. The reading is driven by
 * the expected shape, not by the JSON: each expected cell is asked for by position, so the result
 * has its full size whatever the file holds.
 */
#include "reusables/ZoboLegs/RewardsSystem/MarksFileContent.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zobolegs {
namespace {

double storedNumber(const nlohmann::json* array, std::size_t i) {
    // The order matters: the null, array and bounds checks must pass before the element is looked
    // at.
    if (!array || !array->is_array() || i >= array->size() || !(*array)[i].is_number()) return 0;
    return (*array)[i].get<double>();
}

// The pointer leads into data, so it holds only while data is alive and unchanged.
const nlohmann::json* valueOf(const nlohmann::json& data, const std::string& key) {
    if (!data.is_object()) return nullptr;
    const auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

} // namespace

std::string MarksFileContent::collectedRewardsKey(int rewardTypeIndex) {
    return "collectedRewards_" + std::to_string(rewardTypeIndex);
}

MarksFileContent MarksFileContent::read(const nlohmann::json& data, std::size_t levelCount) {
    MarksFileContent content;
    const nlohmann::json* marks = valueOf(data, LEVELS_MARKS);
    for (std::size_t row = 0; row < levelCount; ++row)
        content.marks.push_back(storedNumber(marks, row));
    for (int type = 1; type <= REWARD_TYPES_COUNT; ++type) {
        const nlohmann::json* counters = valueOf(data, collectedRewardsKey(type));
        for (std::size_t n = 0; n < REWARD_TYPE_REWARDS_COUNT; ++n)
            content.collectedRewards[static_cast<std::size_t>(type - 1)][n] = storedNumber(counters, n);
    }
    return content;
}

nlohmann::json MarksFileContent::numberToJson(double number) {
    // 2^53: every whole double up to it is exact as an int64.
    constexpr double EXACT = 9007199254740992.0;
    // 3.0 is written as 3 while 2.5 stays a double. The finite check and the bound keep the cast
    // within int64.
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= EXACT)
        return static_cast<std::int64_t>(number);
    return number;
}

int MarksFileContent::wholeNumber(double number) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(number)) return 0;
    const double cut = std::trunc(number);
    // The limits are compared as doubles before the cast: 3e9 gives 2147483647, and -2.9 gives -2.
    if (cut <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (cut >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(cut);
}

} // namespace zobolegs
