/*
 * Checks how level marks and reward counts are kept in a JSON file, and how a second provider
 * stores such data behind a length prefix. The state of MarksAndRewardsPlayingHistory is static,
 * so newRun() unloads it and initializes it again to act as a restart that reads the file. The
 * getters show the state of the run and marks() shows the file; tests check both, since the two
 * can differ. The last test builds JSONDataProvider_runtime directly and needs no fixture.
 */
#include "ProgressFixture.hpp"

#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider.hpp"
#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider_runtime.hpp"

using nlohmann::json;
using zobolegs::MarksAndRewardsPlayingHistory;
using JSONDataProviderRuntime = zobolegs::JSONDataProvider_runtime;

class MarksAndRewardsTest : public ProgressFixture {
protected:
    void initialize() {
        MarksAndRewardsPlayingHistory::initialize(zobolegs::Defaults::DOMAINS_GAMES_LEVELS_TREE, *wrapper);
    }
    // unload() has to come first, because a second initialize() alone keeps the state already in
    // memory.
    void newRun() {
        MarksAndRewardsPlayingHistory::unload();
        initialize();
    }
    // Walks the table row by row, which is also the order of the stored levelsMarks, so the result
    // can be compared with the array by position. Domain 2, game 2, level 3 is the sixth row, for
    // example.
    static std::vector<int> allMarks() {
        std::vector<int> marks;
        for (const auto& [domain, game, level] : zobolegs::Defaults::DOMAINS_GAMES_LEVELS_TREE)
            marks.push_back(MarksAndRewardsPlayingHistory::getLevelMark(domain, game, level));
        return marks;
    }
    // Reward numbers start at 1, so reward 7 is found at index 6.
    static std::vector<int> counters(int type) {
        std::vector<int> counts;
        for (int n = 1; n <= 10; ++n)
            counts.push_back(MarksAndRewardsPlayingHistory::getCollectedRewardsCount(type, n));
        return counts;
    }
    const std::vector<int> zeros9 = std::vector<int>(9, 0);
    const std::vector<int> zeros10 = std::vector<int>(10, 0);
};

TEST_F(MarksAndRewardsTest, AFirstStartWritesTheEmptyObjectAndEachChangeWritesItsKeyOnly) {
    initialize();
    EXPECT_EQ(TempFolder::read(marksPath()), "{}");
    EXPECT_EQ(allMarks(), zeros9);
    for (int type = 1; type <= 3; ++type)
        EXPECT_EQ(counters(type), zeros10);

    MarksAndRewardsPlayingHistory::rewardCollected(2, 7);
    EXPECT_EQ(marks(), json::parse(R"({"collectedRewards_2":[0,0,0,0,0,0,1,0,0,0]})"));
    MarksAndRewardsPlayingHistory::setLevelMark(2, 2, 3, 3);
    EXPECT_EQ(marks()["levelsMarks"], json::parse("[0,0,0,0,0,3,0,0,0]"));
    MarksAndRewardsPlayingHistory::setLevelMark(9, 9, 9, 5);
    EXPECT_EQ(marks()["levelsMarks"], json::parse("[0,0,0,0,0,3,0,0,0]")) << "no row matched";
    EXPECT_EQ(MarksAndRewardsPlayingHistory::getLevelMark(9, 9, 9), 0);

    newRun();
    EXPECT_EQ(MarksAndRewardsPlayingHistory::getLevelMark(2, 2, 3), 3);
    EXPECT_EQ(MarksAndRewardsPlayingHistory::getCollectedRewardsCount(2, 7), 1);
}

TEST_F(MarksAndRewardsTest, WhatIsMissingOrNoNumberReadsAsZeroAndOtherKeysAreKept) {
    // The lists are too short, too long or hold values of other types. Fractions are cut towards
    // zero when read, so 2.9 gives 2 and -3.5 gives -3.
    writeMarks(R"({"levelsMarks":[1,2.9,-3.5,4],
                   "collectedRewards_1":[1,"two",null,{"x":1},5,6,7,8,9,10,11],
                   "collectedRewards_2":"not a list",
                   "collectedRewards_3":[1e300,-1e300],
                   "visits":{"count":12}})");
    initialize();
    EXPECT_EQ(allMarks(), (std::vector<int>{1, 2, -3, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(counters(1), (std::vector<int>{1, 0, 0, 0, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(counters(2), zeros10);
    // Converting a double this large straight to int is undefined in C++, so the value has to be
    // limited first.
    EXPECT_EQ(counters(3)[0], std::numeric_limits<int>::max()) << "held within range";
    EXPECT_EQ(counters(3)[1], std::numeric_limits<int>::min());

    MarksAndRewardsPlayingHistory::setLevelMark(1, 1, 1, 2);
    const json file = marks();
    // Only the changed slot gets a new value. The others keep their stored form, fractions
    // included, and the four stored marks are filled up with zeros to nine.
    EXPECT_EQ(file["levelsMarks"], json::parse("[2,2.9,-3.5,4,0,0,0,0,0]")) << "all nine, as stored";
    EXPECT_EQ(file["visits"], json::parse(R"({"count":12})"));
    EXPECT_EQ(file["collectedRewards_2"], "not a list") << "untouched until that type is saved";
}

TEST_F(MarksAndRewardsTest, TextThatIsNoObjectIsKeptAsideAndAFreshFileStarts) {
    // Valid JSON counts as damage too when its top level is a list, null or a number.
    for (const std::string text : {R"({"levelsMarks":[1,2)", "[1,2]", "null", "7", " ", "\xff{}"}) {
        writeMarks(text);
        debug.lines.clear();
        newRun();
        EXPECT_EQ(TempFolder::read(marksPath() + ".corrupt"), text);
        EXPECT_TRUE(debug.any("kept as \"" + marksPath() + ".corrupt\"")) << text;
        EXPECT_EQ(TempFolder::read(marksPath()), "{}");
        EXPECT_EQ(allMarks(), zeros9);
        MarksAndRewardsPlayingHistory::rewardCollected(1, 1);
        EXPECT_EQ(marks(), json::parse(R"({"collectedRewards_1":[1,0,0,0,0,0,0,0,0,0]})"));
        // Removed so that the next text is checked against its own kept file, not the one from
        // this pass.
        std::filesystem::remove(marksPath() + ".corrupt");
    }
}

TEST_F(MarksAndRewardsTest, AMarksFileThatCannotBeReadIsNeverWrittenOver) {
    std::filesystem::create_directories(progressFolder());
    // The link's target is its own name, so opening it fails with a loop.
    std::filesystem::create_symlink("marks_rewards.txt", marksPath()); // cannot be opened, even by root
    initialize();
    EXPECT_TRUE(debug.any("cannot be read"));
    MarksAndRewardsPlayingHistory::rewardCollected(2, 7);
    EXPECT_EQ(MarksAndRewardsPlayingHistory::getCollectedRewardsCount(2, 7), 1) << "kept for the run";
    EXPECT_TRUE(std::filesystem::is_symlink(marksPath()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(progressFolder()), {}), 1);
}

TEST_F(MarksAndRewardsTest, ASecondInitializeKeepsTheFirstStateAndOutOfRangeRewardsCountNothing) {
    writeMarks(R"({"levelsMarks":[5]})");
    initialize();
    // The 7 goes into the file behind the running state, which still answers 5 after the second
    // initialize().
    writeMarks(R"({"levelsMarks":[7]})");
    initialize();
    EXPECT_EQ(MarksAndRewardsPlayingHistory::getLevelMark(1, 1, 1), 5);

    // These pairs lie just outside the ranges, which are 1 to 3 for the type and 1 to 10 for the
    // number.
    for (const auto& [type, n] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 11}}) {
        MarksAndRewardsPlayingHistory::rewardCollected(type, n);
        EXPECT_EQ(MarksAndRewardsPlayingHistory::getCollectedRewardsCount(type, n), 0);
    }
    EXPECT_EQ(marks(), json::parse(R"({"levelsMarks":[7]})")) << "nothing was written";
}

TEST(JSONDataProviderRuntimeTest, KeepsOneLengthPrefixedTextUnderItsStorageFolder) {
    TempFolder temp;
    DebugLines debug;
    const std::string file = temp / "store/Korvalo/ZoboTap - Tikolo/marks_rewards.txt";
    {
        // The block ends this provider's life, so the one built after it can know the data only
        // from the file. Backslashes in the two names become folder separators in the path.
        zobolegs::JSONDataProvider_runtime provider("Korvalo\\ZoboTap - Tikolo", "\\marks_rewards.txt",
                                                    temp / "store");
        EXPECT_EQ(provider.filePath(), file);
        // An empty text is stored as its prefix alone, a length of zero. The size 2 is given
        // because a plain literal would end at the first zero byte.
        EXPECT_EQ(TempFolder::read(file), std::string("\0\0", 2));
        provider.saveObject("levelsMarks", json::array({1, 2}));
    }
    const std::string text = R"({"levelsMarks":[1,2]})";
    const std::string stored = JSONDataProviderRuntime::encodeLengthPrefixed(text);
    // The prefix is two bytes, high byte first. This text has 21 bytes, so the file starts with 0
    // and 21.
    ASSERT_EQ(stored, std::string(1, '\0') + static_cast<char>(text.size()) + text);
    EXPECT_EQ(TempFolder::read(file), stored);

    zobolegs::JSONDataProvider_runtime again("Korvalo\\ZoboTap - Tikolo", "\\marks_rewards.txt",
                                             temp / "store");
    EXPECT_EQ(again.loadObject("levelsMarks"), json::array({1, 2}));
    EXPECT_TRUE(again.loadObject("none").is_null());

    // Two bytes count up to 65535, so 70000 characters cannot be stored and the old file stays
    // whole.
    again.saveObject("big", std::string(70000, 'x'));
    EXPECT_TRUE(debug.any("do not fit its length prefix"));
    EXPECT_EQ(TempFolder::read(file), stored) << "never cut";

    // The prefix promises nine bytes but only two follow, so the file counts as damaged.
    TempFolder::write(file, std::string("\0\x09{}", 4));
    zobolegs::JSONDataProvider_runtime damaged("Korvalo\\ZoboTap - Tikolo", "\\marks_rewards.txt",
                                               temp / "store");
    EXPECT_TRUE(damaged.loadObject("levelsMarks").is_null());
    EXPECT_EQ(TempFolder::read(file + ".corrupt"), std::string("\0\x09{}", 4));

    // A folder name that climbs out with ".." is reported in the debug output, not by an
    // exception.
    EXPECT_NO_THROW(zobolegs::JSONDataProvider_runtime("../outside", "\\x.txt", temp / "store"));
    EXPECT_TRUE(debug.any("leads outside"));
}
