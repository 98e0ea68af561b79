/*
 * Checks the handling of path text, the mapping of a game's file names into its data folder, and
 * the file functions themselves. Names from a game may use either separator and are normalised,
 * while folders given by the system keep their spelling, since there a backslash is an ordinary
 * character and ".." after a link cannot be cancelled as text. Names that lead out of their base
 * are refused with an Error. The path tests need no files; the file tests work in a temporary
 * folder.
 */
#include "ServiceTestSupport.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/DataFolder.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/Path.hpp"

#include <gtest/gtest.h>

using namespace runtime;

namespace {

TEST(Path, NormalisesBothSeparatorsAndDotParts) {
    // In "../a/..\..\b" the first inner ".." cancels a, and the second has nothing left to cancel
    // and stays, giving "../../b". After a leading slash there is nothing above, so surplus ".."
    // parts vanish.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"common\\titleWindow.anim", "common/titleWindow.anim"},
        {"data\\\\graphics//common\\x.anim", "data/graphics/common/x.anim"},
        {"./a/./b/", "a/b"},
        {"a/b/../c", "a/c"},
        {"../a/..\\..\\b", "../../b"},
        {"/x/../../y", "/y"},
        {"\\root\\file", "/root/file"},
        {"a/..", ""},
        {"", ""},
        {"/", "/"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Path::normalise(in), out) << in;
}

TEST(Path, JoinsAndSplits) {
    EXPECT_EQ(Path::join("data/sound", "common\\acasa.mp3"), "data/sound/common/acasa.mp3");
    EXPECT_EQ(Path::join("data/", "\\help\\help_1_1.xml"), "data/help/help_1_1.xml")
        << "the tail stays relative";
    // The leading slash goes even when the base is empty, so a joined tail can never turn into an
    // absolute path by itself.
    EXPECT_EQ(Path::join("", "/a"), "a");
    EXPECT_EQ(Path::join("/base", ""), "/base");
    EXPECT_EQ(Path::join("/home/a\\b/link/..", "x\\y"), "/home/a\\b/link/../x/y")
        << "a system folder is kept as it is spelled";

    struct Split {
        std::string path, dir, base, ext;
    };
    // Only "/" divides here, so "a\b" stays one folder name. The extension is what follows the
    // last dot, and a dot that starts or ends the name gives none. A trailing slash is ignored.
    for (const auto& c : std::vector<Split>{{"a/b/c.txt", "a/b", "c.txt", "txt"},
                                            {"a\\b/c.tar.gz", "a\\b", "c.tar.gz", "gz"},
                                            {"/x/link/../y/", "/x/link/..", "y", ""},
                                            {"c.anim", "", "c.anim", "anim"},
                                            {"/c", "/", "c", ""},
                                            {"dir/.hidden", "dir", ".hidden", ""},
                                            {"dir/dot.", "dir", "dot.", ""},
                                            {"d.x/noext", "d.x", "noext", ""}}) {
        EXPECT_EQ(Path::dirname(c.path), c.dir) << c.path;
        EXPECT_EQ(Path::basename(c.path), c.base) << c.path;
        EXPECT_EQ(Path::extension(c.path), c.ext) << c.path;
    }
}

TEST(Path, ResolveUnderAcceptsNamesInsideTheBaseOnly) {
    EXPECT_EQ(Path::resolveUnder("/data", "graphics\\common\\x.anim"), "/data/graphics/common/x.anim");
    EXPECT_EQ(Path::resolveUnder("/data", "a/../b"), "/data/b");
    EXPECT_EQ(Path::resolveUnder("/data", ""), "/data");
    // "a/../../b" goes down one level and up two, so it leaves the base although it starts inside.
    // The last name is built with its length to keep its zero byte.
    for (const std::string& escaping :
         std::vector<std::string>{"../etc/passwd", "..\\..\\x", "a/../../b", "..", "/etc/passwd",
                                  "\\etc\\passwd", std::string("a\0b", 3)}) {
        SCOPED_TRACE(escaping);
        EXPECT_THROW(Path::resolveUnder("/data", escaping), Error);
    }
}

TEST(DataFolder, GameNamesLeadIntoTheDataFolderWhateverItIsCalled) {
    // With at(), the given folder takes the place of the leading "data" of a name, whatever it is
    // really called; inApplicationFolder() looks for a folder named data inside the given one. An
    // absolute name is accepted when it already lies in there.
    const struct {
        DataFolder folder;
        std::string name, file;
    } cases[] = {
        {DataFolder::at("/copy/tikolo-data/"), "data/sound/aparitie.mp3",
         "/copy/tikolo-data/sound/aparitie.mp3"},
        {DataFolder::at("/copy/tikolo-data"), "data\\graphics\\common\\x.anim",
         "/copy/tikolo-data/graphics/common/x.anim"},
        {DataFolder::at("link/../data"), "data/graphics", "link/../data/graphics"},
        {DataFolder::at("/home/a\\b/data"), "data/x.mp3", "/home/a\\b/data/x.mp3"},
        {DataFolder::inApplicationFolder("/opt/t"), "data/x.mp3", "/opt/t/data/x.mp3"},
        {DataFolder::inApplicationFolder("/opt/t"), "/opt/t/data/x.mp3", "/opt/t/data/x.mp3"},
        {DataFolder::at("/d/mine"), "data/a/../b.mp3", "/d/mine/b.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.folder.fileOf(c.name), c.file) << c.name;
    // Game names start from the folder that holds the data folder, so an empty name leads there.
    EXPECT_EQ(DataFolder::at("/copy/tikolo-data").folderOf(""), "/copy/");

    const auto data = DataFolder::at("/copy/tikolo-data");
    // "/copy-not/data/x" begins with the same letters as "/copy" but is another folder, so
    // comparing prefixes without regard to the separator would wrongly accept it.
    for (const std::string& refused :
         std::vector<std::string>{"/etc/passwd", "../x.mp3", "data/../../x", "..\\..\\x", "",
                                  std::string("data/a\0b", 8), "/copy-not/data/x"}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(data.fileOf(refused), Error);
    }
}

TEST(Files, WriteReadListAndMakeFolders) {
    TempFolder temp;
    const std::string folder = temp / "x/y";
    Files::makeFolders(folder);
    Files::makeFolders(folder); // again: fine
    Files::writeAtomically(folder + "/b.txt", "\xEF\xBB\xBFhello");
    // The length is given because the content begins with a zero byte.
    Files::writeAtomically(folder + "/a.bin", std::string("\x00\x01", 2));
    Files::writeAtomically(folder + "/b.txt", "\xEF\xBB\xBFreplaced");
    // The list is sorted: b.txt was written first. It also shows that replacing b.txt left no
    // temporary file.
    EXPECT_EQ(Files::listFolder(folder), (std::vector<std::string>{"a.bin", "b.txt"}));
    EXPECT_EQ(Files::readText(folder + "/b.txt"), "replaced") << "the byte-order mark is dropped";
    EXPECT_EQ(Files::readBinary(folder + "/a.bin"), (std::vector<std::uint8_t>{0, 1}));
    EXPECT_TRUE(Files::exists(folder + "/a.bin"));
    EXPECT_TRUE(Files::isFolder(folder));
    EXPECT_FALSE(Files::isRegularFile(folder));

    // The hook throws before the new file takes its name. The error must reach the caller, and
    // c.txt must not appear.
    EXPECT_THROW(
        Files::writeAtomically(folder + "/c.txt", "x", [](const std::string&) { throw Error("stop"); }),
        Error);
    EXPECT_EQ(Files::listFolder(folder).size(), 2u) << "an interrupted write leaves nothing behind";
}

TEST(Files, ErrorsNameTheFile) {
    TempFolder temp;
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const Error& e) {
            return std::string(e.what());
        }
        // This text holds none of the parts searched for below, so a call that does not throw
        // fails its check.
        return std::string("no error");
    };
    const std::string missing = temp / "missing.txt";
    EXPECT_NE(message([&] { Files::readText(missing); }).find(missing), std::string::npos);
    EXPECT_NE(message([&] { Files::readBinary(temp.path()); }).find("is not a regular file"),
              std::string::npos);
    EXPECT_NE(message([&] { Files::listFolder(missing); }).find(missing), std::string::npos);
    EXPECT_NE(message([&] { Files::writeAtomically(temp / "no/such/folder.txt", "x"); }).find("folder.txt"),
              std::string::npos);
    // A regular file stands where a folder is needed, so the subfolder cannot be made.
    TempFolder::write(temp / "file", "x");
    EXPECT_NE(message([&] { Files::makeFolders(temp / "file/sub"); }).find("file/sub"), std::string::npos);
}

} // namespace
