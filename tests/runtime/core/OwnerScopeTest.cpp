/*
 * Checks that a scope stops whatever was started through it: listeners, delayed and repeating
 * tasks, tweens, sounds and callbacks. The first test builds a whole screen that unloads itself
 * inside its own click handler; the others take single duties, such as letting go of finished
 * things, surviving a dead dispatcher or scheduler, and refusing work after the end. Virtual time
 * makes each advance decide exactly which tasks are due. The last tests turn to errors raised in
 * tasks, listeners and frame scripts, under both reporting and throwing.
 */
#include "runtime/core/OwnerScope.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TimelineDef.hpp"
#include "runtime/input/InputEvents.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundChannel.hpp"
#include "runtime/time/Tween.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace runtime;

namespace {

const std::string kSoundFolder = std::string(TIKOLO_FIXTURES_DIR) + "/sound";

// A screen as a module would write it: everything it starts goes through its scope.
class Screen : public Owner, public std::enable_shared_from_this<Screen> {
public:
    // Runtime, button and log are kept as references, so they must outlive the screen; the test
    // declares them before it.
    Screen(Runtime& rt, EventDispatcher& button, std::vector<std::string>& log)
        : rt_(rt), button_(button), log_(log) {}

    // Leaves something pending of each kind, so that anything the unload forgets would show up in
    // the log later.
    void start() {
        listen(button_, "click", &Screen::onClick);
        callLater(100, [this] { log_.push_back("delay"); });
        callEvery(30, [this] { log_.push_back("every"); });

        // Runs from 0 to 1 over 400. The setter ignores 0, so a starting value adds no line and
        // "tween" is logged only once the value has really moved.
        auto tween = std::make_shared<Tween>(rt_.tweens(),
                                             std::vector<TweenProperty>{{[this](double v) {
                                                                             if (v > 0)
                                                                                 log_.push_back("tween");
                                                                         },
                                                                         0, 1}},
                                             400);
        listen(*tween, Tween::COMPLETE, [this](Event&) { log_.push_back("tween complete"); });
        // The scope keeps the tween alive until it completes. If the scope ends first, the
        // callback stops it, which is why no tween is running after the unload.
        scope().holdUntil(tween, {Tween::COMPLETE}, [tween] { tween->stop(); });
        tween->start();

        auto tone = rt_.sound().loadSound("tone-1800ms.mp3");
        listen(*tone, SoundEvents::COMPLETE, [this](Event&) { log_.push_back("loaded"); });
        // Either outcome ends the hold; listing success alone would keep a sound that failed to
        // load until the scope ended.
        scope().holdUntil(tone, {SoundEvents::COMPLETE, SoundEvents::IO_ERROR});

        auto channel = tone->play();
        listen(*channel, SoundEvents::SOUND_COMPLETE, [this](Event&) { log_.push_back("sound complete"); });
        scope().holdUntil(channel, {SoundEvents::SOUND_COMPLETE}, [channel] { channel->stop(); });
    }

    // Everything after the reset still uses members, so the object has to survive its last owner
    // until the handler returns.
    void onClick() {
        log_.push_back("click");
        holder.reset(); // the last owner lets go from inside the handler
        beginUnload(this);
        // What the rest of the handler starts is refused: the scope has ended.
        callLater(0, [this] { log_.push_back("after unload"); });
        listen(button_, "click", [this](Event&) { log_.push_back("listener after unload"); });
        log_.push_back(unloaded() ? "unloaded" : "still loaded");
    }

    // The test stores the screen's own pointer here, so the screen keeps itself alive until
    // onClick breaks the cycle.
    std::shared_ptr<Screen> holder;

private:
    Runtime& rt_;
    EventDispatcher& button_;
    std::vector<std::string>& log_;
};

TEST(OwnerScope, AnOwnerUnloadedFromItsOwnHandlerLeavesNothingThatFiresAfterwards) {
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    rt.setSound(std::make_unique<HeadlessSoundSystem>(rt.scheduler(), kSoundFolder));
    rt.startFrames();
    EventDispatcher button;
    std::vector<std::string> log;
    auto screen = std::make_shared<Screen>(rt, button, log);
    const std::weak_ptr<Screen> watch = screen;
    screen->holder = screen;
    screen->start();
    // From here the only strong reference the test set up is the one inside the screen itself.
    screen.reset();

    rt.advance(60);
    // At 60 the repeating task has fired at 30 and 60, while the delay of 100 and the end of the
    // tween at 400 are still to come.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "every", "tween", "every"}));
    log.clear();

    // The click goes through the scheduler so that it happens within a turn, whose end releases
    // the screen. Advancing by 0 runs what is due without moving the clock.
    rt.scheduler().callAfter(0, [&] { button.dispatchEvent("click"); });
    rt.advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "unloaded"}));
    EXPECT_TRUE(watch.expired()) << "released at the end of the turn";
    EXPECT_EQ(rt.sound().activeCount(), 0u) << "the playback was stopped";
    EXPECT_EQ(rt.tweens().runningCount(), 0u);
    EXPECT_FALSE(button.hasEventListener("click"));

    log.clear();
    button.dispatchEvent("click");
    // Long enough to pass the delay, many periods of the repeating task and the end of the tween,
    // had they not been stopped.
    rt.advance(3000);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST(OwnerScope, WhatEndsByItselfIsLetGoAndOneShotTasksForgetThemselves) {
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    rt.setSound(std::make_unique<HeadlessSoundSystem>(rt.scheduler(), kSoundFolder));
    OwnerScope scope;
    int ran = 0;
    scope.callLater(10, [&] { ++ran; });
    auto tone = rt.sound().loadSound("silence-200ms.mp3");
    const std::weak_ptr<Sound> watchTone = tone;
    auto ticket = scope.holdUntil(tone, {SoundEvents::COMPLETE, SoundEvents::IO_ERROR});
    // Gives up the test's own reference, so whether the sound lives now depends on the hold.
    tone.reset();
    EXPECT_FALSE(watchTone.expired()) << "held while loading";
    EXPECT_FALSE(scope.empty());

    rt.advance(20);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(watchTone.expired()) << "let go once loaded";
    EXPECT_FALSE(ticket.held());
    // Needs both the finished hold and the one-shot task to have removed their records, or a
    // long-lived scope would keep growing.
    EXPECT_TRUE(scope.empty()) << "nothing stays recorded";
}

TEST(OwnerScope, EndingStopsListenersTasksAndHeldThingsAndTheDestructorEndsToo) {
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    EventDispatcher source;
    std::vector<std::string> log;
    {
        OwnerScope scope;
        scope.listen(source, "go", [&](Event&) { log.push_back("heard"); });
        scope.callEvery(10, [&] { log.push_back("tick"); });
        scope.atEnd([&] { log.push_back("stopped"); });
        // Released before the end, so its callback must not run, while the unreleased one above
        // must.
        const auto released = scope.atEnd([&] { log.push_back("released one ran"); });
        // Releasing through a copy has to cancel the same record, so copies of a ticket refer to
        // one shared entry.
        auto copy = released;
        copy.release();
        source.dispatchEvent("go");
        rt.advance(10);
    }
    // A repeating task that survived would add ten more ticks here, and the dispatch below would
    // add another "heard".
    rt.advance(100);
    source.dispatchEvent("go");
    EXPECT_EQ(log, (std::vector<std::string>{"heard", "tick", "stopped"}));
    EXPECT_EQ(source.listenerCount(), 0u);
}

TEST(OwnerScope, OutlivesTheDispatchersItListenedOnAndTheScheduler) {
    // Declared outside the block so that it outlives both the runtime and the dispatcher it has
    // records for.
    OwnerScope scope;
    {
        Runtime rt{Runtime::TimeKind::Virtual, 1};
        auto source = std::make_shared<EventDispatcher>();
        scope.listen(*source, "go", [](Event&) {});
        scope.callLater(10, [] {});
    }
    scope.end(); // neither the dispatcher nor the scheduler exists: nothing is touched
    EXPECT_TRUE(scope.empty());
}

TEST(OwnerScope, ListenersOfAnOwnerAreRemovedOneByOneOrBySource) {
    struct Listener {
        std::vector<std::string>* log;
        void hear(Event& e) { log->push_back(e.type()); }
    };
    EventDispatcher a, b;
    std::vector<std::string> log;
    Listener l{&log};
    OwnerScope scope;
    scope.listen(a, "x", &l, &Listener::hear);
    scope.listen(a, "x", &l, &Listener::hear); // the same listener once
    scope.listen(a, "y", &l, &Listener::hear);
    scope.listen(b, "z", &l, &Listener::hear);
    // Two and not three, because the repeated "x" was not added again.
    EXPECT_EQ(a.listenerCount(), 2u);
    scope.unlisten(a, "x", &l, &Listener::hear);
    a.dispatchEvent("x");
    a.dispatchEvent("y");
    // Selects by source, so "z" on the other dispatcher stays. The log gets "y" from before this
    // call and "z" from after it, but no second "y".
    scope.unlistenAll(a);
    EXPECT_FALSE(scope.listensTo(a));
    EXPECT_TRUE(scope.listensTo(b));
    a.dispatchEvent("y");
    b.dispatchEvent("z");
    EXPECT_EQ(log, (std::vector<std::string>{"y", "z"}));
}

TEST(OwnerScope, AOnceListenerHearsOneEventAndNoneAfterTheScopeEnded) {
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    EventDispatcher source;
    std::vector<std::string> log;
    // Built with a scheduler, unlike the scopes in the tests above.
    OwnerScope scope(rt.scheduler());
    scope.listenOnce(source, "x", [&](Event&) { log.push_back("first"); });
    // The first listener goes away during the dispatch, and that must not make the second miss the
    // same event.
    scope.listenOnce(source, "x", [&](Event&) { log.push_back("second"); });
    source.dispatchEvent("x");
    source.dispatchEvent("x");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(source.hasEventListener("x"));

    scope.listenOnce(source, "x", [&](Event&) { log.push_back("late"); });
    scope.end();
    source.dispatchEvent("x");
    EXPECT_EQ(log.size(), 2u);
    // An ended scope refuses the listener and returns 0 instead of an id, and nothing is added to
    // the source.
    EXPECT_EQ(scope.listenOnce(source, "x", [&](Event&) { log.push_back("refused"); }), 0u);
    EXPECT_FALSE(source.hasEventListener("x"));
}

// The program's way with errors: the handler that raised one stops, the game goes on.
class ErrorsStopTheHandler : public ::testing::Test {
protected:
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    std::vector<std::string> debug;
    DebugSink previous;
    void SetUp() override {
        // Without this policy the first error would leave runFrames and the later frames could not
        // be checked.
        rt.setErrorPolicy(Runtime::ErrorPolicy::Report);
        previous = setDebugSink([this](std::string_view line) { debug.emplace_back(line); });
    }
    void TearDown() override { setDebugSink(previous); }
};

// Fails on the second of four frames only, leaving frames 3 and 4 to show that the clip plays on.
struct ThrowingScript : FrameScript {
    void onFrame(MovieClip&, int frame) override {
        if (frame == 2) throw Error("Animation Error: frame 2");
    }
};

TEST_F(ErrorsStopTheHandler, InAFrameScriptATimerAndAClickTheErrorIsLoggedAndTheNextFrameRuns) {
    auto timeline = std::make_shared<TimelineDef>();
    timeline->totalFrames = 4;
    auto clip = MovieClip::create(timeline, nullptr);
    clip->setFrameScript(std::make_unique<ThrowingScript>());
    // The filled square gives the pointer something to hit: (10, 10) lies inside its 50 by 50
    // area, so pressing and releasing there produces the click.
    clip->graphics().beginFill(0xff0000);
    clip->graphics().drawRect(0, 0, 50, 50);
    rt.stage().addChild(clip);
    clip->addEventListener(MouseEvent::CLICK, [](Event&) { throw Error("click handler"); });
    rt.scheduler().callAfter(10, [] { throw Error("timer handler"); });
    rt.scheduler().callAfter(20, [&] {
        rt.input().pointerMove(10, 10);
        rt.input().pointerDown(10, 10);
        rt.input().pointerUp(10, 10);
    });

    rt.runFrames(4);
    // In order of time: the timer at 10, the click at 20, then the script when the clip reaches
    // frame 2.
    EXPECT_EQ(rt.errors(),
              (std::vector<std::string>{"timer handler", "click handler", "Animation Error: frame 2"}));
    // The suffix names where the error came from: a listener gives its event type, a frame script
    // its clip, and a plain timer task adds nothing.
    EXPECT_EQ(debug,
              (std::vector<std::string>{
                  "Error: timer handler", R"(Error: click handler (in a "click" listener))",
                  "Error: Animation Error: frame 2 (in the frame script of \"" + clip->describe() + "\")"}));
    EXPECT_EQ(rt.frameCount(), 4u) << "the frames after the failing one ran";
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST(ErrorsInTests, LeaveTheCallThatAdvancedTheClockAfterTheTurn) {
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    auto kept = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = kept;
    // The lambda owns the only strong reference and must be mutable to move it out when it runs.
    rt.scheduler().callAfter(5, [&rt, kept = std::move(kept)]() mutable {
        // The object is handed to the end of the turn just before the throw. If the error skipped
        // that last step, the weak pointer would not have expired below.
        rt.endOfTurn().keepUntilEnd(std::move(kept));
        throw Error("boom");
    });
    EXPECT_THROW(rt.advance(10), Error);
    EXPECT_TRUE(watch.expired()) << "the turn was flushed";
}

} // namespace
