/*
 * Turns a pair of clock readings into sound file names without leading zeros: readings 0 and 5
 * give d1_11_o12.mp3 and d1_11_m5.mp3.
 */
#include "specialized/freePractice/SpokenTime.hpp"

namespace freepractice {

std::string hourFile(int hourReading) {
    return "d1_11_o" + std::to_string(hourReading == 0 ? 12 : hourReading) + ".mp3";
}

std::string minuteFile(int minuteReading) {
    return "d1_11_m" + std::to_string(minuteReading) + ".mp3";
}

std::vector<std::string> spokenTime(int hourReading, int minuteReading) {
    return {hourFile(hourReading), minuteFile(minuteReading)};
}

} // namespace freepractice
