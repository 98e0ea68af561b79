#pragma once

#include "reusables/ZoboLegs/Defaults/SoundValue.hpp"

#include <string_view>
#include <vector>

namespace zobolegs {

// The default sound of every spoken reaction, roll-over and the background music: file names relative
// to the sound folder, "common" + separator + file. Built on first use from the separator of that
// moment, which is "/" once start-up has run; never changed afterwards.
//
// Members: DefaultSounds::get().RIGHT_ANSWERS_LIST; by name: DefaultSounds::byName("RIGHT_ANSWERS_LIST").
class DefaultSounds {
public:
    static const DefaultSounds& get();
    // The entry of that name, or nullptr when the table has none.
    static const SoundValue* byName(std::string_view entryName);
    // Every entry name, in declaration order.
    static const std::vector<std::string_view>& entryNames();
    // Builds the table again from the current Defaults (tests).
    static void reinitialize();

    SoundValue BACKGROUND_SONGS_LIST;
    SoundValue HOME_BUTTON_ROLLOVER_SOUND;
    SoundValue BACK_BUTTON_ROLLOVER_SOUND;
    SoundValue HELP_BUTTON_ROLLOVER_SOUND;
    SoundValue ABOUT_BUTTON_ROLLOVER_SOUND;
    SoundValue VERIFY_BUTTON_ROLLOVER_SOUND;
    SoundValue REPLAY_TASK_BUTTON_ROLLOVER_SOUND;
    SoundValue PRINT_BUTTON_ROLLOVER_SOUND;
    SoundValue EXIT_BUTTON_ROLLOVER_SOUND;
    SoundValue EXIT_PAGE_MESSAGE;
    SoundValue TIME_EXPIRED_VERIFICATION_FILENAME;
    SoundValue INVALID_INPUT_FILENAME;
    SoundValue SHORT_RIGHT_ANSWER_FILENAME;
    SoundValue SHORT_WRONG_ANSWER_FILENAME;
    SoundValue RIGHT_ANSWER_BONUS_PREFIX_SOUNDS_LIST;
    // One per frame of the mascot's reward animation; the empty entries read as the bare folder prefix.
    SoundValue RIGHT_ANSWER_BONUS_SOUNDS_LIST;
    SoundValue RIGHT_ANSWERS_LIST;
    SoundValue WRONG_ANSWERS_LIST;
    SoundValue TIME_EXPIRED_SOUNDS_LIST;
    SoundValue LIFE_LOST_FILENAME;
    SoundValue ALL_LIFES_LOST_FILENAME;
    SoundValue SHOW_RIGHT_ANSWER_FILENAME;
    SoundValue TRY_AGAIN_FILENAME;
    SoundValue NEXT_EXERCISE_FILENAME;
    SoundValue CHOOSE_OPTION_FILENAME;
    SoundValue REPLAY_GAME_FILENAME;
    SoundValue REPLAY_LEVEL_FILENAME;
    SoundValue CHOOSE_ANOTHER_GAME_FILENAME;
    SoundValue NEXT_LEVEL_FILENAME;
    SoundValue GAME_COMPLETE_ANIMATION_SOUND;
    SoundValue EXERCISE_COMPLETE_SONG;
    SoundValue REWARD_ANIMATION_SOUND;
    SoundValue WRONG_ANSWER_ZOBO_STATE_SOUND;
    SoundValue TIME_EXPIRED_ZOBO_STATE_SOUND;
    SoundValue ZOBO_BORED_STATE_SOUND;

private:
    DefaultSounds();
};

} // namespace zobolegs
