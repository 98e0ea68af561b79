#include "FixtureScene.hpp"

#include "runtime/backend/App.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "tools/PixelCompare.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace runtime {
namespace {

namespace fs = std::filesystem;
const std::string kScenes = TIKOLO_FIXTURES_DIR "/scenes";
// Runs and their shots go into the build folder.
const fs::path kRuns = fs::path(TIKOLO_DATA_DIR).parent_path() / "scene-runs";

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SceneRun {
    int code = -1;
    std::string trace;
};

// Runs the fixture scene headless with `script`, in a fresh folder of the build tree.
SceneRun runScene(const std::string& name, const std::string& script, std::vector<std::string> extra = {}) {
    const fs::path dir = kRuns / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Shots land in the run's folder.
    std::string placed = script;
    for (auto at = placed.find("shot "); at != std::string::npos; at = placed.find("shot ", at + 1))
        placed.insert(at + 5, dir.string() + "/");
    std::ofstream(dir / "script.txt") << placed;
    std::vector<std::string> args{"--headless", "--script", (dir / "script.txt").string(), "--trace",
                                  (dir / "trace.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    SceneRun run;
    {
        App app(AppOptions::parse(args));
        std::unique_ptr<scene::FixtureScene> fixture;
        run.code = app.run([&](App& a) {
            fixture = std::make_unique<scene::FixtureScene>(a, kScenes + "/clock_scene.anim", false);
        });
    }
    run.trace = readFile(dir / "trace.txt");
    return run;
}

// TIKOLO_UPDATE_SCENES=1 writes the expected picture anew from this run (look at it before committing).
TEST(HeadlessScene, ClockSceneLooksAsExpected) {
    const SceneRun run = runScene("clock", "wait 200\nshot clock.png\nquit\n");
    ASSERT_EQ(run.code, 0);
    const fs::path shot = kRuns / "clock" / "clock.png";
    const fs::path expected = fs::path(kScenes) / "clock_scene.expected.png";
    if (std::getenv("TIKOLO_UPDATE_SCENES"))
        fs::copy_file(shot, expected, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(pixels::looksLike(readPng(shot.string()), readPng(expected.string())));
}

TEST(HeadlessScene, ScriptedClicksReachTheButtonsOnTheVirtualClock) {
    const SceneRun run = runScene("clicks", "# the help button, then the other one\nwait 120\nclick 110 520\n"
                                            "wait 1000\nclick 690 520\nclick 400 100\nquit\n");
    EXPECT_EQ(run.code, 0);
    // The live heap the run ends with is told just before its exit; its amount varies.
    const std::regex heap("1120 heap-in-use [0-9]+\n");
    EXPECT_TRUE(std::regex_search(run.trace, heap)) << run.trace;
    EXPECT_EQ(std::regex_replace(run.trace, heap, ""),
              "0 scene-shown clock_scene.anim\n120 clicked bt_help\n1120 clicked bt_ok\n1120 exit 0\n");
}

TEST(HeadlessScene, ShotsFollowTheSizeOption) {
    const SceneRun run = runScene("sized", "wait 80\nshot big.png\n", {"--size", "1000x700"});
    EXPECT_EQ(run.code, 0); // the end of the script quits
    const BitmapData shot = readPng((kRuns / "sized" / "big.png").string());
    EXPECT_EQ(shot.width, 1000);
    EXPECT_EQ(shot.height, 700);
    // The ok button's green face is where its stage point maps to.
    EXPECT_EQ(shot.at(690 * 1000 / 800 + 30, 520 * 700 / 600), 0xFF43A047u);
}

} // namespace
} // namespace runtime
