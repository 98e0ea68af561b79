/*
 * Checks how completed games and awards survive restarts, and what happens when the history file
 * is missing, damaged, unreadable or cannot be written. StoredPlayingHistory keeps static state,
 * so newRun() unloads it and initializes it again to act as a restart, and tests change the file
 * in between to choose what is found. The getters show the state of the run and history() shows
 * the file; the two may differ, for instance when a write fails. Completions are stored, while
 * awards are derived from them at start-up and last only for the run. The last test uses
 * TextDataProvider directly.
 */
#include "ProgressFixture.hpp"

#include "reusables/ZoboLegs/RewardsSystem/ProgressFiles.hpp"
#include "reusables/ZoboLegs/RewardsSystem/TextDataProvider.hpp"

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using zobolegs::StoredPlayingHistory;

namespace {

// A record is a type, a name and a value, parted by colons. The six flags follow the table's order
// of games: 1/1, 2/1, 2/2, 3/1, 4/1 and 5/1, written as domain/game.
const std::string FRESH = "string:playedGames:false,false,false,false,false,false";

} // namespace

class PlayingHistoryTest : public ProgressFixture {
protected:
    void initialize() {
        StoredPlayingHistory::initialize(zobolegs::Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, *wrapper);
    }
    // The order matters: initialize() raises an error while the class is still initialized.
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
    // The flag tells what was found at start-up, so it stays false although the file has just been
    // written.
    EXPECT_FALSE(StoredPlayingHistory::playingHistoryExists());
    for (const auto& [domain, game] : {std::pair{1, 1}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}})
        EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(domain, game));
    EXPECT_FALSE(exists(historyPath() + ".corrupt")) << "a missing file is no damage";
}

TEST_F(PlayingHistoryTest, AStoredHistoryGivesCompletionsAwardsAndDomains) {
    writeHistory("string:playedGames:true,false,true,true,false,true");
    initialize();
    EXPECT_TRUE(StoredPlayingHistory::playingHistoryExists());
    EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(1, 1));
    EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(2, 1));
    EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(2, 2));
    EXPECT_TRUE(StoredPlayingHistory::getGameAwarded(1, 1)) << "completed in an earlier run";
    EXPECT_FALSE(StoredPlayingHistory::getGameAwarded(2, 1));
    // Domain 2 has the second and third flags, false and true, so it is not completed. The other
    // domains have one game and follow its flag.
    const std::vector<bool> domainsCompleted = {true, false, true, false, true};
    for (int domain = 1; domain <= 5; ++domain) {
        EXPECT_EQ(StoredPlayingHistory::getDomainCompleted(domain), domainsCompleted[domain - 1]) << domain;
        EXPECT_EQ(StoredPlayingHistory::getDomainAwarded(domain), domainsCompleted[domain - 1]) << domain;
    }
    // Domain numbers outside 1 to 5 simply read as false here, whereas the game getters raise an
    // error for 0 and 6.
    EXPECT_FALSE(StoredPlayingHistory::getDomainCompleted(0));
    EXPECT_FALSE(StoredPlayingHistory::getDomainCompleted(6));
    EXPECT_EQ(history(), "string:playedGames:true,false,true,true,false,true")
        << "nothing is written at start-up";
    EXPECT_FALSE(exists(historyPath() + ".corrupt"));

    // Game 2/1 owns the second flag, the only one that changes in the file.
    StoredPlayingHistory::setGameCompleted(2, 1);
    EXPECT_TRUE(StoredPlayingHistory::getDomainCompleted(2)) << "both of its games now";
    EXPECT_EQ(history(), "string:playedGames:true,true,true,true,false,true");
}

TEST_F(PlayingHistoryTest, ATruncatedOrNullSlottedHistoryIsSetAsideOnceAndItsUnreadGamesAreNotCompleted) {
    // The values are too short, hold null, or hold an empty slot and an unknown word. In all three
    // the first and third flags are true and the fifth, for domain 4, cannot be read.
    for (const std::string value : {"true,false,true", "true,null,true,null,null,true", "true,,true,x"}) {
        SCOPED_TRACE(value);
        writeHistory("string:playedGames:" + value);
        newRun();
        EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(1, 1)) << "what could be read is kept";
        EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(2, 2));
        EXPECT_FALSE(StoredPlayingHistory::getDomainCompleted(4))
            << "an unread game never completes a domain";
        EXPECT_FALSE(StoredPlayingHistory::getDomainAwarded(4));
        EXPECT_EQ(TempFolder::read(historyPath() + ".corrupt"), "string:playedGames:" + value);
        // Unlike a whole history, a damaged one is written again at start-up, with readable flags
        // in all its slots.
        const std::string rewritten = history();
        EXPECT_EQ(rewritten.find("null"), std::string::npos) << rewritten;
        EXPECT_TRUE(rewritten.starts_with("string:playedGames:true,")) << rewritten;

        // If the repaired text still counted as damaged, this start would set a second file aside.
        newRun();
        EXPECT_EQ(history(), rewritten) << "the rewritten file is whole";
        EXPECT_FALSE(exists(historyPath() + ".corrupt-2")) << "set aside once, not at every start";
        // A kept file is not replaced, so leaving it would send the next value to another name and
        // the check above would read the old text.
        std::filesystem::remove(historyPath() + ".corrupt");
    }
}

TEST_F(PlayingHistoryTest, AHistoryThatCannotBeReadLivesInMemoryAndIsNeverWrittenOver) {
    // A link to itself cannot be opened, whoever runs the tests (root reads any permission).
    std::filesystem::create_directories(progressFolder());
    std::filesystem::create_symlink("playingHistory.txt", historyPath());
    initialize();
    EXPECT_TRUE(debug.any("cannot be read")) << "the debug output says why";
    EXPECT_TRUE(debug.any("not written over"));
    StoredPlayingHistory::setGameCompleted(1, 1);
    EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(1, 1)) << "the run goes on in memory";
    // The reset is a second way to reach the file, and it must respect the link as well.
    StoredPlayingHistory::resetPlayingHistory();
    // Moving a new file over the path would replace the link itself, so its survival shows that no
    // write took place.
    EXPECT_TRUE(std::filesystem::is_symlink(historyPath())) << "never replaced";
    EXPECT_EQ(std::filesystem::read_symlink(historyPath()), "playingHistory.txt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(progressFolder()), {}), 1)
        << "nothing kept aside, no temporary file left";
}

TEST_F(PlayingHistoryTest, TemporaryFilesOfKilledWritesAreRemovedAtTheNextStart) {
    // The temporary files of a writer that has ended, and of one still running (this process).
    const pid_t ended = ::fork();
    // The child leaves through _exit(), so it runs none of the test program's clean-up. Once
    // waitpid() has collected it, its process id belongs to a writer that has ended.
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    std::filesystem::create_directories(progressFolder());
    // The name carries the file it was meant for and the process id of its writer. The clean-up
    // needs both: the id to spare a write in progress, the file name to spare the leftovers of
    // other files.
    const std::string killed = progressFolder() + "/.playingHistory.txt.tmp-" + std::to_string(ended) + "-0";
    const std::string running =
        progressFolder() + "/.playingHistory.txt.tmp-" + std::to_string(::getpid()) + "-7";
    const std::string otherFile = progressFolder() + "/.other.txt.tmp-" + std::to_string(ended) + "-0";
    for (const std::string& path : {killed, running, otherFile})
        TempFolder::write(path, "torn");
    initialize();
    EXPECT_FALSE(exists(killed));
    EXPECT_TRUE(exists(running)) << "a write still going on is left alone";
    EXPECT_TRUE(exists(otherFile)) << "only the history's own";
}

TEST_F(PlayingHistoryTest, NumbersOutsideTheTablesRaiseTheirErrorsOrAreIgnored) {
    initialize();
    // The errors are compared as whole texts, in Romanian. This one says that the domain index is
    // outside the existing domains, the next one says the same of the game index.
    const std::string domainError =
        "param_domainIndex este inafara domeniului de indecsi pentru domeniile existente";
    const std::string gameError =
        "param_gameIndex este inafara domeniului de indecsi pentru jocurile existente";
    // The calls are wrapped in functions so that they run inside the try block below, not while
    // the table is built.
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // Both the setter and the getter for completion report themselves as gameCompleted(). Game
    // numbers are checked per domain: 2 is too high for domains 1 and 5, which have one game.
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
             // The state is already initialized at this point, so the call fails whatever table
             // and wrapper it is given.
             StoredPlayingHistory::initialize({{1}},
                                              *std::make_unique<runtime::DesktopWrapper>(Presence::Absent));
         },
         "StoredPlayingHistory.initialize() error: clasa este deja initializata; initializarea se face o "
         "singura "
         "data."},
    };
    for (const auto& c : cases) {
        // ADD_FAILURE() records the failure without leaving the loop, so the remaining cases still
        // run.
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
    // With domain 7 the game number is not checked either, so 9 raises nothing.
    EXPECT_FALSE(StoredPlayingHistory::getGameAwarded(7, 9));
    EXPECT_EQ(history(), FRESH);
}

TEST_F(PlayingHistoryTest, OtherRecordsAreWrittenBackUntilAReset) {
    // Records are parted by a single carriage return. The one for the games comes first here, to
    // show that its place does not matter.
    writeHistory("string:playedGames:false,false,false,false,false,true\rstring:other:x\rlist:names:a,b");
    initialize();
    StoredPlayingHistory::setGameCompleted(1, 1);
    // Records are not written in the order they were read: the list now comes first, and other
    // stands before playedGames.
    EXPECT_EQ(history(),
              "list:names:a,b\rstring:other:x\rstring:playedGames:true,false,false,false,false,true");

    StoredPlayingHistory::resetPlayingHistory();
    // The reset drops the foreign records too and leaves only the fresh one.
    EXPECT_EQ(history(), FRESH);
    EXPECT_FALSE(StoredPlayingHistory::getGameCompleted(1, 1));
    EXPECT_TRUE(StoredPlayingHistory::playingHistoryExists()) << "a reset leaves the start-up flag";
}

TEST_F(PlayingHistoryTest, AwardsLastForTheRunAndAreDerivedAgainAtTheNextStart) {
    initialize();
    // Both awards are given without a completed game behind them, so nothing in the file can bring
    // them back. Game 1/1, completed below, is the counterpart: its award was never set, yet it
    // appears after the restart.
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
    // In turn: a record without a value, a list where a string is expected, bytes that form no
    // record, and records parted by \r\n instead of \r. In the last one even six readable flags
    // are not accepted.
    const std::vector<std::string> damaged = {
        "string:playedGames:",
        "list:playedGames:true,true",
        std::string("\x01\xff garbage", 10),
        "string:other:x\r\nstring:playedGames:true,true,true,true,true,true",
    };
    for (const std::string& text : damaged) {
        writeHistory(text);
        // Cleared so that the message checked below must come from this pass.
        debug.lines.clear();
        newRun();
        EXPECT_EQ(history(), FRESH);
        EXPECT_EQ(TempFolder::read(historyPath() + ".corrupt"), text);
        EXPECT_TRUE(debug.any("kept as \"" + historyPath() + ".corrupt\""));
        EXPECT_FALSE(StoredPlayingHistory::playingHistoryExists());
        std::filesystem::remove(historyPath() + ".corrupt");
    }
    // Here the fresh record is written as for damaged text, but no file is set aside.
    writeHistory("");
    newRun();
    EXPECT_EQ(history(), FRESH);
    EXPECT_FALSE(exists(historyPath() + ".corrupt")) << "an empty file holds nothing to keep";
}

TEST_F(PlayingHistoryTest, DamageIsMovedAsideNotCopiedAndTheKeptFilesAreBounded) {
    // Over the size limit, a folder and a FIFO in the file's place: all damage, moved as they are.
    const std::string large(zobolegs::ProgressFiles::MAX_FILE_BYTES + 1, 'x');
    using Make = std::function<void()>;
    // Pairs the words expected in the debug output with a function that puts the damage in place.
    const std::vector<std::pair<std::string, Make>> kinds = {
        {"larger than", [&] { writeHistory(large); }},
        {"not a regular file", [&] { std::filesystem::create_directories(historyPath()); }},
        {"not a regular file", [&] { ASSERT_EQ(::mkfifo(historyPath().c_str(), 0600), 0); }},
    };
    for (const auto& [why, make] : kinds) {
        SCOPED_TRACE(why);
        // The pass before left a fresh regular file here, which would be in the way of the folder
        // or the FIFO. Removing a missing path is no error, so the first pass works too.
        std::filesystem::remove(historyPath());
        make();
        // A rename keeps the inode number and a copy gets a new one, so the two numbers are
        // compared. lstat() looks at the entry without opening it, which matters for a FIFO, where
        // opening can block.
        struct stat before {};
        ASSERT_EQ(::lstat(historyPath().c_str(), &before), 0);
        debug.lines.clear();
        newRun();
        EXPECT_TRUE(debug.any(why));
        EXPECT_EQ(history(), FRESH);
        struct stat aside {};
        ASSERT_EQ(::lstat((historyPath() + ".corrupt").c_str(), &aside), 0);
        EXPECT_EQ(aside.st_ino, before.st_ino) << "renamed, not copied";
        // The kept entry may be a folder, hence remove_all(). It also frees the first name for the
        // loop below, which counts on starting without kept files.
        std::filesystem::remove_all(historyPath() + ".corrupt");
    }

    // Damage 1 goes to .corrupt, damage 2 to .corrupt-2 and so on, until damage MAX_KEPT_ASIDE
    // takes the last name. The three after it replace one another there, so that name ends with
    // number MAX_KEPT_ASIDE + 3.
    for (int damage = 1; damage <= zobolegs::ProgressFiles::MAX_KEPT_ASIDE + 3; ++damage) {
        writeHistory("damage " + std::to_string(damage));
        newRun();
    }
    EXPECT_EQ(TempFolder::read(historyPath() + ".corrupt"), "damage 1") << "a kept file is never replaced";
    EXPECT_EQ(TempFolder::read(historyPath() + ".corrupt-2"), "damage 2");
    const std::string last =
        historyPath() + ".corrupt-" + std::to_string(zobolegs::ProgressFiles::MAX_KEPT_ASIDE);
    EXPECT_EQ(TempFolder::read(last), "damage " + std::to_string(zobolegs::ProgressFiles::MAX_KEPT_ASIDE + 3))
        << "but the last one, by the newest damage";
    EXPECT_FALSE(
        exists(historyPath() + ".corrupt-" + std::to_string(zobolegs::ProgressFiles::MAX_KEPT_ASIDE + 1)));
}

TEST_F(PlayingHistoryTest, AWriteThatFailsIsReportedAndTheRunGoesOn) {
    initialize();
    // A folder in the file's place cannot be replaced by a file (permissions would not stop root).
    std::filesystem::remove(historyPath());
    // The folder is put in place after initialize(), because at start-up it would be treated as
    // damage and moved aside.
    std::filesystem::create_directory(historyPath());
    debug.lines.clear();
    StoredPlayingHistory::setGameCompleted(1, 1);
    EXPECT_TRUE(debug.any(historyPath() + "\" was not written"));
    EXPECT_TRUE(StoredPlayingHistory::getGameCompleted(1, 1));
    // The one entry is the folder itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(progressFolder()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(PlayingHistoryTest, WithoutTheWrapperNothingIsReadOrWritten) {
    // The wrapper has to be swapped before initialize(), which is handed the current one.
    useWrapper(Presence::Absent);
    // All six flags are true, so a file that was read would show in the getters, and any write
    // from this run would change the text.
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
    // Backslashes in the folder and in the file name become separators, so the data ends up in
    // a/b/data.txt.
    zobolegs::TextDataProvider provider(files, temp / "a\\b", "\\data.txt");
    provider.addListItem("seen", "x");
    provider.addListItem("seen", "y");
    EXPECT_TRUE(provider.listContainsValue("seen", "y"));
    EXPECT_FALSE(provider.listContainsValue("seen", "z"));
    EXPECT_FALSE(provider.listContainsValue("none", "x"));
    // Both items are on disk although no save was asked for: adding an item writes the file.
    EXPECT_EQ(TempFolder::read(temp / "a/b/data.txt"), "list:seen:x,y");
    // The file is changed behind the provider's back. Reloading replaces what is in memory and
    // does not merge, so the list is gone and its lookup gives a null pointer.
    TempFolder::write(temp / "a/b/data.txt", "string:s:v");
    provider.reloadDataFromFile();
    EXPECT_EQ(provider.getList("seen"), nullptr);
    EXPECT_EQ(provider.getString("s"), "v");
}
