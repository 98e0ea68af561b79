/*
 * Checks what happens when one listener of an event throws. Under the Report policy the error is
 * recorded and written to the debug sink while the other listeners and the drawing carry on. Under
 * the policy a fresh Runtime starts with, the error is held until the turn is over and then thrown
 * from the call that advanced the clock. The fixture supplies a runtime on virtual time and
 * captures debug lines, and the dispatches run inside scheduled tasks or frames because an error
 * outside a turn behaves differently.
 */
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace runtime;

namespace {

// Three listeners of one event, the middle one failing: the first and the last must still hear it.
struct ThreeListeners {
    std::vector<std::string> heard;
    // The first and last listeners capture this object, so it must be alive whenever the source
    // dispatches the type. The type goes into the error text, which lets a test match the exact
    // message.
    void addTo(EventDispatcher& source, const std::string& type) {
        source.addEventListener(type, [this](Event&) { heard.push_back("first"); });
        source.addEventListener(type, [](Event& e) { throw Error("broken " + e.type() + " handler"); });
        source.addEventListener(type, [this](Event&) { heard.push_back("last"); });
    }
};

class OneFailingListener : public ::testing::Test {
protected:
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    std::vector<std::string> debug;
    DebugSink previous;
    void SetUp() override {
        // The line arrives as a view, so it is copied into a string that can be compared after the
        // sink has returned.
        previous = setDebugSink([this](std::string_view line) { debug.emplace_back(line); });
    }
    void TearDown() override { setDebugSink(previous); }
};

TEST_F(OneFailingListener, StopsAloneAndIsReportedWithTheEventType) {
    rt.setErrorPolicy(Runtime::ErrorPolicy::Report);
    EventDispatcher source;
    ThreeListeners listeners;
    listeners.addTo(source, "ping");
    // Dispatched from a scheduled task so that it happens within a turn. The task is due at 10 and
    // the clock moves to 20, so it runs once.
    rt.scheduler().callAfter(10, [&] { source.dispatchEvent("ping"); });
    rt.advance(20);
    EXPECT_EQ(listeners.heard, (std::vector<std::string>{"first", "last"}));
    // The error list holds the bare message, while the debug line adds a prefix and the type of
    // the event whose listener failed.
    EXPECT_EQ(rt.errors(), (std::vector<std::string>{"broken ping handler"}));
    EXPECT_EQ(debug, (std::vector<std::string>{R"(Error: broken ping handler (in a "ping" listener))"}));
}

// Each sprite has its own listener, so the failure in b must not keep the frame event from
// reaching c. Three frames give "a", "c" three times.
TEST_F(OneFailingListener, OnEnterFrameTheOthersRunAndEveryFrameIsDrawn) {
    rt.setErrorPolicy(Runtime::ErrorPolicy::Report);
    int drawn = 0;
    rt.setRenderHook([&] { ++drawn; });
    std::vector<std::shared_ptr<Sprite>> sprites;
    ThreeListeners listeners;
    for (const char* name : {"a", "b", "c"}) {
        sprites.push_back(Sprite::create());
        sprites.back()->setName(name);
        rt.stage().addChild(sprites.back());
    }
    sprites[0]->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { listeners.heard.push_back("a"); });
    sprites[1]->addEventListener(DisplayEvent::ENTER_FRAME, [](Event&) { throw Error("frozen"); });
    sprites[2]->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { listeners.heard.push_back("c"); });

    rt.runFrames(3);
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(listeners.heard, (std::vector<std::string>{"a", "c", "a", "c", "a", "c"}));
    // The same message is recorded for each of the three frames; repeats are not merged and the
    // failing listener is not dropped.
    EXPECT_EQ(rt.errors().size(), 3u);
    EXPECT_EQ(debug.front(), R"(Error: frozen (in a "enterFrame" listener))");
}

// Tests keep seeing errors where they happen: after the other listeners and the drawing of the frame.
TEST_F(OneFailingListener, OnVirtualTimeLeavesTheCallThatAdvancedTheClockAfterTheTurn) {
    // No policy is set here. The frame must still be drawn once before the error surfaces.
    int drawn = 0;
    rt.setRenderHook([&] { ++drawn; });
    ThreeListeners listeners;
    listeners.addTo(rt.stage(), DisplayEvent::RESIZE);
    // The failing event is dispatched from inside another one, so the error must pass neither the
    // inner nor the outer dispatch before the turn ends.
    rt.stage().addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { rt.stage().notifyResize(); });
    EXPECT_THROW(rt.runFrames(1), Error);
    EXPECT_EQ(listeners.heard, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(drawn, 1);
    // An error that is thrown to the caller is not recorded as well.
    EXPECT_TRUE(rt.errors().empty());
    // Outside a turn (a test dispatching by hand) the error leaves the dispatch at once.
    listeners.heard.clear();
    EXPECT_THROW(rt.stage().notifyResize(), Error);
    EXPECT_EQ(listeners.heard, (std::vector<std::string>{"first"}));
}

} // namespace
