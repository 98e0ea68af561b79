// Sounds that the title, the main menu, the alarm-clock levels and intros and the test play by name or by
// pattern: a file missing from the sources would pass the build and be silent in the game.
#include "runtime/media/Mp3File.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path soundDir = fs::path{TIKOLO_DATA_DIR} / "sound";

std::vector<std::string> mainRoadSounds() {
    std::vector<std::string> names = {
        "titlu.mp3",       "d0_intro.mp3",   "common/cantecelul.mp3",    "d2_zc.mp3",
        "d2_21_src1.mp3",  "d2_22_src1.mp3", "d2_23_src1.mp3",           "d2_21_demo.mp3",
        "d2_22_demo.mp3",  "d2_21_zc.mp3",   "d2_21_cocos.mp3",          "d2_21_sforait.mp3",
        "d2_11_oftat.mp3", "d2_21_ml.mp3",   "common/alt_exercitiu.mp3", "d3_11_src.mp3"};
    const auto numbered = [&](const std::string& stem, int last) {
        for (int n = 1; n <= last; ++n)
            names.push_back(stem + std::to_string(n) + ".mp3");
    };
    numbered("d_", 9);
    numbered("d2_21_src2", 12);
    numbered("d2_22_src2", 12);
    numbered("d2_23_src2", 48);
    numbered("d2_23_i", 18);
    numbered("d3_11_src", 2);
    numbered("d3_11_c", 3);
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

// Where speech starts again after a pause of at least `pauseMs`, in milliseconds from the start.
std::vector<int> speechOnsets(const std::string& path, int pauseMs) {
    constexpr long rate = 8000;
    constexpr int windowMs = 20;
    const auto samples = runtime::Mp3File::decode(path, rate, 1);
    const std::size_t window = rate * windowMs / 1000;
    std::vector<int> peaks;
    for (std::size_t i = 0; i + window <= samples.size(); i += window) {
        int peak = 0;
        for (std::size_t j = i; j < i + window; ++j)
            peak = std::max(peak, std::abs(static_cast<int>(samples[j])));
        peaks.push_back(peak);
    }
    const int loudest = peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end());
    std::vector<int> onsets;
    int quietMs = 0;
    for (std::size_t w = 0; w < peaks.size(); ++w) {
        if (peaks[w] * 33 < loudest) {
            quietMs += windowMs;
            continue;
        }
        if (quietMs >= pauseMs) onsets.push_back(static_cast<int>(w) * windowMs);
        quietMs = 0;
    }
    return onsets;
}

// The level-1 intro steps its clock at fixed positions of this narration; each step shows what the
// sentence starting right after it talks about, and the last step comes before the narration ends.
TEST(MainRoadSounds, LevelOneIntroSentencesStartJustAfterTheClockSteps) {
    const std::string path = (soundDir / "d2_21_demo.mp3").string();
    EXPECT_GT(runtime::Mp3File::scan(path).lengthMs, 22500 + 1500);
    const auto onsets = speechOnsets(path, 300);
    for (const int step : {5650, 9100, 13500, 22500}) {
        const bool follows = std::any_of(onsets.begin(), onsets.end(),
                                         [&](int onset) { return onset >= step && onset <= step + 500; });
        EXPECT_TRUE(follows) << "no sentence starts within 500 ms after the step at " << step << " ms";
    }
}

} // namespace
