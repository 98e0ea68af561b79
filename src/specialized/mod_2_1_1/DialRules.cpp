/*
 * Keeps the fixed order of the movable numerals and the rules that compare lists against it, index
 * by index.
 */
#include "specialized/mod_2_1_1/DialRules.hpp"

#include <algorithm>

namespace brokendial {

const std::vector<int>& correctNumerals() {
    static const std::vector<int> numerals{1, 2, 4, 5, 7, 8, 10, 11};
    return numerals;
}

// Compares only up to the shorter list, so an empty list counts as deranged.
bool isDerangement(const std::vector<int>& shown) {
    const auto& right = correctNumerals();
    for (std::size_t i = 0; i < shown.size() && i < right.size(); ++i)
        if (shown[i] == right[i]) return false;
    return true;
}

// Shuffles at least once, and ends only if `shuffle` can reach a derangement.
void derange(std::vector<int>& numerals, const std::function<void(std::vector<int>&)>& shuffle) {
    do
        shuffle(numerals);
    while (!isDerangement(numerals));
}

// For example, 7 gives 4 and 3 gives -1.
int placeOf(int numeral) {
    const auto& right = correctNumerals();
    const auto it = std::find(right.begin(), right.end(), numeral);
    return it == right.end() ? -1 : static_cast<int>(it - right.begin());
}

} // namespace brokendial
