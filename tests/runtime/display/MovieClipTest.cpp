/*
 * Checks how timeline clips are built, stepped, scripted and torn down, against a runtime whose
 * clock moves only when a test asks. A test describes symbols in a library builder, builds the
 * library, takes a clip from it and usually puts it on the stage. It then drives the clip with
 * frame ticks or direct goto calls and compares playhead, children and recorded notices. Listeners
 * and recording scripts write into one shared recorder, so a single list shows the order between
 * them. Taking that list also empties it, so each expectation covers just what happened since the
 * one before.
 */
#include "DisplayTestSupport.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"

#include <gtest/gtest.h>

using namespace runtime;
using namespace runtime::testing;

namespace {

class RecordingScript : public FrameScript {
public:
    // Keeps a reference, not a copy, so that scripts of different clips write into the same list.
    // The recorder must outlive any call into the script.
    explicit RecordingScript(EventRecorder& rec) : rec_(rec) {}
    void onAttach(MovieClip& clip) override {
        // The child count shows what the clip holds at the moment of attaching, before a tick has
        // run.
        rec_.note("attach " + clip.className() + " children " + std::to_string(clip.numChildren()));
    }
    void onFrame(MovieClip& clip, int frame) override {
        rec_.note("script " + clip.className() + " " + std::to_string(frame));
    }

private:
    EventRecorder& rec_;
};

class Clips : public ::testing::Test {
protected:
    // Must stay above the stage reference, because members are initialised in the order they are
    // declared and the stage comes from this runtime.
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    Stage& stage = rt.stage();
    EventRecorder rec;
    LibraryBuilder lib;

    Clips() {
        // The runtime calls this factory for a clip whose definition names "Rec". Each call makes
        // a new script object, but they share the fixture's recorder.
        rt.frameScripts().add("Rec", [this] { return std::make_unique<RecordingScript>(rec); });
    }

    // Puts the clip on the stage without running a tick, so a caller gets it back still on frame 1
    // and can add listeners before time moves.
    MovieClipPtr onStage(const std::shared_ptr<SymbolLibrary>& library, const std::string& symbol) {
        auto clip = library->instantiateClip(symbol);
        stage.addChild(clip);
        return clip;
    }
};

// Pins the order inside one tick: enterFrame, playhead and children, frameConstructed, frame
// scripts from parent to child, exitFrame, then the render hook. Game code relies on these
// positions, so a change in the tick loop shows up here as a changed list.
TEST_F(Clips, OneTickRunsNoticesTimelinesScriptsAndRenderInOrder) {
    TimelineDef& root = lib.clip("root", 3, "Rec");
    root.children.push_back(placement("kid", "kid", 2, 3));
    lib.clip("kid", 2, "Rec");
    auto clip = onStage(lib.build(), "root");
    for (const auto& type :
         {DisplayEvent::ENTER_FRAME, DisplayEvent::FRAME_CONSTRUCTED, DisplayEvent::EXIT_FRAME})
        rec.listen(*clip, "root", type);
    rt.setRenderHook([&] { rec.note("render frame " + std::to_string(clip->currentFrame())); });
    // The script is attached while the clip is being made. The kid starts on frame 2, so root has
    // no children yet.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"attach root children 0"}));

    // The clip was just made: it shows frame 1 (its script runs) before it moves on.
    rt.runFrames(1);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"root:enterFrame", "root:frameConstructed",
                                                    "script root 1", "root:exitFrame", "render frame 1"}));
    rt.runFrames(1);
    // enterFrame is heard before the kid exists, while frameConstructed comes after it was made
    // and attached. The kid's own notices are missing because only root is listened to.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"root:enterFrame", "attach kid children 0",
                                                    "root:frameConstructed", "script root 2", "script kid 1",
                                                    "root:exitFrame", "render frame 2"}));
    EXPECT_EQ(rt.frameCount(), 2u);
    // Two ticks of 40 ms each.
    EXPECT_EQ(rt.clock().nowMs(), 80);
}

TEST_F(Clips, TimelineChildrenLiveOnTheirRangeAndAreMadeAnewOnReentry) {
    TimelineDef& root = lib.clip("root", 5);
    // Symbol, name, first frame, last frame, x, y. Both ends of the range count, so "b" lives on
    // frames 2 and 3. It is listed before "all" and therefore lies below it.
    root.children.push_back(placement("box", "b", 2, 3, 30, 40));
    root.children.push_back(placement("box", "all", 1, 5));
    lib.box("box");
    auto clip = onStage(lib.build(), "root");
    auto mine = Shape::create();
    clip->addChild(mine); // code's child: the timeline leaves it alone, above its own

    EXPECT_EQ(clip->getChildByName("b"), nullptr);
    DisplayObject* all = clip->getChildByName("all");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->className(), "box");

    rt.runFrames(2); // frame 1 shown, then 2
    ASSERT_EQ(clip->currentFrame(), 2);
    DisplayObject* first = clip->getChildByName("b");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x(), 30);
    EXPECT_EQ(first->y(), 40);
    EXPECT_EQ(first->stage(), &stage);
    EXPECT_EQ(clip->getChildIndex(*first), 0); // depth order: "b" below "all"
    // On frame 1 this shape had index 1. When "b" came in at the bottom, "all" moved to 1 and the
    // shape to 2, so an index held by code does not stay valid across frames.
    EXPECT_EQ(clip->getChildIndex(*mine), 2);

    // A weak pointer tells whether the first box was really destroyed. Comparing raw addresses
    // later would prove nothing, since a new object may get the old one's memory.
    const std::weak_ptr<DisplayObject> firstAlive = first->shared();
    rt.runFrames(1);
    EXPECT_EQ(clip->getChildByName("b"), first); // same instance while the range lasts
    rt.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->getChildByName("b"), nullptr);

    // The playhead passes the wrap and enters the range of "b" again. That must give a fresh box,
    // not the one dropped on frame 4.
    rt.runFrames(3); // 5, wraps to 1, then 2
    EXPECT_EQ(clip->currentFrame(), 2);
    DisplayObject* second = clip->getChildByName("b");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(firstAlive.expired());
    EXPECT_EQ(clip->getChildByName("all"), all); // "all" spans every frame: kept through the wrap
    EXPECT_EQ(mine->parent(), clip.get());
}

// A placement's looks are worked out from its keys until code sets one of them. From then on the
// timeline leaves the whole object alone, not just the property that was set.
TEST_F(Clips, PlacementKeysTweenUntilCodeTakesOverTheLooks) {
    TimelineDef& root = lib.clip("root", 5);
    ChildPlacement p = placement("box", "b", 1, 5);
    // Without this flag there would be no gliding between the two keys. The first key comes with
    // the placement and sits on its first frame.
    p.keys[0].tweenToNext = true;
    PlacementKey end;
    end.frame = 5;
    end.x = 100;
    end.alpha = 0;
    p.keys.push_back(end);
    root.children.push_back(p);
    lib.box("box");
    auto clip = onStage(lib.build(), "root");

    clip->gotoAndStop(3);
    DisplayObject* b = clip->getChildByName("b");
    ASSERT_NE(b, nullptr);
    // Frame 3 is (3 - 1) / (5 - 1) = 0.5 of the way between the keys, so x is 0 + 0.5 * 100 = 50
    // and alpha is halfway from 1 to 0.
    EXPECT_DOUBLE_EQ(b->x(), 50);
    EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
    // Only y is touched, yet x must stay at 50 on frame 5, where the key would have put it at 100.
    b->setY(7);
    clip->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(b->x(), 50); // scripted: the timeline no longer moves it
    EXPECT_EQ(b->y(), 7);
}

TEST_F(Clips, LabelsAndGotoErrors) {
    TimelineDef& root = lib.clip("root", 6);
    root.labels = {{"start", 1}, {"middle", 3}, {"reset", 5}};
    // The clip stays off the stage: goto and labels work there too, although ticks would not move
    // it.
    auto clip = lib.build()->instantiateClip("root");
    clip->setName("face");

    EXPECT_EQ(clip->currentLabel(), "start");
    clip->gotoAndStop(4);
    // Frame 4 has no label of its own. currentLabel gives the nearest one at or before the
    // playhead, "middle" on 3, while currentFrameLabel answers only for the exact frame.
    EXPECT_EQ(clip->currentLabel(), "middle");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    clip->gotoAndStop("reset");
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->currentFrameLabel(), "reset");
    // Frame numbers out of range are pulled to the nearest end, 99 to 6 and -3 to 1. An unknown
    // label is an error instead, as there is no nearest frame to choose.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 6);
    clip->gotoAndStop(-3);
    EXPECT_EQ(clip->currentFrame(), 1);

    try {
        clip->gotoAndPlay("nowhere");
        FAIL() << "no error";
    } catch (const Error& e) {
        // The message quotes the instance name set above, not the symbol name "root".
        EXPECT_STREQ(e.what(), "MovieClip : the label \"nowhere\" does not exist in the clip \"face\".");
    }
    // The label is looked up before anything moves, so a failed goto leaves the playhead where it
    // was.
    EXPECT_EQ(clip->currentFrame(), 1);
}

// A goto made between ticks does its work before it returns: children are placed, frameConstructed
// is sent and the frame's script runs. Code after the call can use the new frame's children at
// once.
TEST_F(Clips, GotoFromCodeBuildsTheFrameAndRunsItsScriptOnceAtOnce) {
    TimelineDef& root = lib.clip("root", 4);
    root.children.push_back(placement("box", "b", 3, 3));
    root.scripts[3] = {dispatchAction("reached3", false)};
    lib.box("box");
    auto clip = onStage(lib.build(), "root");
    clip->addEventListener("reached3", [&](Event&) {
        rec.note(std::string("reached3, child ") + (clip->getChildByName("b") ? "present" : "missing"));
    });
    rec.listen(*clip, "root", DisplayEvent::FRAME_CONSTRUCTED);

    clip->gotoAndStop(3);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"root:frameConstructed", "reached3, child present"}));
    rt.runFrames(3);
    clip->gotoAndStop(3); // already there: nothing runs again
    // These three notices come from the three ticks. A stopped clip still gets frameConstructed on
    // each tick, but its script does not run again, and the second goto to frame 3 adds nothing.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"root:frameConstructed", "root:frameConstructed",
                                                    "root:frameConstructed"}));
}

TEST_F(Clips, AFrameReachedByGotoIsShownBeforeThePlayheadMovesOn) {
    lib.clip("root", 4);
    auto clip = onStage(lib.build(), "root");
    rt.runFrames(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    // The next tick shows frame 4 instead of leaving it. If the tick moved on at once, the target
    // of a goto would never be drawn.
    clip->gotoAndPlay(4);
    rt.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 4);
    rt.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 1); // wrapped
    clip->stop();
    rt.runFrames(2);
    EXPECT_EQ(clip->currentFrame(), 1);
}

// Actions can name their target: none means the clip itself, "parent" the clip above, and another
// name a child. On tick 2 root sends the lamp to frame 3 and the kid to frame 2, whose own actions
// then stop root and send kidDone upwards.
TEST_F(Clips, DataActionsStopGoAndSendOnSelfParentAndNamedChild) {
    TimelineDef& root = lib.clip("root", 3);
    root.children.push_back(placement("kid", "kid", 1, 3));
    root.children.push_back(placement("lamp", "lamp", 1, 3));
    TimelineDef& kid = lib.clip("kid", 2);
    // The kid's frame 2: stop the parent, switch the sibling... through the parent, send up.
    kid.scripts[1] = {action(FrameAction::Kind::Stop)};
    kid.scripts[2] = {action(FrameAction::Kind::Stop, "parent"), dispatchAction("kidDone", true)};
    TimelineDef& lamp = lib.clip("lamp", 3);
    lamp.labels = {{"on", 3}};
    lamp.scripts[1] = {action(FrameAction::Kind::Stop)};
    // The label decides the target here, so the frame number is left at 0.
    root.scripts[2] = {action(FrameAction::Kind::GotoAndStop, "lamp", 0, "on"),
                       action(FrameAction::Kind::GotoAndPlay, "kid", 2)};
    auto clip = onStage(lib.build(), "root");
    int heard = 0;
    clip->addEventListener("kidDone", [&](Event& e) {
        ++heard;
        // The listener sits on root, but the target remains the kid that sent the event.
        EXPECT_EQ(e.target(), clip->getChildByName("kid"));
    });

    rt.runFrames(2);
    auto* kidClip = clip->getChildByName("kid")->as<MovieClip>();
    auto* lampClip = clip->getChildByName("lamp")->as<MovieClip>();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(lampClip->currentFrame(), 3);
    EXPECT_EQ(kidClip->currentFrame(), 2);
    EXPECT_EQ(heard, 1);
    rt.runFrames(3);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Root rests on frame 2 and does not repeat its actions. Once the kid wraps to frame 1, its
    // own Stop holds it there, so kidDone is not sent again.
    EXPECT_EQ(heard, 1);
}

TEST_F(Clips, GotoInsideAFrameScriptRunsTheNewFramesScriptAfterIt) {
    TimelineDef& root = lib.clip("root", 5);
    root.labels = {{"end", 4}};
    // The dispatch stands after the goto in the same list on purpose: it must never be heard.
    root.scripts[1] = {action(FrameAction::Kind::GotoAndStop, "", 0, "end"), dispatchAction("late", false)};
    root.scripts[4] = {dispatchAction("four", false)};
    auto clip = lib.build()->instantiateClip("root");
    rec.listen(*clip, "root", "four");
    rec.listen(*clip, "root", "late");
    stage.addChild(clip);
    rt.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    // The goto ended frame 1's actions; frame 4's ran once.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"root:four"}));
    rt.runFrames(2);
    EXPECT_TRUE(rec.take().empty());
}

// Follows a library through its life: what it makes, how it refuses wrong requests, and who keeps
// it alive. The inner block drops the test's own pointer, so afterwards just the clips made from
// it can hold it.
TEST_F(Clips, LibraryMakesKindsNamesAndErrorsAndStopsItsClips) {
    lib.clip("root", 3);
    lib.box("box");
    std::weak_ptr<SymbolLibrary> libraryAlive;
    MovieClipPtr a, b;
    {
        auto library = lib.build();
        libraryAlive = library;
        EXPECT_TRUE(library->hasSymbol("box"));
        EXPECT_EQ(library->instantiate("box")->kind(), DisplayKind::Shape);
        try {
            library->instantiate("Ghost");
            FAIL() << "no error";
        } catch (const Error& e) {
            EXPECT_STREQ(
                e.what(),
                "SymbolLibrary.instantiate() : the file \"test.anim\" has no symbol named \"Ghost\".");
        }
        // The symbol exists but is a shape, so asking for it as a clip is an error too.
        EXPECT_THROW(library->instantiateClip("box"), Error);
        a = library->instantiateRoot();
        b = library->instantiateClip("root");
    }
    EXPECT_FALSE(libraryAlive.expired()); // the instances keep it
    EXPECT_EQ(a->className(), "root");
    stage.addChild(a);
    stage.addChild(b);
    rt.runFrames(2);
    EXPECT_EQ(a->currentFrame(), 2);
    // Reaches both clips through the library that made them, with no need to walk the stage.
    a->library()->stopAll();
    rt.runFrames(2);
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_FALSE(b->isPlaying());
    stage.removeChildren();
    a.reset(), b.reset();
    // The library may go only after the stage, both handles and the end-of-turn queue have let go
    // of its clips.
    rt.endOfTurn().flush();
    EXPECT_TRUE(libraryAlive.expired());
}

TEST_F(Clips, AnUnregisteredScriptClassIsLoggedAndLeftOut) {
    lib.clip("root", 1, "NotRegistered");
    std::vector<std::string> lines;
    // The sink is global and this one writes into a local vector, so the previous sink has to be
    // put back before the test ends.
    const auto previous = setDebugSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto clip = lib.build()->instantiateRoot();
    setDebugSink(previous);
    // The clip is still made and usable, it merely has no script.
    EXPECT_EQ(clip->frameScript(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"SymbolLibrary : the frame script class \"NotRegistered\" of "
                                               "\"root\" in \"test.anim\" is not registered."}));
}

TEST_F(Clips, AClipThatContainsItselfIsAnErrorNotACrash) {
    lib.clip("loop", 1).children.push_back(placement("loop", "again", 1, 1));
    std::vector<std::string> lines;
    const auto previous = setDebugSink([&](std::string_view line) { lines.emplace_back(line); });
    // Returns normally: the nesting error ends up as one line in the log and does not reach the
    // caller as an exception.
    const auto clip = lib.build()->instantiateRoot();
    setDebugSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "SymbolLibrary.instantiate() : the symbol \"loop\" of \"test.anim\" nests too deep (does it "
              "contain itself?).");
}

TEST_F(Clips, AnEmptyClipMadeByCodeHasOneFrame) {
    auto clip = MovieClip::create();
    stage.addChild(clip);
    rt.runFrames(3);
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->currentLabel(), "");
    clip->addChild(Shape::create());
    rt.runFrames(1);
    // The timeline removes only children it placed itself, so one added by code survives the tick.
    EXPECT_EQ(clip->numChildren(), 1);
}

TEST_F(Clips, OffStageClipsDoNotAdvanceOrHearFrameNotices) {
    lib.clip("root", 3);
    auto clip = lib.build()->instantiateRoot();
    int heard = 0;
    clip->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { ++heard; });
    // The ticks do run, but a clip outside the stage tree takes no part in them.
    rt.runFrames(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(heard, 0);
}

} // namespace
