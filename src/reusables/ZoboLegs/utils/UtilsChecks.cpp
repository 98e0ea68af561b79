/*
 * Backs two Utils templates: a class mismatch is only logged, the comparison then returning false,
 * while too few criteria throw before parallelSort can index past their end.
 */
#include "reusables/ZoboLegs/utils/Utils.hpp"

#include "runtime/core/Error.hpp"

namespace zobolegs {

void Utils::reportDifferentClasses() {
    runtime::debugLog(
        "Utils.objectPropertiesAreIdentical() : cei doi parametri sunt din clase diferite, deci nu "
        "pot fi comparati.");
}

void Utils::checkCriteria(std::size_t items, std::size_t criteria) {
    if (criteria < items)
        throw runtime::Error("Utils.parallelSort() : the criteria vector is shorter than the list of items.");
}

} // namespace zobolegs
