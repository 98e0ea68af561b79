/*
 * Builds the table of default sound names on first use and finds its entries by member or by name.
 * The constructor composes the paths from the common sound folder and the separator of that
 * moment. A constant list pairs each name with its member, and both the lookup by name and the
 * list of names run over it. Later changes to the defaults reach the table only through a rebuild,
 * which writes over the same object.
 */
#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"

#include <array>
#include <memory>

namespace zobolegs {
namespace {

// Holds a pointer to a member rather than to a value, so the list can be constant and exist before
// the table is built.
struct Entry {
    std::string_view name;
    SoundValue DefaultSounds::*member;
};

// Forms the text and the member pointer from the same word, so the two cannot drift apart.
#define ZT_ENTRY(name)                                                                                       \
    Entry {                                                                                                  \
#name, &DefaultSounds::name                                                                          \
    }
// A member missing from this list can still be read directly, but byName() does not find it and
// entryNames() leaves it out. The order here is the order entryNames() reports, so a new member
// goes in the same place as in the class.
constexpr std::array entries{
    ZT_ENTRY(BACKGROUND_SONGS_LIST),
    ZT_ENTRY(HOME_BUTTON_ROLLOVER_SOUND),
    ZT_ENTRY(BACK_BUTTON_ROLLOVER_SOUND),
    ZT_ENTRY(HELP_BUTTON_ROLLOVER_SOUND),
    ZT_ENTRY(ABOUT_BUTTON_ROLLOVER_SOUND),
    ZT_ENTRY(VERIFY_BUTTON_ROLLOVER_SOUND),
    ZT_ENTRY(REPLAY_TASK_BUTTON_ROLLOVER_SOUND),
    ZT_ENTRY(PRINT_BUTTON_ROLLOVER_SOUND),
    ZT_ENTRY(EXIT_BUTTON_ROLLOVER_SOUND),
    ZT_ENTRY(EXIT_PAGE_MESSAGE),
    ZT_ENTRY(TIME_EXPIRED_VERIFICATION_FILENAME),
    ZT_ENTRY(INVALID_INPUT_FILENAME),
    ZT_ENTRY(SHORT_RIGHT_ANSWER_FILENAME),
    ZT_ENTRY(SHORT_WRONG_ANSWER_FILENAME),
    ZT_ENTRY(RIGHT_ANSWER_BONUS_PREFIX_SOUNDS_LIST),
    ZT_ENTRY(RIGHT_ANSWER_BONUS_SOUNDS_LIST),
    ZT_ENTRY(RIGHT_ANSWERS_LIST),
    ZT_ENTRY(WRONG_ANSWERS_LIST),
    ZT_ENTRY(TIME_EXPIRED_SOUNDS_LIST),
    ZT_ENTRY(LIFE_LOST_FILENAME),
    ZT_ENTRY(ALL_LIFES_LOST_FILENAME),
    ZT_ENTRY(SHOW_RIGHT_ANSWER_FILENAME),
    ZT_ENTRY(TRY_AGAIN_FILENAME),
    ZT_ENTRY(NEXT_EXERCISE_FILENAME),
    ZT_ENTRY(CHOOSE_OPTION_FILENAME),
    ZT_ENTRY(REPLAY_GAME_FILENAME),
    ZT_ENTRY(REPLAY_LEVEL_FILENAME),
    ZT_ENTRY(CHOOSE_ANOTHER_GAME_FILENAME),
    ZT_ENTRY(NEXT_LEVEL_FILENAME),
    ZT_ENTRY(GAME_COMPLETE_ANIMATION_SOUND),
    ZT_ENTRY(EXERCISE_COMPLETE_SONG),
    ZT_ENTRY(REWARD_ANIMATION_SOUND),
    ZT_ENTRY(WRONG_ANSWER_ZOBO_STATE_SOUND),
    ZT_ENTRY(TIME_EXPIRED_ZOBO_STATE_SOUND),
    ZT_ENTRY(ZOBO_BORED_STATE_SOUND),
};
#undef ZT_ENTRY

// Stays null until get() or reinitialize() builds the table, which lets the defaults be set before
// any path is formed.
std::unique_ptr<DefaultSounds>& table() {
    static std::unique_ptr<DefaultSounds> sounds;
    return sounds;
}

// Numbers start at 1 and have no leading zeros: the stem "corect_" with a count of 10 gives
// corect_1.mp3 to corect_10.mp3 behind the prefix. A count of 0 gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, std::string_view stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(prefix + std::string(stem) + std::to_string(i) + ".mp3");
    return names;
}

// Puts `prefix` in front of every element of a list.
SoundValue prefixed(const SoundValue& list, const std::string& prefix) {
    // An empty name is kept and becomes the prefix alone, so the positions of the other names do
    // not shift.
    std::vector<std::string> names;
    for (const auto& name : list.asList())
        names.push_back(prefix + name);
    return SoundValue::textList(std::move(names));
}

} // namespace

DefaultSounds::DefaultSounds() {
    Defaults::initialize();
    // With the folder "common" and the separator "/" this is "common/", and text("acasa.mp3") then
    // gives "common/acasa.mp3".
    const std::string folder = Defaults::COMMON_SOUNDS_FOLDER_NAME + Defaults::OS_DEPENDENT_PATH_SEPARATOR;
    const auto text = [&](std::string_view file) { return SoundValue::text(folder + std::string(file)); };

    BACKGROUND_SONGS_LIST = SoundValue::generalList({folder + "background_1.mp3"});
    HOME_BUTTON_ROLLOVER_SOUND = text("acasa.mp3");
    BACK_BUTTON_ROLLOVER_SOUND = text("inapoi.mp3");
    HELP_BUTTON_ROLLOVER_SOUND = text("ajutor.mp3");
    ABOUT_BUTTON_ROLLOVER_SOUND = text("despre.mp3");
    VERIFY_BUTTON_ROLLOVER_SOUND = text("verifica.mp3");
    REPLAY_TASK_BUTTON_ROLLOVER_SOUND = text("reia_sarcina.mp3");
    PRINT_BUTTON_ROLLOVER_SOUND = text("tipareste.mp3");
    EXIT_BUTTON_ROLLOVER_SOUND = text("iesire.mp3");
    EXIT_PAGE_MESSAGE = text("mesaj_iesire.mp3");
    TIME_EXPIRED_VERIFICATION_FILENAME = text("timp_expirat_verifica.mp3");
    INVALID_INPUT_FILENAME = text("no_input.mp3");
    SHORT_RIGHT_ANSWER_FILENAME = text("check_right.mp3");
    SHORT_WRONG_ANSWER_FILENAME = text("check_wrong.mp3");
    // Declared bare; the folder is put in front of each element once every entry is formed.
    RIGHT_ANSWER_BONUS_PREFIX_SOUNDS_LIST =
        SoundValue::textList({"c_c1.mp3", "c_c2.mp3", "c_c1.mp3", "c_c2.mp3"});
    // Nine places, of which the fifth and the ninth are empty. The place ties a sound to its
    // frame, so an empty name must not be dropped.
    RIGHT_ANSWER_BONUS_SOUNDS_LIST =
        SoundValue::textList({"d1_1_dc.mp3", "d1_2_dc.mp3", "d2_1_dc.mp3", "d2_2_dc.mp3", "", "d3_2_dc.mp3",
                              "d3_3_dc.mp3", "d3_4_dc.mp3", ""});
    // This list and the next two get the folder from numbered() already. Passing them through
    // prefixed() as well would put it in front twice.
    RIGHT_ANSWERS_LIST = SoundValue::textList(numbered(folder, "corect_", 10));
    WRONG_ANSWERS_LIST = SoundValue::textList(numbered(folder, "gresit_", 10));
    TIME_EXPIRED_SOUNDS_LIST = SoundValue::textList(numbered(folder, "timp_expirat_", 5));
    LIFE_LOST_FILENAME = text("viata_pierduta.mp3");
    ALL_LIFES_LOST_FILENAME = text("vieti_pierdute.mp3");
    SHOW_RIGHT_ANSWER_FILENAME = text("raspunsul_corect.mp3");
    TRY_AGAIN_FILENAME = text("mai_incearca.mp3");
    NEXT_EXERCISE_FILENAME = text("alt_exercitiu.mp3");
    CHOOSE_OPTION_FILENAME = text("alege.mp3");
    REPLAY_GAME_FILENAME = text("reiau_jocul.mp3");
    REPLAY_LEVEL_FILENAME = text("reiau_nivelul.mp3");
    CHOOSE_ANOTHER_GAME_FILENAME = text("aleg_alt_joc.mp3");
    NEXT_LEVEL_FILENAME = text("nivel_urmator.mp3");
    GAME_COMPLETE_ANIMATION_SOUND = text("rightAnswer2.mp3");
    EXERCISE_COMPLETE_SONG = text("zobo_song_short.mp3");
    REWARD_ANIMATION_SOUND = text("reward_sound.mp3");
    WRONG_ANSWER_ZOBO_STATE_SOUND = text("wrongAnswer2.mp3");
    TIME_EXPIRED_ZOBO_STATE_SOUND = text("timeExpired2.mp3");
    ZOBO_BORED_STATE_SOUND = text("3xknock.mp3");

    RIGHT_ANSWER_BONUS_PREFIX_SOUNDS_LIST = prefixed(RIGHT_ANSWER_BONUS_PREFIX_SOUNDS_LIST, folder);
    RIGHT_ANSWER_BONUS_SOUNDS_LIST = prefixed(RIGHT_ANSWER_BONUS_SOUNDS_LIST, folder);
}

const DefaultSounds& DefaultSounds::get() {
    auto& sounds = table();
    // The constructor is private, so the object is made with new here; std::make_unique could not
    // reach it.
    if (!sounds) sounds.reset(new DefaultSounds());
    return *sounds;
}

const SoundValue* DefaultSounds::byName(std::string_view entryName) {
    const DefaultSounds& sounds = get();
    // The name must match exactly, upper and lower case included. The result points into the
    // shared table and is not the caller's to free.
    for (const auto& entry : entries)
        if (entry.name == entryName) return &(sounds.*entry.member);
    return nullptr;
}

const std::vector<std::string_view>& DefaultSounds::entryNames() {
    // Made once, on the first call. The views refer to string literals, so they stay valid for the
    // whole run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& entry : entries)
            all.push_back(entry.name);
        return all;
    }();
    return names;
}

void DefaultSounds::reinitialize() {
    // In place, so entries already handed out stay valid.
    auto& sounds = table();
    // The new table is complete before the assignment begins, so if building it throws, the old
    // one is unchanged.
    if (sounds)
        *sounds = DefaultSounds();
    else
        sounds.reset(new DefaultSounds());
}

} // namespace zobolegs
