/*
 * Checks the table of default sound names and the replacements a module can lay over it. The table
 * is static and takes the path separator in force when it is built, so the order of configuring,
 * switching the separator and rebuilding decides how each name reads. The fixture builds it with
 * slashes, and one test rebuilds it earlier in that order to get the backslash. Lookups by name
 * are compared by address as well as by content, since they hand out the stored entries.
 */
#include "game/defaults/ConfiguredGame.hpp"

#include "reusables/ZoboLegs/Defaults/ModuleSounds.hpp"

namespace zobolegs {
namespace {

class DefaultSoundsTest : public ConfiguredGame {
protected:
    // The base constructor has already configured the game, which sets the separator anew. The
    // switch must come before the rebuild, or the names would be built with the backslash.
    DefaultSoundsTest() {
        switchSeparatorAsStartUpDoes();
        DefaultSounds::reinitialize();
    }
    // Leaves the table as a started program has it.
    ~DefaultSoundsTest() override {
        // The table outlives the fixture, and a test may have rebuilt it with backslashes, so both
        // steps are repeated here.
        switchSeparatorAsStartUpDoes();
        DefaultSounds::reinitialize();
    }
};

TEST_F(DefaultSoundsTest, NamesCarryTheSeparatorOfTheirFirstUseAndAreReachableByName) {
    const auto& sounds = DefaultSounds::get();
    EXPECT_EQ(sounds.HOME_BUTTON_ROLLOVER_SOUND.asText(), "common/acasa.mp3");
    EXPECT_EQ(sounds.NEXT_EXERCISE_FILENAME.asText(), "common/alt_exercitiu.mp3");
    EXPECT_EQ(sounds.ZOBO_BORED_STATE_SOUND.asText(), "common/3xknock.mp3");
    // A list of one song is still a list, and its kind differs from the TextList of the answer
    // lists below.
    EXPECT_EQ(sounds.BACKGROUND_SONGS_LIST.kind(), SoundValue::Kind::GeneralList);
    EXPECT_EQ(sounds.BACKGROUND_SONGS_LIST.asList(), std::vector<std::string>{"common/background_1.mp3"});

    const std::tuple<const char*, std::size_t, const char*, const char*> lists[] = {
        {"RIGHT_ANSWERS_LIST", 10, "common/corect_1.mp3", "common/corect_10.mp3"},
        {"WRONG_ANSWERS_LIST", 10, "common/gresit_1.mp3", "common/gresit_10.mp3"},
        {"TIME_EXPIRED_SOUNDS_LIST", 5, "common/timp_expirat_1.mp3", "common/timp_expirat_5.mp3"},
    };
    for (const auto& [name, size, first, last] : lists) {
        const SoundValue* list = DefaultSounds::byName(name);
        ASSERT_TRUE(list) << name;
        EXPECT_EQ(list->kind(), SoundValue::Kind::TextList);
        ASSERT_EQ(list->asList().size(), size) << name;
        EXPECT_EQ(list->asList().front(), first);
        EXPECT_EQ(list->asList().back(), last);
    }

    // The count pins the size of the table, and the loop shows that each listed name can be looked
    // up. Adding or removing an entry means changing the number here.
    EXPECT_EQ(DefaultSounds::entryNames().size(), 35u);
    for (const auto name : DefaultSounds::entryNames())
        EXPECT_TRUE(DefaultSounds::byName(name)) << name;
    EXPECT_EQ(DefaultSounds::byName("NEXT_LEVEL_FILENAME"), &sounds.NEXT_LEVEL_FILENAME);
    EXPECT_EQ(DefaultSounds::byName("NO_SUCH_ENTRY"), nullptr);
    // Names are matched with their case.
    EXPECT_EQ(DefaultSounds::byName("right_answers_list"), nullptr);
}

TEST_F(DefaultSoundsTest, TheRewardSpeechListsGetTheFolderOnceAndTheEmptyEntriesBecomeTheBarePrefix) {
    const auto& sounds = DefaultSounds::get();
    EXPECT_EQ(sounds.RIGHT_ANSWER_BONUS_PREFIX_SOUNDS_LIST.asList(),
              (std::vector<std::string>{"common/c_c1.mp3", "common/c_c2.mp3", "common/c_c1.mp3",
                                        "common/c_c2.mp3"}));
    // The fifth and ninth entries have no file name, so the folder prefix is all that is left of
    // them. They keep their places, which leaves the positions of the other entries unchanged.
    EXPECT_EQ(sounds.RIGHT_ANSWER_BONUS_SOUNDS_LIST.asList(),
              (std::vector<std::string>{"common/d1_1_dc.mp3", "common/d1_2_dc.mp3", "common/d2_1_dc.mp3",
                                        "common/d2_2_dc.mp3", "common/", "common/d3_2_dc.mp3",
                                        "common/d3_3_dc.mp3", "common/d3_4_dc.mp3", "common/"}));
}

TEST_F(DefaultSoundsTest, ATableBuiltBeforeStartUpSetTheSeparatorKeepsTheBackslash) {
    // Configuring again undoes the fixture's switch to the slash, and the table is rebuilt before
    // the switch is repeated.
    configure(BuildSwitches::ofBuild());
    DefaultSounds::reinitialize();
    EXPECT_EQ(DefaultSounds::get().TRY_AGAIN_FILENAME.asText(), "common\\mai_incearca.mp3");
}

TEST_F(DefaultSoundsTest, ModuleReplacementsAnswerFirstAndNullOrAbsentFallBackToTheDefault) {
    ModuleSounds table;
    const SoundValue* defaultPraise = DefaultSounds::byName("RIGHT_ANSWERS_LIST");
    // Compares addresses: without a replacement the caller gets the entry of the default table
    // itself.
    EXPECT_EQ(table.getSoundsNames("RIGHT_ANSWERS_LIST"), defaultPraise); // the very default list

    table.setSoundsNames("REWARD_ANIMATION_SOUND", SoundValue::text(""));
    table.setSoundsNames("TRY_AGAIN_FILENAME", SoundValue::text("mod_1/incearca.mp3"));
    table.setSoundsNames("TRY_AGAIN_FILENAME", SoundValue::text("mod_1/iar.mp3"));
    // Setting nullopt is accepted, but the lookup then goes on to the default as if nothing had
    // been set.
    table.setSoundsNames("LIFE_LOST_FILENAME", std::nullopt);
    table.setSoundsNames("WRONG_ANSWERS_LIST", SoundValue::textList({"mod_1/nu.mp3"}));

    const std::pair<const char*, const char*> texts[] = {
        {"REWARD_ANIMATION_SOUND", ""},                      // empty replaces: plays nothing
        {"TRY_AGAIN_FILENAME", "mod_1/iar.mp3"},             // the later replacement wins
        {"LIFE_LOST_FILENAME", "common/viata_pierduta.mp3"}, // null is no replacement
        {"CHOOSE_OPTION_FILENAME", "common/alege.mp3"},      // never replaced
    };
    for (const auto& [name, expected] : texts) {
        const SoundValue* value = table.getSoundsNames(name);
        // Stops the test before a null result is dereferenced on the next line.
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(value->asText(), expected) << name;
    }

    const SoundValue* list = table.getSoundsNames("WRONG_ANSWERS_LIST");
    EXPECT_EQ(list->asList(), std::vector<std::string>{"mod_1/nu.mp3"});
    EXPECT_EQ(table.getSoundsNames("WRONG_ANSWERS_LIST"), list); // the stored object, not a copy
    // A name found neither among the replacements nor in the default table gives null, so callers
    // must check before they use the result.
    EXPECT_EQ(table.getSoundsNames("NOT_AN_ENTRY"), nullptr);
}

} // namespace
} // namespace zobolegs
