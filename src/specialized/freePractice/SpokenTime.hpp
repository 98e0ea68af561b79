#pragma once

#include <string>
#include <vector>

namespace freepractice {

// The two sentences that speak the time the hands read, the hour first, then the minutes. An hour
// reading of 0 (the hour hand between 12 and 1) speaks twelve, as the display shows it.
std::string hourFile(int hourReading);
std::string minuteFile(int minuteReading);
std::vector<std::string> spokenTime(int hourReading, int minuteReading);

} // namespace freepractice
