#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace zobolegs {

// What the marks engine reads of the marks file's object: "levelsMarks", the marks of the level table's
// rows in order, and "collectedRewards_1" to "collectedRewards_3", ten counters each. A key that is
// absent or no array, an entry that is missing or no number: 0. Entries beyond the rows or the tenth are
// ignored. Numbers stay as stored (they are answered cut to whole numbers).
struct MarksFileContent {
    static constexpr int REWARD_TYPES_COUNT = 3;
    static constexpr int REWARD_TYPE_REWARDS_COUNT = 10;
    using Counters = std::array<double, REWARD_TYPE_REWARDS_COUNT>;

    static inline const std::string LEVELS_MARKS = "levelsMarks";
    // "collectedRewards_" and the type's number.
    static std::string collectedRewardsKey(int rewardTypeIndex);

    std::vector<double> marks;
    std::array<Counters, REWARD_TYPES_COUNT> collectedRewards{};

    static MarksFileContent read(const nlohmann::json& data, std::size_t levelCount);
    // The numbers as a JSON array, whole ones without a fraction.
    template <class Numbers> static nlohmann::json numbersToJson(const Numbers& numbers) {
        nlohmann::json list = nlohmann::json::array();
        for (const double number : numbers)
            list.push_back(numberToJson(number));
        return list;
    }
    static nlohmann::json numberToJson(double number);
    // Cut toward zero and held within the range of int, so a huge stored number cannot overflow.
    static int wholeNumber(double number);
};

} // namespace zobolegs
