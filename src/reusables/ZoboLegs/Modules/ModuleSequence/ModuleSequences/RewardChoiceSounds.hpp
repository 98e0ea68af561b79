#pragma once

#include <string>
#include <vector>

namespace zobolegs::RewardChoiceSounds {

// What Zobo answers to the feeling picked at the end (1 to 4) after the one picked at the start (0 when
// none was picked in this run): one of four variants, chosen by u in [0, 1), the middle two twice as
// often as the outer ones.
std::string emoticonAnswer(int startEmoticon, int endEmoticon, double u);
// Zobo's word on the level's mark (0 counts as 1), one of four variants chosen by u in [0, 1).
std::string markSentence(int mark, double u);
// The sound files of animation reward n (1 to 10): the first loops under the animation, the others
// play once, in order.
const std::vector<std::string>& animationSounds(int n);

} // namespace zobolegs::RewardChoiceSounds
