#pragma once

#include <functional>
#include <vector>

namespace brokendial {

// The movable numerals of the dial, in the order of their clips (drag_1, drag_2, ... drag_11); 3, 6, 9
// and 12 belong to the dial itself.
const std::vector<int>& correctNumerals();

// Whether no clip shows the numeral of its own place.
bool isDerangement(const std::vector<int>& shown);

// Shuffles `numerals` with `shuffle` until no position holds its own numeral, however many rounds it
// takes (a shuffle gives a derangement about a third of the time).
void derange(std::vector<int>& numerals, const std::function<void(std::vector<int>&)>& shuffle);

// The index in correctNumerals() of the place where `numeral` belongs; -1 for a numeral not movable.
int placeOf(int numeral);

} // namespace brokendial
