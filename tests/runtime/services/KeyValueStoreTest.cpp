/*
 * Checks a store that keeps each record as a JSON file in a folder: values survive a reopen, a
 * failed or interrupted write leaves the old file, and damaged files are treated differently from
 * unreadable ones. The fixture gives each test a fresh folder path and a capture of debug lines.
 * Results are mostly checked through a further store on the same folder, which sees what is on
 * disk and not what the first record holds in memory. Children made by fork leave through _exit,
 * so they never run on into the parent's part of the test.
 */
#include "ServiceTestSupport.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/KeyValueStore.hpp"
#include "runtime/services/XdgFolders.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace runtime;

namespace {

// Runs `body` where the files of this user cannot be read: as another user when running as root (who
// may read anything), else as this one. Its result is the body's.
bool withoutReadPermission(const std::function<bool()>& body) {
    // Only root passes over the permission bits, so another user can run the body right here. In
    // the child, whatever the body changes in captured variables is lost to the parent; only the
    // bool comes back, as an exit code.
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group. Code 2 reads as false below, like a body that failed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

unsigned permissionsOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type and keeps the permission, set-id and sticky bits, so a plain
    // private folder compares equal to 0700.
    return info.st_mode & 07777;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    TempFolder temp;
    // Built from `temp`, so it must stay declared after it. This is only a path: tests that place
    // files by hand call Files::makeFolders first, the others leave that to the store.
    std::string folder = temp / "store";
    // Lines pile up for the whole test, so loops over several cases clear them, or a line of an
    // earlier case would satisfy a later check.
    DebugLines debug;
};

TEST_F(KeyValueStoreTest, ValuesSurviveAReopenWithTheirKinds) {
    {
        KeyValueStore store(folder);
        auto record = store.open("topPunctaj");
        EXPECT_FALSE(record->has("punctaj"));
        record->setNumber("punctaj", 10);
        record->setNumber("ratio", 0.25);
        record->setString("name", "Ana \xC8\x99i Ion");
        record->setBoolean("day", true);
        EXPECT_EQ(store.open("topPunctaj"), record) << "one name, one record";
        // No flush was called, so having nothing pending means that the setters have already
        // written the file.
        EXPECT_FALSE(record->pending());
    }
    // The search includes the space after the colon, so a change of the JSON layout fails here
    // too.
    EXPECT_NE(TempFolder::read(folder + "/topPunctaj.json").find("\"punctaj\": 10"), std::string::npos)
        << "whole numbers are written as integers";

    KeyValueStore again(folder);
    const auto record = again.open("topPunctaj");
    EXPECT_EQ(record->getNumber("punctaj"), 10.0);
    EXPECT_EQ(record->getNumber("ratio"), 0.25);
    EXPECT_EQ(record->getString("name"), "Ana \xC8\x99i Ion");
    EXPECT_EQ(record->getBoolean("day"), true);
    EXPECT_EQ(record->getString("punctaj"), std::nullopt) << "a field of another kind reads as absent";
    // The names come back sorted, not in the order in which they were set (punctaj, ratio, name,
    // day).
    EXPECT_EQ(record->fields(), (std::vector<std::string>{"day", "name", "punctaj", "ratio"}));

    record->remove("ratio");
    EXPECT_FALSE(KeyValueStore(folder).open("topPunctaj")->has("ratio")) << "a removal is written at once";
    // JSON has no form for NaN or infinity, so the setter has to refuse them before they reach the
    // file.
    EXPECT_THROW(record->setNumber("punctaj", std::nan("")), Error);
    EXPECT_THROW(record->setNumber("punctaj", INFINITY), Error);
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsTheOldRecordAndStaysPending) {
    // Leaves 10 on disk as the old value; the store itself is gone at the end of the statement.
    KeyValueStore(folder).open("score")->setNumber("punctaj", 10);

    bool failCommit = true;
    // The hook runs when the temporary file exists but has not yet taken the record's place, so
    // throwing here acts as a failing disk. It sees `failCommit` by reference, which lets the test
    // repair the disk later.
    KeyValueStore store(folder, [&](const std::string&) {
        if (failCommit) throw std::runtime_error("disk pulled out");
    });
    const auto record = store.open("score");
    // The setter does not pass the failure on as an exception; it shows in pending() and in a
    // debug line.
    record->setNumber("punctaj", 20);
    EXPECT_TRUE(record->pending());
    EXPECT_TRUE(debug.any("was not written"));
    // `record` holds 20 in memory, while a new store still finds the 10 on disk.
    EXPECT_EQ(KeyValueStore(temp / "store").open("score")->getNumber("punctaj"), 10.0);
    EXPECT_EQ(Files::listFolder(folder), std::vector<std::string>{"score.json"})
        << "no temporary file is left";

    failCommit = false;
    // The 20 was kept through the failure, so flush can write it without another set.
    EXPECT_TRUE(record->flush());
    EXPECT_EQ(KeyValueStore(folder).open("score")->getNumber("punctaj"), 20.0);
}

TEST_F(KeyValueStoreTest, AWriterDyingBeforeTheRenameLeavesTheOldValueAndItsTemporaryIsCleared) {
    KeyValueStore(folder).open("score")->setNumber("punctaj", 10);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Leaving from inside the hook skips every destructor, so nothing tidies up the temporary
        // file. Code 0 tells the parent that the hook was reached, 1 that the write ran past it.
        KeyValueStore dying(folder, [](const std::string&) { ::_exit(0); });
        dying.open("score")->setNumber("punctaj", 99);
        ::_exit(1); // not reached when the hook runs
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(Files::listFolder(folder).size(), 2u) << "the dead writer's temporary file is there";

    // Making a store and opening the record is all that happens between the two folder listings,
    // so this is what clears the leftover.
    const auto record = KeyValueStore(folder).open("score");
    EXPECT_EQ(record->getNumber("punctaj"), 10.0);
    EXPECT_EQ(Files::listFolder(folder), std::vector<std::string>{"score.json"});
}

TEST_F(KeyValueStoreTest, ADamagedRecordOpensEmptyAndTheDamagedFileIsKeptAside) {
    // Each text must give an empty record; one field of a foreign kind is enough to spoil the
    // whole file. The binary text is built with its length, 5, because it would otherwise end at
    // its zero byte.
    const std::vector<std::string> damaged = {
        "{\"punctaj\": 1",                             // cut short
        "",                                            // empty
        "[10]",                                        // not an object
        "{\"punctaj\": [10]}",                         // a field of no kind the store writes
        "{\"punctaj\": null}",                         //
        std::string("\xff\xfe{\x00}", 5),              // binary
        std::string(300, '[') + std::string(300, ']'), // too deep
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text.substr(0, 20));
        // Starting from an empty folder keeps the name score.json.corrupt free, so each case can
        // expect its copy under exactly that name.
        std::filesystem::remove_all(folder);
        Files::makeFolders(folder);
        TempFolder::write(folder + "/score.json", text);
        debug.lines.clear();

        KeyValueStore store(folder);
        const auto record = store.open("score");
        EXPECT_TRUE(record->fields().empty());
        EXPECT_TRUE(debug.any("\"score\" is damaged"));
        EXPECT_EQ(TempFolder::read(folder + "/score.json.corrupt"), text);

        // Moving the damaged file away frees its name, so the record can be written again at once.
        record->setNumber("punctaj", 0);
        EXPECT_EQ(KeyValueStore(folder).open("score")->getNumber("punctaj"), 0.0);
    }

    // The last case left its score.json.corrupt in place, so this second damaged file has to go to
    // the name ending in -2.
    TempFolder::write(folder + "/score.json", "again broken");
    KeyValueStore(folder).open("score");
    EXPECT_EQ(TempFolder::read(folder + "/score.json.corrupt-2"), "again broken")
        << "an earlier copy is kept";
}

TEST_F(KeyValueStoreTest, ARecordThatCannotBeReadIsNeverOverwritten) {
    // No permission: the record and its folder are open to all but the record cannot be read.
    Files::makeFolders(folder);
    const std::string file = folder + "/topPunctaj.json";
    // There is no space after the colons, unlike in the store's own output, so even a rewrite with
    // equal values would show in the comparison below.
    const std::string kept = "{\"counter\":41,\"punctaj\":99}";
    TempFolder::write(file, kept);
    ::chmod(temp.path().c_str(), 0711);
    ::chmod(folder.c_str(), 0777);
    ::chmod(file.c_str(), 0);
    // The body may run in a child, where a failed EXPECT would not reach the parent's result, so
    // all findings are folded into the returned bool.
    const bool refused = withoutReadPermission([&] {
        // Takes the lines over from the fixture's `debug` until the body ends.
        const DebugLines lines;
        const auto record = KeyValueStore(folder).open("topPunctaj");
        // The unreadable counter counts as 0, so this sets 1. Writing that would replace the real
        // 41, which is the loss the test guards against.
        record->setNumber("counter", record->getNumber("counter").value_or(0) + 1);
        return lines.any("\"topPunctaj\" cannot be read") && !record->flush() && lines.any("not written");
    });
    EXPECT_TRUE(refused);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(TempFolder::read(file), kept) << "the record is left exactly as it was";
    // Being unreadable is not being damaged: the file must not be moved aside either.
    EXPECT_FALSE(Files::exists(file + ".corrupt"));

    // An I/O error: the record stays what it was (here a link to a file that fails every read).
    const std::string failing = folder + "/io.json";
    // Here opening succeeds and only the read fails, while in the case above the file cannot even
    // be opened.
    std::filesystem::create_symlink("/proc/self/mem", failing);
    const auto record = KeyValueStore(folder).open("io");
    record->setNumber("counter", 1);
    EXPECT_TRUE(debug.any("\"io\" cannot be read"));
    EXPECT_TRUE(std::filesystem::is_symlink(failing));

    // Readable again, a fresh open works as before.
    const auto again = KeyValueStore(folder).open("topPunctaj");
    // Now the real value is seen, 41 + 1 = 42, and punctaj keeps its 99.
    again->setNumber("counter", *again->getNumber("counter") + 1);
    EXPECT_EQ(KeyValueStore(folder).open("topPunctaj")->getNumber("counter"), 42.0);
    EXPECT_EQ(KeyValueStore(folder).open("topPunctaj")->getNumber("punctaj"), 99.0);
}

TEST_F(KeyValueStoreTest, ARecordThatIsNoSmallRegularFileIsSetAsideAtOnce) {
    const std::string file = folder + "/score.json";
    // A plain read would block on a FIFO without a writer, never finish on /dev/zero and need
    // gigabytes for the sparse file, so the kind and size have to be judged before the content is
    // read.
    const std::vector<std::pair<std::string, std::function<void()>>> shapes = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a huge sparse file",
         [&] {
             TempFolder::write(file, "{}");
             // The cast makes the shift 64 bits wide, as 3 << 30 (3 GiB) does not fit an int.
             std::filesystem::resize_file(file, std::uintmax_t(3) << 30);
         }},
    };
    for (const auto& [shape, make] : shapes) {
        SCOPED_TRACE(shape);
        std::filesystem::remove_all(folder);
        Files::makeFolders(folder);
        make();
        debug.lines.clear();

        const auto record = KeyValueStore(folder).open("score");
        EXPECT_TRUE(record->fields().empty());
        EXPECT_TRUE(debug.any("\"score\" is damaged"));
        // symlink_status looks at the link itself; plain exists(path) would follow it to the
        // device.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file + ".corrupt")));
        record->setNumber("punctaj", 3);
        EXPECT_EQ(KeyValueStore(folder).open("score")->getNumber("punctaj"), 3.0);
    }
}

TEST_F(KeyValueStoreTest, TwoGamesSharingARecordLoseNoField) {
    // Two games have the record open at once; each writes its own fields.
    const auto a = KeyValueStore(folder).open("score");
    // Both are opened before either writes, so each begins with an empty view. Writing such a view
    // as the whole file would erase the other's fields.
    const auto b = KeyValueStore(folder).open("score");
    b->setNumber("b", 2);
    a->setNumber("a", 1);
    // On disk the fields go from b to a and b, then to a alone, and the next line makes them a and
    // c. The removal must hold although the file still had b.
    b->remove("b");
    b->setNumber("c", 3);
    const auto seen = KeyValueStore(folder).open("score");
    EXPECT_EQ(seen->fields(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(b->getNumber("a"), 1.0) << "a write also brings in the other game's fields";

    // Two processes writing at the same moment.
    constexpr int writes = 40;
    std::vector<pid_t> children;
    for (const char* prefix : {"p", "q"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Opened after the fork, so each process has a record of its own. The prefixes keep
            // the names apart: p0 to p39 and q0 to q39.
            const auto record = KeyValueStore(folder).open("score");
            for (int i = 0; i < writes; ++i)
                record->setNumber(prefix + std::to_string(i), i);
            ::_exit(record->pending() ? 1 : 0);
        }
        children.push_back(child);
    }
    // Waiting starts only when both children have been launched, so that their writes can overlap.
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Fields a and c from above plus 2 * 40 from the children make 82; a single lost update would
    // lower the count.
    EXPECT_EQ(KeyValueStore(folder).open("score")->fields().size(), 2u + 2 * writes);
}

TEST_F(KeyValueStoreTest, TheStoreFolderAndItsRecordsAreTheOwnersOnly) {
    KeyValueStore(folder).open("score")->setNumber("punctaj", 1);
    EXPECT_EQ(permissionsOf(folder), 0700u);
    EXPECT_EQ(permissionsOf(folder + "/score.json") & 0077, 0u);

    ::chmod(folder.c_str(), 0755); // a folder an older version made
    // Using the store narrows an existing folder's mode back to 0700, not just that of a folder it
    // makes itself.
    KeyValueStore(folder).open("score")->setNumber("punctaj", 2);
    EXPECT_EQ(permissionsOf(folder), 0700u);
}

TEST_F(KeyValueStoreTest, AStoreForThisRunOnlyKeepsRecordsInMemory) {
    auto store = KeyValueStore::forThisRunOnly();
    const auto record = store.open("score");
    record->setNumber("punctaj", 5);
    // With no file behind the record there is nothing left to write, so flush reports success.
    EXPECT_TRUE(record->flush());
    EXPECT_EQ(store.open("score")->getNumber("punctaj"), 5.0);
    EXPECT_TRUE(store.folder().empty());
}

TEST_F(KeyValueStoreTest, RecordNamesAreIdentifiersNeverPaths) {
    KeyValueStore store(folder);
    // A record name becomes a file name, hence the separators, dots, control characters and zero
    // byte. The limit on length lies between the 101 letters here and the 100 accepted below.
    for (const std::string& bad : std::vector<std::string>{
             "", "../score", "a/b", "a\\b", "..", ".hidden", " lead", "x..y", "/abs",
             std::string("nul\0byte", 8), std::string("tab\tname"), std::string(101, 'a')}) {
        SCOPED_TRACE(bad);
        try {
            store.open(bad);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("is not a record name"), std::string::npos) << e.what();
        }
    }
    for (const std::string& good :
         std::vector<std::string>{"topPunctaj", "ZoboTap - Tikolo", "v1.2_x-y", std::string(100, 'a')})
        EXPECT_NO_THROW(store.open(good)) << good;
    // This is where "../score" would have landed, one level above the store's folder.
    EXPECT_FALSE(Files::exists(temp / "score.json"));
    EXPECT_THROW(KeyValueStore::forProduct("../elsewhere"), Error);
}

TEST_F(KeyValueStoreTest, TheProductStoreLivesUnderTheXdgDataFolder) {
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards `before` only tells
    // whether the variable was set.
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
    EXPECT_EQ(KeyValueStore::forProduct("ZoboTap - Tikolo").folder(), temp / "ZoboTap - Tikolo");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // The XDG rules accept absolute paths only, so a relative value falls back to the default
    // under the home folder.
    EXPECT_EQ(KeyValueStore::forProduct("P").folder(), XdgFolders::home() + "/.local/share/P");
    ::setenv("XDG_DATA_HOME", (temp.path() + "/back\\slash/..").c_str(), 1);
    EXPECT_EQ(KeyValueStore::forProduct("P").folder(), temp / "back\\slash/../P")
        << "a folder from the environment is used as the system spells it";
    // An unset variable is removed again and not left as an empty string.
    if (before)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
