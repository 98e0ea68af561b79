// Frame scripts that code relies on: the mascot overlay's knocking in the main menu's and the live clock's
// graphics, and the reward window's frames, which must hold where the reward sequence puts them. The
// requirement lists name clips and frames, not what a frame script does.
#include "runtime/anim/AnimReader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using runtime::FrameAction;
using runtime::SymbolDef;

std::shared_ptr<const runtime::AnimLibraryDef> readAnim(const std::string& name) {
    std::ifstream in(fs::path{TIKOLO_DATA_DIR} / "graphics" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return runtime::AnimReader::parse(text.str(), name);
}

// The symbol placed under `instance` on `frame` of `clip`, or null.
const SymbolDef* childOn(const runtime::AnimLibraryDef& library, const SymbolDef& clip,
                         const std::string& instance, int frame) {
    for (const auto& child : clip.timeline.children) {
        if (child.instanceName == instance && child.firstFrame <= frame && frame <= child.lastFrame)
            return library.symbols.at(child.symbol).get();
    }
    return nullptr;
}

// Each screen's own mascot knocks on its own frames.
struct Knocking {
    const char* file;
    int first, second, last;
};

class MascotKnocking : public ::testing::TestWithParam<Knocking> {};

TEST_P(MascotKnocking, KnocksTwiceThenWaitsAgain) {
    const Knocking k = GetParam();
    const auto library = readAnim(k.file);
    const SymbolDef& root = *library->symbols.at(library->rootSymbol);
    const SymbolDef* mascot = childOn(*library, root, "zoboMc", 1);
    ASSERT_NE(mascot, nullptr);
    const SymbolDef* knocking = childOn(*library, *mascot, "zoboKnock", 8);
    ASSERT_NE(knocking, nullptr);

    const auto& scripts = knocking->timeline.scripts;
    for (const int frame : {k.first, k.second}) {
        ASSERT_TRUE(scripts.contains(frame)) << frame;
        const FrameAction& knock = scripts.at(frame).front();
        EXPECT_EQ(knock.kind, FrameAction::Kind::Dispatch);
        EXPECT_EQ(knock.eventType, "TIME_TO_KNOCK");
        EXPECT_TRUE(knock.bubbles);
    }
    const int last = knocking->timeline.totalFrames;
    EXPECT_EQ(last, k.last);
    ASSERT_TRUE(scripts.contains(last));
    const auto& end = scripts.at(last);
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[0].kind, FrameAction::Kind::Stop);
    EXPECT_EQ(end[1].kind, FrameAction::Kind::GotoAndStop);
    EXPECT_EQ(end[1].target, "parent");
    EXPECT_EQ(end[1].frame, 2);
    // No other frame knocks: the knock sound plays exactly twice.
    for (const auto& [frame, actions] : scripts) {
        for (const auto& action : actions) {
            if (action.kind == FrameAction::Kind::Dispatch)
                EXPECT_TRUE(frame == k.first || frame == k.second) << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MainRoadGraphics, MascotKnocking,
                         ::testing::Values(Knocking{"mod_0_0_0.anim", 6, 35, 48},
                                           Knocking{"mod_5_1_1.anim", 12, 35, 59}));

bool stopsOn(const SymbolDef& clip, int frame) {
    const auto& scripts = clip.timeline.scripts;
    if (!scripts.contains(frame)) return false;
    for (const auto& action : scripts.at(frame)) {
        if (action.kind == FrameAction::Kind::Stop && action.target.empty()) return true;
    }
    return false;
}

// The sequence sends the window to frame 1 (objects) or 2 (sounds) and "recompensa" to the reward drawn: a
// frame that played on would show the child another reward than the one Zobo names.
TEST(RewardWindowGraphics, TheWindowAndEachRewardHoldTheFrameTheyAreSentTo) {
    const auto library = readAnim("common/rewards_1_2.anim");
    const SymbolDef& root = *library->symbols.at(library->rootSymbol);
    for (int kind = 1; kind <= root.timeline.totalFrames; ++kind) {
        EXPECT_TRUE(stopsOn(root, kind)) << "window frame " << kind;
        const SymbolDef* rewards = childOn(*library, root, "recompensa", kind);
        ASSERT_NE(rewards, nullptr) << "window frame " << kind;
        for (int n = 1; n <= rewards->timeline.totalFrames; ++n)
            EXPECT_TRUE(stopsOn(*rewards, n)) << "window frame " << kind << ", reward " << n;
    }
}

} // namespace
