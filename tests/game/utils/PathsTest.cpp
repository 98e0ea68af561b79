/*
 * Checks how a resource path is rewritten for the operating system held in the global Defaults.
 * The functions under test take only the path, so each test writes the target, and where needed
 * the separator, into Defaults before it calls them. One test runs a table of targets, separators
 * and mixed paths; the other checks that paths for local files come out with slashes alone,
 * whatever the target.
 */
#include "game/defaults/ConfiguredGame.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"

namespace zobolegs {
namespace {

using PathsTest = ConfiguredGame;

TEST_F(PathsTest, SeparatorsAreCorrectedForTheTarget) {
    struct Case {
        std::string target;
        std::string separator;
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        // After start-up ("/"): slashes stay everywhere; backslashes stay on Windows and Android only.
        {OperatingSystem::ANDROID, "/", "common/webPageWindow.anim", "common/webPageWindow.anim"},
        {OperatingSystem::WINDOWS, "/", "common/webPageWindow.anim", "common/webPageWindow.anim"},
        {OperatingSystem::MAC, "/", "common/webPageWindow.anim", "common/webPageWindow.anim"},
        {OperatingSystem::IOS, "/", "common/webPageWindow.anim", "common/webPageWindow.anim"},
        {OperatingSystem::ANDROID, "/", "mod_2_2_1\\mod_2_2_1.anim", "mod_2_2_1\\mod_2_2_1.anim"},
        {OperatingSystem::WINDOWS, "/", "data\\sound\\common/acasa.mp3", "data\\sound\\common/acasa.mp3"},
        {OperatingSystem::MAC, "/", "mod_2_2_1\\mod_2_2_1.anim", "mod_2_2_1/mod_2_2_1.anim"},
        {OperatingSystem::IOS, "/", "data\\sound\\common/acasa.mp3", "data/sound/common/acasa.mp3"},
        // With a backslash separator, Windows and Android turn slashes into it.
        {OperatingSystem::ANDROID, "\\", "common/zoboStates.anim", "common\\zoboStates.anim"},
        {OperatingSystem::MAC, "\\", "common/zoboStates.anim", "common/zoboStates.anim"},
        // Any other target leaves the path as it is.
        {"LINUX", "/", "a\\b/c", "a\\b/c"},
    };
    for (const auto& c : cases) {
        // Both globals are written again for each row, so no row depends on what an earlier one
        // left behind.
        Defaults::TARGET_OS = c.target;
        Defaults::OS_DEPENDENT_PATH_SEPARATOR = c.separator;
        EXPECT_EQ(Utils::getCorrectOSFilepath(c.path), c.expected) << c.target << " " << c.path;
    }
}

TEST_F(PathsTest, TheLocalFileLayerGetsOnlySlashes) {
    switchSeparatorAsStartUpDoes();
    for (const auto& target : {OperatingSystem::ANDROID, OperatingSystem::WINDOWS, OperatingSystem::MAC}) {
        Defaults::TARGET_OS = target;
        // The backslash after the folder name is the point here: with "/" as separator,
        // getCorrectOSFilepath keeps it on Android and Windows, as the table above shows, yet
        // localFilePath has to turn it into a slash there as well.
        EXPECT_EQ(Utils::localFilePath(Defaults::ANIM_FILES_PATH + "mod_2_2_1\\mod_2_2_1.anim"),
                  "data/graphics/mod_2_2_1/mod_2_2_1.anim")
            << target;
    }
}

} // namespace
} // namespace zobolegs
