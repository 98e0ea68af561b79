/*
 * Works out hand angles and converts alarm texts, keeping no state.
 */
#include "specialized/mod_5_1_1/LiveClock.hpp"

namespace mod_5_1_1 {

HandAngles handAnglesAt(const runtime::LocalDateTime& time) {
    // At 15:30:20 this gives 465, 182 and 120 degrees.
    return {time.hours * 30 + time.minutes / 2.0, time.minutes * 6 + time.seconds / 10.0, time.seconds * 6.0};
}

std::string storedAlarmText(const std::string& typed) {
    if (typed.size() >= 2 && typed.front() == '0') return typed.substr(1, 1);
    return typed;
}

std::string shownAlarmText(const std::string& stored) {
    // An empty text stays empty.
    return stored.size() == 1 ? "0" + stored : stored;
}

} // namespace mod_5_1_1
