#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/RewardChoiceSounds.hpp"

#include <array>
#include <cmath>

namespace zobolegs::RewardChoiceSounds {

namespace {

// Happy, sad, surprised, angry: the initials of the four feelings.
constexpr std::array<char, 4> FEELING_LETTERS{'b', 't', 's', 'f'};

char feelingLetter(int emoticon) {
    return FEELING_LETTERS.at(static_cast<std::size_t>(emoticon - 1));
}

std::vector<std::string> soundsOf(int n, int count) {
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i)
        files.push_back("snd" + std::to_string(n) + "_" + std::to_string(i) + ".mp3");
    return files;
}

} // namespace

std::string emoticonAnswer(int startEmoticon, int endEmoticon, double u) {
    // Without a start feeling the answer speaks of the end feeling alone: the cell where both are it.
    const int start = startEmoticon >= 1 && startEmoticon <= 4 ? startEmoticon : endEmoticon;
    const int variant = 1 + static_cast<int>(std::lround(3 * u));
    return std::string("C_") + feelingLetter(start) + feelingLetter(endEmoticon) + std::to_string(variant) +
           ".mp3";
}

std::string markSentence(int mark, double u) {
    const int variant = 1 + static_cast<int>(std::floor(3.9999 * u));
    return "c_mr" + std::to_string(mark == 0 ? 1 : mark) + std::to_string(variant) + ".mp3";
}

const std::vector<std::string>& animationSounds(int n) {
    // Animation 2 plays to the sounds of animation 1.
    static const std::array<std::vector<std::string>, 10> table{
        soundsOf(1, 4), soundsOf(1, 4), soundsOf(3, 3), soundsOf(4, 3), soundsOf(5, 4),
        soundsOf(6, 3), soundsOf(7, 4), soundsOf(8, 2), soundsOf(9, 3), soundsOf(10, 4)};
    return table.at(static_cast<std::size_t>(n - 1));
}

} // namespace zobolegs::RewardChoiceSounds
