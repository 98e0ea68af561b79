// Sounds that the title, the main menu and the alarm-clock levels and intros play by name or by pattern:
// a file missing from the sources would pass the build and be silent in the game.
#include "runtime/media/Mp3File.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path soundDir = fs::path{TIKOLO_DATA_DIR} / "sound";

std::vector<std::string> mainRoadSounds() {
    std::vector<std::string> names = {"titlu.mp3",       "d0_intro.mp3",    "common/cantecelul.mp3",
                                      "d2_zc.mp3",       "d2_21_src1.mp3",  "d2_22_src1.mp3",
                                      "d2_23_src1.mp3",  "d2_21_demo.mp3",  "d2_22_demo.mp3",
                                      "d2_21_zc.mp3",    "d2_21_cocos.mp3", "d2_21_sforait.mp3",
                                      "d2_11_oftat.mp3", "d2_21_ml.mp3",    "common/alt_exercitiu.mp3"};
    const auto numbered = [&](const std::string& stem, int last) {
        for (int n = 1; n <= last; ++n)
            names.push_back(stem + std::to_string(n) + ".mp3");
    };
    numbered("d_", 9);
    numbered("d2_21_src2", 12);
    numbered("d2_22_src2", 12);
    numbered("d2_23_src2", 48);
    numbered("d2_23_i", 18);
    for (const std::string level : {"d2_21_", "d2_22_"}) {
        numbered(level + "c", 3);
        numbered(level + "g", 3);
    }
    return names;
}

TEST(MainRoadSounds, EverySoundPlayedByNameWasMade) {
    std::string missing;
    for (const auto& name : mainRoadSounds()) {
        if (!fs::is_regular_file(soundDir / name)) missing += "\n  " + name;
    }
    EXPECT_TRUE(missing.empty()) << "missing in data/sound:" << missing;
}

// The level-1 intro steps its clock at fixed positions of this narration, the last at 22.5 s: a shorter
// narration would hand over to the game before the clock shows its last step.
TEST(MainRoadSounds, LevelOneIntroNarrationOutlastsItsLastClockStep) {
    const auto info = runtime::Mp3File::scan((soundDir / "d2_21_demo.mp3").string());
    EXPECT_GT(info.lengthMs, 22500 + 1500);
}

} // namespace
