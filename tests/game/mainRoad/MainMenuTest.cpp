/*
 * Checks the main menu on the headless stage: its scenery, clock hands, score picture, buttons,
 * spoken welcome and ticking. The picture tests set the local time or the stored score, run one
 * frame and read the clips, since the menu works these out again on each frame. The button tests
 * tap a clip and read which module the loader reports next. openMenu cuts the welcome short
 * because the menu is paused while it plays; the tests about the welcome itself call start
 * directly and leave it running.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/services/KeyValueStore.hpp"
#include "specialized/mod_0_0_0/Initializer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// The helpers read clips of the module now loaded, so they work only after openMenu or start, and
// need the menu loaded again once a button has led elsewhere.
class MainMenuTest : public MainRoadScene {
protected:
    // The menu with its welcome spoken (or cut short by a tap).
    void openMenu() {
        start(mod_0_0_0::Initializer::CLASS_NAME);
        tap(500, 20);
        settle();
    }
    int frameOf(const std::string& name) { return clip(name)->currentFrame(); }
    bool shown(const std::string& name) { return clip(name)->visible(); }
};

TEST_F(MainMenuTest, TheSceneryFollowsTheMonthAndTheHourOnEveryFrame) {
    openMenu();
    struct Case {
        int month, day, hours, minutes;
        bool day_;
    };
    // The cases sit on both sides of the borders. 18:30 is night on 31 March but day on 1 April,
    // 6:30 is night in January but day in July, and in the winter months 17:59 is still day while
    // 18:00 is night.
    const Case cases[] = {
        {3, 31, 18, 30, false}, {4, 1, 18, 30, true},  {1, 10, 6, 30, false}, {7, 10, 6, 30, true},
        {12, 1, 19, 30, false}, {9, 30, 19, 30, true}, {1, 10, 17, 59, true}, {7, 10, 17, 59, true},
        {10, 1, 18, 0, false},  {8, 1, 20, 0, false},  {2, 1, 7, 0, true},    {5, 1, 5, 59, false},
    };
    for (const auto& c : cases) {
        at(2026, c.month, c.day, c.hours, c.minutes, 0);
        run_.runFrames(1);
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + " " + std::to_string(c.hours) +
                     ":" + std::to_string(c.minutes));
        EXPECT_EQ(frameOf("decor"), c.day_ ? 1 : 2);
        // One of the two clips is visible at a time, and the same answer is left in
        // Defaults::TIMP_ZI.
        EXPECT_EQ(shown("mc_raze"), c.day_);
        EXPECT_EQ(shown("mc_stele"), !c.day_);
        EXPECT_EQ(Defaults::TIMP_ZI, c.day_);
    }
}

TEST_F(MainMenuTest, TheHandsShowTheLocalTime) {
    openMenu();
    struct Case {
        int hours, minutes, seconds;
        double hour, minute, second; // as the clips hold them
    };
    // Same angles as on the live clock, brought into -180 to 180. 10:45:30 gives 300 + 22.5 =
    // 322.5, held as -37.5, and 270 + 3 = 273, held as -87.
    const Case cases[] = {
        {10, 45, 30, -37.5, -87, 180},
        {0, 0, 0, 0, 0, 0},
        {12, 30, 0, 15, 180, 0},
        {15, 0, 10, 90, 1, 60},
    };
    for (const auto& c : cases) {
        at(2026, 6, 1, c.hours, c.minutes, c.seconds);
        run_.runFrames(1);
        EXPECT_DOUBLE_EQ(clip("mcOre")->rotation(), c.hour) << c.hours << ":" << c.minutes;
        EXPECT_DOUBLE_EQ(clip("mcMin")->rotation(), c.minute) << c.hours << ":" << c.minutes;
        EXPECT_DOUBLE_EQ(clip("mcSec")->rotation(), c.second) << c.hours << ":" << c.minutes;
    }
}

TEST_F(MainMenuTest, AFreshInstallationScoresZeroOnDiskAndThePictureHasOneFramePerHundredPoints) {
    // Opening the menu writes the zero, so the test means something only if no score was stored
    // before.
    ASSERT_FALSE(Defaults::topPunctaj->has("punctaj"));
    openMenu();
    EXPECT_TRUE(debug.any("0      punctaj!!!"));
    // On disk at once: a second store over the same folder reads it.
    runtime::KeyValueStore other(storeFolder().string());
    EXPECT_EQ(other.open("topPunctaj")->getNumber("punctaj"), 0);

    // Noon, so that mc_raze is the picture in view; the night picture is checked at 23:00 further
    // down.
    at(2026, 6, 1, 12, 0, 0);
    const int last = clip("mc_raze")->totalFrames();
    // The frame is the number of whole hundreds plus one: 99 gives 1, 100 gives 2, 250 gives 3. A
    // score past the end of the clip, such as 100000, stays on the last frame.
    for (const auto& [score, frame] : std::vector<std::pair<double, int>>{
             {0, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}, {250, 3}, {100000, last}}) {
        Defaults::topPunctaj->setNumber("punctaj", score);
        run_.runFrames(1);
        EXPECT_EQ(frameOf("mc_raze"), frame) << score;
    }
    at(2026, 6, 1, 23, 0, 0);
    Defaults::topPunctaj->setNumber("punctaj", 150);
    run_.runFrames(1);
    EXPECT_EQ(frameOf("mc_stele"), 2);
}

TEST_F(MainMenuTest, TheAlarmButtonsOpenTheIntrosAndTheStoryButtonOpensTheSlideshow) {
    // The numbers cross over: bt_practica1 leads to mod_1_1_2 and bt_practica2 to mod_1_1_1. The
    // lookup is static, so no menu has to be open for it.
    EXPECT_EQ(mod_0_0_0::ModuleCode::activityOf("bt_practica1"), "mod_1_1_2::Initializer");
    EXPECT_EQ(mod_0_0_0::ModuleCode::activityOf("bt_practica2"), "mod_1_1_1::Initializer");
    openMenu();
    tapClip("bt_joc2");
    settle();
    EXPECT_THAT(loaded, ElementsAre(mod_0_0_0::Initializer::CLASS_NAME, "mod_2_2_2::intro::Initializer"));
    EXPECT_EQ(soundsOn("ceasAudioChannel").back(), "stopped d2_zc.mp3") << "the ticking ends with the menu";

    // Back to the menu, because tapClip finds buttons only in the loaded module. No tap is needed
    // first, as the welcome is not spoken on a second visit.
    loader->loadModule(InitializerClass(mod_0_0_0::Initializer::CLASS_NAME));
    settle();
    tapClip("bt_info");
    settle();
    EXPECT_EQ(loaded.back(), "mod_4_1_1::Initializer");
    EXPECT_EQ(run_.errors().size(), 0u);
}

TEST_F(MainMenuTest, TheWelcomeIsSpokenOnTheFirstVisitOnlyAndButtonsWaitForIt) {
    start(mod_0_0_0::Initializer::CLASS_NAME);
    EXPECT_TRUE(module().paused());
    tapClip("bt_joc1");
    settle();
    EXPECT_EQ(loaded.size(), 1u) << "the first tap stops the welcome and opens nothing";
    EXPECT_FALSE(module().paused());
    loader->loadModule(InitializerClass(mod_0_0_0::Initializer::CLASS_NAME));
    settle();
    EXPECT_FALSE(module().paused()) << "no welcome on the second visit";
    tapClip("bt_joc1");
    settle();
    EXPECT_EQ(loaded.back(), "mod_2_2_1::intro::Initializer");
}

TEST_F(MainMenuTest, ZobosMouthFollowsTheWelcomeAsInTheLevels) {
    start(mod_0_0_0::Initializer::CLASS_NAME);
    run_.startFrames();
    // Passes null along: a missing parent or one that is not a MovieClip gives null, so the nested
    // calls below need no checks between the steps.
    const auto child = [](runtime::DisplayObject* parent, const char* name) {
        auto* container = dynamic_cast<runtime::MovieClip*>(parent);
        return container ? container->getChildByName(name) : nullptr;
    };
    // Looked up afresh each time: the clip goes when Zobo leaves his speaking state.
    const auto mouthNow = [&] {
        auto* object = child(child(child(clip("zoboMc").get(), "speaking"), "body"), "gura");
        return object ? std::dynamic_pointer_cast<runtime::MovieClip>(object->shared()) : nullptr;
    };
    const auto mouth = mouthNow();
    ASSERT_NE(mouth, nullptr) << "speaking > body > gura";
    ASSERT_TRUE(mouth->hasLabel("play") && mouth->hasLabel("stop"));
    // Half open ("play"), open (the frame after it) or closed ("stop"): never the loop of its own.
    const int play = 2, stop = mouth->totalFrames();
    std::set<int> seen;
    // Samples the mouth every 20 ms until the welcome ends. The limit of 60000 on the run's clock
    // keeps the loop from going on forever if it never does.
    while (module().moduleTask()->isPlaying() && run_.clock().nowMs() < 60000) {
        settle(20);
        if (const auto now = mouthNow()) seen.insert(now->currentFrame());
    }
    EXPECT_TRUE(std::ranges::all_of(seen, [&](int f) { return f == play || f == play + 1 || f == stop; }))
        << ::testing::PrintToString(seen);
    EXPECT_TRUE(seen.contains(stop)) << "shut in the welcome's pauses";
    EXPECT_TRUE(seen.contains(play) || seen.contains(play + 1));
    run_.stopFrames();
}

TEST_F(MainMenuTest, TheTickingRepeatsWhileTheMenuIsShown) {
    openMenu();
    run_.advance(7000);
    const auto ticks = soundsOn("ceasAudioChannel");
    // One start from opening and at least two repeats within seven seconds.
    EXPECT_GE(std::count(ticks.begin(), ticks.end(), "start d2_zc.mp3"), 3);
    EXPECT_DOUBLE_EQ(moduleAs<mod_0_0_0::ModuleCode>().soundCeas()->volume(), 0.2);
}

TEST_F(MainMenuTest, AMissingTickingFileEndsAfterOneRound) {
    // Comes before openMenu, which would otherwise make a data folder with the ticking in it.
    makeData({"d2_zc.mp3"});
    openMenu();
    const auto before = run_.scheduler().pendingCount();
    run_.advance(10000);
    EXPECT_LE(run_.scheduler().pendingCount(), before) << "no chain of repeats is building up";
    EXPECT_EQ(run_.errors().size(), 0u);
    EXPECT_EQ(std::count_if(debug.lines.begin(), debug.lines.end(),
                            [](const std::string& line) {
                                return line.find("nothing to play on channel ceasAudioChannel") !=
                                       std::string::npos;
                            }),
              1);
    // After the refused replay the sound object has to count as finished, not as still playing.
    EXPECT_FALSE(moduleAs<mod_0_0_0::ModuleCode>().soundCeas()->isPlaying());
    // The menu still works.
    tapClip("bt_joc1");
    settle();
    EXPECT_EQ(loaded.back(), "mod_2_2_1::intro::Initializer");
}

} // namespace
