#pragma once

#include "runtime/services/NativeApp.hpp"

#include <string>

namespace mod_5_1_1 {

// The rotations, in degrees clockwise from 12, of the three hands at a local time: the second hand jumps
// once a second, the minute hand moves a tenth of a degree a second, the hour hand half a degree a minute.
// The hour hand's angle goes past 360 after noon; the display brings it into its range.
struct HandAngles {
    double hour;
    double minute;
    double second;
};
HandAngles handAnglesAt(const runtime::LocalDateTime& time);

// An alarm text as stored when the child arms the alarm: a text of two or more characters that starts
// with "0" keeps only its second character ("07" → "7", "00" → "0"); anything else stays as typed.
std::string storedAlarmText(const std::string& typed);
// A stored alarm text as the field shows it again: one character gets a "0" in front ("7" → "07").
std::string shownAlarmText(const std::string& stored);

} // namespace mod_5_1_1
