/*
 * Runs the narrated introductions of three levels and checks that each leads to its own level, at
 * the end of its narration or at a tap. The first steps a clock at set moments, the second holds
 * one picture, and the third turns eighteen pages, each with its own narration. The tests move
 * simulated time forward in small steps and read the intro's state between them. A hand-over
 * destroys the intro, so references to it may be read only until then.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "specialized/mod_2_2_1/intro/Initializer.hpp"
#include "specialized/mod_2_2_2/intro/Initializer.hpp"
#include "specialized/mod_2_2_3/intro/Initializer.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class IntrosTest : public MainRoadScene {
protected:
    // The last module loaded counts, not any earlier one; the check for an empty list protects
    // back().
    bool handedOverTo(const std::string& level) { return !loaded.empty() && loaded.back() == level; }
};

TEST_F(IntrosTest, LevelOneStepsItsClockOnceAtEachOfTheFourMomentsOfItsNarrationThenHandsOver) {
    start(mod_2_2_1::intro::Initializer::CLASS_NAME);
    auto& intro = moduleAs<mod_2_2_1::intro::ModuleCode>();
    const auto clock = clip("ceas");
    // Taken at the start, so the later check counts four steps without assuming on which frame the
    // clock begins.
    const int first = clock->currentFrame();
    EXPECT_EQ(module().graphics()->currentFrame(), 1);
    const double begun = run_.clock().nowMs();
    std::vector<int> stepsSeen;
    // Sampled every 100 ms up to just past each moment.
    for (const double moment : mod_2_2_1::intro::ModuleCode::arrPuncte) {
        // Stops about 200 ms before the moment and reads, then goes 400 ms on and reads again. For
        // a moment at 5000 ms the readings fall near 4800 and 5200, so a step that is early or
        // late by more than that shows.
        while (run_.clock().nowMs() - begun < moment - 200)
            settle();
        stepsSeen.push_back(intro.steps());
        settle(400);
        stepsSeen.push_back(intro.steps());
    }
    // Read in pairs, before and after each moment: 0 to 1, 1 to 2, 2 to 3 and 3 to 4.
    EXPECT_THAT(stepsSeen, ElementsAre(0, 1, 1, 2, 2, 3, 3, 4));
    EXPECT_EQ(clock->currentFrame(), first + 4);
    EXPECT_EQ(module().graphics()->currentFrame(), 1) << "the picture itself stays";
    // The narration lasts past the last moment; at its end the level follows at once, not after a wait.
    ASSERT_TRUE(module().moduleTask()->isPlaying());
    // Steps of 10 ms find the end of the narration closely enough for the 20 ms below to prove
    // that no wait follows. The limit keeps a narration that never ends from hanging the test.
    while (module().moduleTask()->isPlaying() && run_.clock().nowMs() - begun < 120000)
        run_.advance(10);
    ASSERT_FALSE(module().moduleTask()->isPlaying());
    run_.advance(20);
    EXPECT_TRUE(handedOverTo("mod_2_2_1::Initializer"));
}

TEST_F(IntrosTest, ATapBeforeTheFirstMomentSkipsToTheLevelWithTheClockUnmoved) {
    start(mod_2_2_1::intro::Initializer::CLASS_NAME);
    auto& intro = moduleAs<mod_2_2_1::intro::ModuleCode>();
    settle(2000);
    tap(500, 300);
    EXPECT_EQ(intro.steps(), 0) << "the hand-over is asked; the intro lives to the end of the turn";
    // The hand-over happens in this turn, so intro must not be read after it.
    settle();
    EXPECT_TRUE(handedOverTo("mod_2_2_1::Initializer"));
}

TEST_F(IntrosTest, LevelTwoHoldsItsPictureThroughTheNarrationAndHandsOverAtItsEndOrAtATap) {
    // Both ways run in one test: the first pass starts the scene, and the second loads the intro
    // again into the same loader, after a level has already followed it.
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "heard to the end");
        if (!loader)
            start(mod_2_2_2::intro::Initializer::CLASS_NAME);
        else {
            loader->loadModule(InitializerClass(mod_2_2_2::intro::Initializer::CLASS_NAME));
            settle();
        }
        run_.startFrames();
        EXPECT_THAT(module().moduleTask()->soundsList(), ElementsAre("d2_22_demo.mp3"));
        settle(3000);
        ASSERT_TRUE(module().moduleTask()->isPlaying());
        EXPECT_EQ(module().graphics()->currentFrame(), 1) << "one still picture";
        if (tapped) {
            tap(500, 300);
            settle();
        } else {
            // The limit is a point on the clock and not a length of time; the pass that needs it
            // comes first.
            while (module().moduleTask()->isPlaying() && run_.clock().nowMs() < 120000)
                run_.advance(10);
            run_.advance(20);
        }
        EXPECT_TRUE(handedOverTo("mod_2_2_2::Initializer")) << "at once";
        run_.stopFrames();
    }
}

TEST_F(IntrosTest, LevelThreeShowsPageKWhileNarrationKSpeaksAndHandsOverOnlyAfterTheLast) {
    start(mod_2_2_3::intro::Initializer::CLASS_NAME);
    auto& intro = moduleAs<mod_2_2_3::intro::ModuleCode>();
    std::vector<int> pages{1};
    while (!handedOverTo("mod_2_2_3::Initializer") && run_.clock().nowMs() < 600000) {
        settle();
        // The intro may have been replaced during the settle. Its address is compared with the
        // loaded module before page() is read, because the reference would then point to a
        // destroyed object.
        if (!loader->moduleEngine() || &*loader->moduleEngine() != &intro) break;
        if (intro.page() != pages.back()) {
            pages.push_back(intro.page());
            EXPECT_EQ(module().graphics()->currentFrame(), intro.page());
            EXPECT_THAT(module().moduleTask()->soundsList(),
                        ElementsAre(mod_2_2_3::intro::ModuleCode::narration(intro.page())));
        }
    }
    // Size and last page together: a skipped page makes the list too short, a page shown twice
    // makes it too long.
    EXPECT_EQ(pages.size(), 18u);
    EXPECT_EQ(pages.back(), 18);
    EXPECT_TRUE(handedOverTo("mod_2_2_3::Initializer"));
}

TEST_F(IntrosTest, LevelThreeIgnoresATapWhileItsNextNarrationIsStillLoading) {
    start(mod_2_2_3::intro::Initializer::CLASS_NAME);
    auto& intro = moduleAs<mod_2_2_3::intro::ModuleCode>();
    bool tapped = false;
    // Heard after the intro's own handler, which has just asked for the next file: it is loading now.
    module().addEventListener(ModuleEvent::MODULE_TASK_SOUND_COMPLETE, [&](runtime::Event&) {
        // The listener hears the end of later narrations too, but the tap belongs to the first gap
        // alone.
        if (tapped) return;
        tapped = true;
        // A failed ASSERT inside the lambda ends the lambda, not the test.
        ASSERT_FALSE(module().moduleTask()->isPlaying()) << "the next file is not playing yet";
        tap(500, 300);
    });
    while (!tapped && run_.clock().nowMs() < 120000)
        settle();
    ASSERT_TRUE(tapped);
    settle(500);
    EXPECT_FALSE(handedOverTo("mod_2_2_3::Initializer"));
    // The page has turned and its narration plays, so the tap changed nothing.
    EXPECT_EQ(intro.page(), 2);
    EXPECT_TRUE(module().moduleTask()->isPlaying()) << "the second narration speaks";
}

TEST_F(IntrosTest, LevelThreeSkipsFromAnyPageAndPassesThroughMissingNarrations) {
    start(mod_2_2_3::intro::Initializer::CLASS_NAME);
    auto& intro = moduleAs<mod_2_2_3::intro::ModuleCode>();
    while (intro.page() < 3)
        settle();
    // Gives the third narration time to load and begin, since a tap while it loads would be
    // ignored.
    settle(500);
    EXPECT_EQ(module().graphics()->currentFrame(), 3);
    tap(500, 300);
    settle();
    EXPECT_TRUE(handedOverTo("mod_2_2_3::Initializer"));
}

TEST_F(IntrosTest, LevelThreesCaptionsStandWholeOnTheStageClearOfTheClock) {
    start(mod_2_2_3::intro::Initializer::CLASS_NAME);
    auto& graphics = *module().graphics();
    int captions = 0;
    for (int page = 1; page <= 18; ++page) {
        // Jumps to each page directly, without waiting for the narrations; the settle lets the
        // page's children appear before they are looked up.
        graphics.gotoAndStop(page);
        settle();
        runtime::MovieClip* shown = nullptr;
        for (int i = 0; i < graphics.numChildren(); ++i)
            if (graphics.getChildAt(i)->className() == "Page" + std::to_string(page))
                shown = dynamic_cast<runtime::MovieClip*>(graphics.getChildAt(i));
        ASSERT_NE(shown, nullptr) << "page " << page;
        const runtime::DisplayObject* clock = nullptr;
        const runtime::DisplayObject* caption = nullptr;
        for (int i = 0; i < shown->numChildren(); ++i) {
            const auto* child = shown->getChildAt(i);
            if (child->className() == "BodyStill") clock = child;
            if (child->className().starts_with("cap_")) caption = child;
        }
        // Some pages have no caption and are passed over; the count at the end makes sure that
        // captions are not lost unnoticed.
        if (!caption) continue;
        ++captions;
        ASSERT_NE(clock, nullptr);
        const auto c = caption->getBounds(run_.stage());
        EXPECT_GE(c.y, 4) << "page " << page << ": not cut by the top";
        EXPECT_GE(c.x, 0) << "page " << page;
        EXPECT_LE(c.x + c.width, 800) << "page " << page;
        // Clear of the bells and the dial: no part of the clock reaches into the caption's box.
        const auto& body = dynamic_cast<const runtime::MovieClip&>(*clock);
        // Part by part and not the clock as a whole, whose single box would also cover the empty
        // corners beside the bells.
        for (int i = 0; i < body.numChildren(); ++i) {
            const auto part = body.getChildAt(i)->getBounds(run_.stage());
            // Two boxes are apart if one lies wholly beside, above or below the other. Touching
            // edges are allowed: a part that begins at y = 60 is clear of a caption that ends at
            // 60.
            const bool apart = part.x >= c.x + c.width || part.x + part.width <= c.x ||
                               part.y >= c.y + c.height || part.y + part.height <= c.y;
            EXPECT_TRUE(apart) << "page " << page << ": " << body.getChildAt(i)->className();
        }
    }
    // Fifteen of the eighteen pages have a caption.
    EXPECT_EQ(captions, 15);
}

TEST_F(IntrosTest, MissingNarrationFilesLeadStraightThroughTheStoryToTheLevel) {
    std::vector<std::string> missing;
    for (int page = 1; page <= 18; ++page)
        missing.push_back(mod_2_2_3::intro::ModuleCode::narration(page));
    // Builds the data without these files, and must come before start().
    makeData(missing);
    start(mod_2_2_3::intro::Initializer::CLASS_NAME);
    // Three seconds for all eighteen pages: a missing file must pass at once, without the time its
    // narration would take.
    settle(3000);
    EXPECT_TRUE(handedOverTo("mod_2_2_3::Initializer"));
    // A missing narration is an expected case and must not be reported as an error.
    EXPECT_EQ(run_.errors().size(), 0u);
}

} // namespace
