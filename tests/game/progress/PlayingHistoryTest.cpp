#include "ProgressFixture.hpp"

#include "reusables/ZoboLegs/RewardsSystem/TextDataProvider.hpp"

#include <functional>

using zobolegs::StoredPlayingHistory;

namespace {

const std::string FRESH = "string:playedGames:false,false,false,false,false,false";

} // namespace

class PlayingHistoryTest : public ProgressFixture {
protected:
    void initialize() {
        StoredPlayingHistory::initialize(zobolegs::Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, *wrapper);
    }
    void newRun() {
        StoredPlayingHistory::unload();
        initialize();
    }
};

TEST_F(PlayingHistoryTest, AFirstStartMakesTheFoldersAndTheFreshRecord) {
    ASSERT_FALSE(exists(temp / "data"));
    initialize();
    EXPECT_EQ(history(), FRESH);
    EXPECT_EQ(FRESH.size(), 54u);
    EXPECT_FALSE(StoredPlayingHistory::playingHistoryExists());
    for (const auto& [domain, game] : {std::pair{1, 1}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}})
        EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(domain, game));
    EXPECT_FALSE(exists(historyPath() + ".corrupt")) << "a missing file is no damage";
}

TEST_F(PlayingHistoryTest, AStoredHistoryGivesCompletionsAwardsAndDomains) {
    writeHistory("string:playedGames:true,false,true");
    initialize();
    EXPECT_TRUE(StoredPlayingHistory::playingHistoryExists());
    EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(1, 1));
    EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(2, 1));
    EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(2, 2));
    EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(3, 1)) << "an empty slot";
    EXPECT_TRUE(StoredPlayingHistory::getGameAwarded(1, 1)) << "completed in an earlier run";
    EXPECT_FALSE(StoredPlayingHistory::getGameAwarded(2, 1));
    const std::vector<bool> domainsCompleted = {true, false, true, true, true};
    for (int domain = 1; domain <= 5; ++domain) {
        EXPECT_EQ(StoredPlayingHistory::getDomainCompleted(domain), domainsCompleted[domain - 1]) << domain;
        EXPECT_EQ(StoredPlayingHistory::getDomainAwarded(domain), domainsCompleted[domain - 1]) << domain;
    }
    EXPECT_FALSE(StoredPlayingHistory::getDomainCompleted(0));
    EXPECT_FALSE(StoredPlayingHistory::getDomainCompleted(6));
    EXPECT_EQ(history(), "string:playedGames:true,false,true") << "nothing is written at start-up";

    StoredPlayingHistory::setGameCompleted(3, 1);
    EXPECT_EQ(history(), "string:playedGames:true,false,true,true,null,null");
    EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(4, 1)) << "written as null, still not completed";
    EXPECT_EQ(TempFolder::read(historyPath() + ".corrupt"), "string:playedGames:true,false,true")
        << "the short value was kept before it was rewritten";

    StoredPlayingHistory::setGameCompleted(2, 1);
    EXPECT_TRUE(StoredPlayingHistory::getDomainCompleted(2)) << "both of its games now";
}

TEST_F(PlayingHistoryTest, NumbersOutsideTheTablesRaiseTheirErrorsOrAreIgnored) {
    initialize();
    const std::string domainError =
        "param_domainIndex este inafara domeniului de indecsi pentru domeniile existente";
    const std::string gameError =
        "param_gameIndex este inafara domeniului de indecsi pentru jocurile existente";
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { StoredPlayingHistory::setGameCompleted(1, 2); },
         "StoredPlayingHistory.gameCompleted() error: " + gameError},
        {[] { StoredPlayingHistory::getGameCompleted(2, 0); },
         "StoredPlayingHistory.gameCompleted() error: " + gameError},
        {[] { StoredPlayingHistory::setGameCompleted(6, 1); },
         "StoredPlayingHistory.gameCompleted() error: " + domainError},
        {[] { StoredPlayingHistory::getGameCompleted(0, 1); },
         "StoredPlayingHistory.gameCompleted() error: " + domainError},
        {[] { StoredPlayingHistory::setGameAwarded(6, 1); },
         "StoredPlayingHistory.setGameAwarded() error: " + domainError},
        {[] { StoredPlayingHistory::setGameAwarded(5, 2); },
         "StoredPlayingHistory.setGameAwarded() error: " + gameError},
        {[] { StoredPlayingHistory::getGameAwarded(-3, 1); },
         "StoredPlayingHistory.getGameAwarded() error: " + domainError},
        {[] { StoredPlayingHistory::getGameAwarded(3, 3); },
         "StoredPlayingHistory.getGameAwarded() error: " + gameError},
        {[] {
             StoredPlayingHistory::initialize({{1}},
                                              *std::make_unique<runtime::DesktopWrapper>(Presence::Absent));
         },
         "StoredPlayingHistory.initialize() error: clasa este deja initializata; initializarea se face o "
         "singura "
         "data."},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error, expected: " << c.message;
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // One past the domain after the last is ignored.
    EXPECT_NO_THROW(StoredPlayingHistory::setGameCompleted(7, 1));
    EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(7, 1));
    EXPECT_FALSE(StoredPlayingHistory::getGameAwarded(7, 9));
    EXPECT_EQ(history(), FRESH);
}

TEST_F(PlayingHistoryTest, OtherRecordsAreWrittenBackUntilAReset) {
    writeHistory("string:playedGames:false,false,false,false,false,true\rstring:other:x\rlist:names:a,b");
    initialize();
    StoredPlayingHistory::setGameCompleted(1, 1);
    EXPECT_EQ(history(),
              "list:names:a,b\rstring:other:x\rstring:playedGames:true,false,false,false,false,true");

    StoredPlayingHistory::resetPlayingHistory();
    EXPECT_EQ(history(), FRESH);
    EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(1, 1));
    EXPECT_TRUE(StoredPlayingHistory::playingHistoryExists()) << "a reset leaves the start-up flag";
}

TEST_F(PlayingHistoryTest, AwardsLastForTheRunAndAreDerivedAgainAtTheNextStart) {
    initialize();
    StoredPlayingHistory::setGameAwarded(2, 2);
    StoredPlayingHistory::setDomainAwarded(3);
    EXPECT_TRUE(StoredPlayingHistory::getGameAwarded(2, 2));
    EXPECT_TRUE(StoredPlayingHistory::getDomainAwarded(3));
    EXPECT_EQ(history(), FRESH) << "awards are not stored";
    StoredPlayingHistory::setGameCompleted(1, 1);

    newRun();
    EXPECT_FALSE(StoredPlayingHistory::getGameAwarded(2, 2));
    EXPECT_FALSE(StoredPlayingHistory::getDomainAwarded(3)) << "its game is not completed";
    EXPECT_TRUE(StoredPlayingHistory::getGameAwarded(1, 1));
    EXPECT_TRUE(StoredPlayingHistory::getDomainAwarded(1));
    EXPECT_TRUE(StoredPlayingHistory::playingHistoryExists());
}

TEST_F(PlayingHistoryTest, AFileWithoutAHistoryIsKeptAsideBeforeTheFreshOneIsWritten) {
    const std::vector<std::string> damaged = {
        "string:playedGames:",
        "list:playedGames:true,true",
        std::string("\x01\xff garbage", 10),
        "string:other:x\r\nstring:playedGames:true,true,true,true,true,true",
    };
    for (const std::string& text : damaged) {
        writeHistory(text);
        debug.lines.clear();
        newRun();
        EXPECT_EQ(history(), FRESH);
        EXPECT_EQ(TempFolder::read(historyPath() + ".corrupt"), text);
        EXPECT_TRUE(debug.any("kept as \"" + historyPath() + ".corrupt\""));
        EXPECT_FALSE(StoredPlayingHistory::playingHistoryExists());
        std::filesystem::remove(historyPath() + ".corrupt");
    }
    writeHistory("");
    newRun();
    EXPECT_EQ(history(), FRESH);
    EXPECT_FALSE(exists(historyPath() + ".corrupt")) << "an empty file holds nothing to keep";
}

TEST_F(PlayingHistoryTest, AKeptFileIsNeverOverwrittenByTheNextDamage) {
    writeHistory("first damage");
    initialize();
    writeHistory("second damage");
    newRun();
    EXPECT_EQ(TempFolder::read(historyPath() + ".corrupt"), "first damage");
    EXPECT_EQ(TempFolder::read(historyPath() + ".corrupt-2"), "second damage");
}

TEST_F(PlayingHistoryTest, AWriteThatFailsIsReportedAndTheRunGoesOn) {
    initialize();
    // A folder in the file's place cannot be replaced by a file (permissions would not stop root).
    std::filesystem::remove(historyPath());
    std::filesystem::create_directory(historyPath());
    debug.lines.clear();
    StoredPlayingHistory::setGameCompleted(1, 1);
    EXPECT_TRUE(debug.any(historyPath() + "\" was not written"));
    EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(1, 1));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(progressFolder()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(PlayingHistoryTest, WithoutTheWrapperNothingIsReadOrWritten) {
    useWrapper(Presence::Absent);
    writeHistory("string:playedGames:true,true,true,true,true,true");
    initialize();
    EXPECT_FALSE(StoredPlayingHistory::playingHistoryExists());
    EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(1, 1));
    StoredPlayingHistory::setGameCompleted(2, 2);
    EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(2, 2));
    EXPECT_EQ(history(), "string:playedGames:true,true,true,true,true,true");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(progressFolder()), {}), 1);
}

TEST(TextDataProviderTest, ListsAreAppendedAndLookedUp) {
    TempFolder temp;
    runtime::DesktopWrapper files(runtime::DesktopWrapper::Presence::Present);
    zobolegs::TextDataProvider provider(files, temp / "a\\b", "\\data.txt");
    provider.addListItem("seen", "x");
    provider.addListItem("seen", "y");
    EXPECT_TRUE(provider.listContainsValue("seen", "y"));
    EXPECT_FALSE(provider.listContainsValue("seen", "z"));
    EXPECT_FALSE(provider.listContainsValue("none", "x"));
    EXPECT_EQ(TempFolder::read(temp / "a/b/data.txt"), "list:seen:x,y");
    TempFolder::write(temp / "a/b/data.txt", "string:s:v");
    provider.reloadDataFromFile();
    EXPECT_EQ(provider.getList("seen"), nullptr);
    EXPECT_EQ(provider.getString("s"), "v");
}
