// The built data folder against its sources: every .anim reads, meets the requirement list that the
// code relies on, and every sound of the narration table and the effect list exists.
#include "assets/RequirementCheck.hpp"
#include "runtime/anim/AnimReader.hpp"
#include "runtime/core/Error.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path dataDir{TIKOLO_DATA_DIR};
// The fixtures live in tests/fixtures; the asset sources beside tests/.
const fs::path assetsDir = fs::path{TIKOLO_FIXTURES_DIR}.parent_path().parent_path() / "assets";

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty text instead of an exception, which is left to the parsers to deal with.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each entry starts on a new indented line, so the list reads well after the heading of a failure
// message.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += "\n  " + line;
    return out;
}

std::vector<fs::path> filesBelow(const fs::path& root, const std::string& extension) {
    std::vector<fs::path> files;
    // The iterator would throw on a missing folder; this way it simply counts as having no files.
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The extension is compared with its dot, so callers pass ".anim" and not "anim".
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the reports in the same order from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Works in two passes: first every built file must parse, then each requirement list is checked
// against its file. Problems are gathered and reported together, so one bad file does not hide the
// others.
TEST(DataFolder, EveryAnimFileReadsAndMeetsItsRequirements) {
    std::vector<std::string> problems;
    const fs::path graphics = dataDir / "graphics";
    for (const auto& file : filesBelow(graphics, ".anim")) {
        // The path below the graphics folder, with forward slashes on every platform, such as
        // "common/titleWindow.anim".
        const auto name = fs::relative(file, graphics).generic_string();
        try {
            // The parsed library is dropped; this pass only asks whether reading throws.
            runtime::AnimReader::parse(readFile(file), name);
        } catch (const runtime::Error& e) {
            problems.push_back(e.what());
        }
    }

    const fs::path requirements = assetsDir / "requirements";
    for (const auto& reqFile : filesBelow(requirements, ".json")) {
        const auto rel = fs::relative(reqFile, requirements);
        const auto animName = fs::path(rel).replace_extension(".anim").generic_string();
        const fs::path animFile = graphics / animName;
        if (!fs::is_regular_file(animFile)) {
            // The first pass sees only files that exist, so a file that was never built can be
            // noticed only here.
            problems.push_back(animName + ": listed in " + rel.generic_string() + " but not built");
            continue;
        }
        try {
            const auto library = runtime::AnimReader::parse(readFile(animFile), animName);
            const json req = json::parse(readFile(reqFile));
            for (const auto& problem : asset_tests::checkRequirements(*library, req))
                problems.push_back(animName + ": " + problem);
        } catch (const json::exception& e) {
            problems.push_back(rel.generic_string() + ": " + e.what());
        } catch (const runtime::Error&) {
            // Already reported by the reading pass above.
        }
    }
    EXPECT_TRUE(problems.empty()) << "data/graphics:" << joined(problems);
}

// Takes the expected names from the sources, the first column of the narration tables and the keys
// of the effect lists, then looks for each in the built sound folder.
TEST(DataFolder, EverySoundOfTheSourcesWasMade) {
    std::vector<std::string> expected;
    for (const auto& entry : fs::directory_iterator(assetsDir / "narration")) {
        if (entry.path().extension() != ".tsv") continue;
        std::istringstream table(readFile(entry.path()));
        bool header = true;
        for (std::string line; std::getline(table, line);) {
            // Blank lines and notes are skipped before the header test, so a note above the header
            // is not taken for it.
            if (line.empty() || line[0] == '#') continue;
            // True just once per table, for its first real line, which holds the column titles;
            // the flag starts anew with each file.
            if (std::exchange(header, false)) continue;
            // A line without a tab is taken whole, because substr accepts npos as "to the end".
            expected.push_back(line.substr(0, line.find('\t')));
        }
    }
    for (const auto& entry : fs::directory_iterator(assetsDir / "sounds")) {
        if (entry.path().extension() != ".json") continue;
        const json effects = json::parse(readFile(entry.path()));
        for (const auto& [name, recipe] : effects.items()) {
            // Searching backwards from position 0 can match only at the very start, so this leaves
            // out the keys that begin with "#".
            if (name.rfind('#', 0) != 0) expected.push_back(name);
        }
    }
    // With an empty list the check below would pass without testing a single file. 50 names are
    // still too few; 51 are enough.
    ASSERT_GT(expected.size(), 50u) << "the sound sources were not found in " << assetsDir;

    std::vector<std::string> missing;
    for (const auto& name : expected) {
        const fs::path file = dataDir / "sound" / name;
        // The existence test comes first because file_size throws for a missing file. A file of
        // 399 bytes counts as not made, one of 400 passes.
        if (!fs::is_regular_file(file) || fs::file_size(file) < 400) missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "not made in data/sound:" << joined(missing);
}

// Sounds that the framework plays by name: losing one of these from the sources is a fault too.
TEST(DataFolder, TheFrameworkSoundsExist) {
    // Written out here on purpose: a name removed from the sources also vanishes from the expected
    // list of the test above, which would then still pass.
    std::vector<std::string> names = {"common/background_1.mp3",
                                      "common/acasa.mp3",
                                      "common/inapoi.mp3",
                                      "common/ajutor.mp3",
                                      "common/despre.mp3",
                                      "common/verifica.mp3",
                                      "common/reia_sarcina.mp3",
                                      "common/tipareste.mp3",
                                      "common/iesire.mp3",
                                      "common/mesaj_iesire.mp3",
                                      "common/timp_expirat_verifica.mp3",
                                      "common/no_input.mp3",
                                      "common/check_right.mp3",
                                      "common/check_wrong.mp3",
                                      "common/c_c1.mp3",
                                      "common/c_c2.mp3",
                                      "common/d1_1_dc.mp3",
                                      "common/d1_2_dc.mp3",
                                      "common/d2_1_dc.mp3",
                                      "common/d2_2_dc.mp3",
                                      "common/d3_2_dc.mp3",
                                      "common/d3_3_dc.mp3",
                                      "common/d3_4_dc.mp3",
                                      "common/viata_pierduta.mp3",
                                      "common/vieti_pierdute.mp3",
                                      "common/raspunsul_corect.mp3",
                                      "common/mai_incearca.mp3",
                                      "common/alt_exercitiu.mp3",
                                      "common/alege.mp3",
                                      "common/reiau_jocul.mp3",
                                      "common/reiau_nivelul.mp3",
                                      "common/aleg_alt_joc.mp3",
                                      "common/nivel_urmator.mp3",
                                      "common/rightAnswer2.mp3",
                                      "common/zobo_song_short.mp3",
                                      "common/reward_sound.mp3",
                                      "common/wrongAnswer2.mp3",
                                      "common/timeExpired2.mp3",
                                      "common/3xknock.mp3",
                                      "rightSound.mp3",
                                      "d2_21_zc.mp3"};
    // The numbers have no leading zero: corect_1 to corect_10, and the same for gresit.
    for (int i = 1; i <= 10; ++i) {
        names.push_back("common/corect_" + std::to_string(i) + ".mp3");
        names.push_back("common/gresit_" + std::to_string(i) + ".mp3");
    }
    for (int i = 1; i <= 5; ++i)
        names.push_back("common/timp_expirat_" + std::to_string(i) + ".mp3");
    std::vector<std::string> missing;
    for (const auto& name : names) {
        // Only existence is tested here, not the size.
        if (!fs::is_regular_file(dataDir / "sound" / name)) missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "missing in data/sound:" << joined(missing);
}

} // namespace
