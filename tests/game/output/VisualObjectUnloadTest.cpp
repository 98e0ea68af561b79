/*
 * Checks that unload stops an object cleanly at different moments: before its file is read, before
 * its container reaches the stage, and from inside its own ready, loaded or input events.
 * Afterwards no later event may reach the listeners, loaded content must be out of its container,
 * and an adopted clip must remain on the stage without the object's hooks and looks. Two tests
 * also drop the last outside reference in the middle of a dispatch.
 */
#include "VisualTestSupport.hpp"

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectStyle.hpp"
#include "runtime/input/InputEvents.hpp"

#include <gtest/gtest.h>

using namespace visualtest;

namespace {

using Entries = std::vector<std::string>;

class VisualUnload : public VisualTest {
protected:
    EventLog log;
};

TEST_F(VisualUnload, BeforeTheFileIsReadNothingOfTheLoadFollows) {
    auto holder = containerOnStage();
    auto vo = VisualObject::make<RecordedVisual>(fileRecord("panel.anim", holder), log);
    vo->unload();
    // The load would complete after one millisecond, so a thousand leave ample time for a load
    // that was not cancelled to show itself.
    run_.advance(1000);
    EXPECT_EQ(log.entries, (Entries{"loadOutputObject"}))
        << "unloadOutputObject reaches no recorded listener";
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(vo->content(), nullptr);
    EXPECT_TRUE(vo->unloaded());
}

TEST_F(VisualUnload, AFileObjectUnloadedBeforeItsContainerReachesTheStage) {
    auto holder = runtime::MovieClip::create();
    auto vo = VisualObject::make<RecordedVisual>(fileRecord("panel.anim", holder), log);
    settle();
    // The content is put into the container as soon as it is loaded, even off the stage. Without
    // this check, the empty container after unload would prove nothing.
    ASSERT_EQ(holder->numChildren(), 1);
    vo->unload();
    EXPECT_EQ(holder->numChildren(), 0);
    // Putting the container on the stage is what would have made the object ready, so the
    // unchanged log shows that unload ended that wait.
    stage().addChild(holder);
    EXPECT_EQ(log.entries, (Entries{"loadOutputObject", "OutputObjectLoaded"}));
}

TEST_F(VisualUnload, FromInsideItsOwnReadyDispatch) {
    auto holder = containerOnStage();
    std::shared_ptr<VisualObject> owner;
    std::weak_ptr<VisualObject> watch;
    auto record = fileRecord("panel.anim", holder);
    record->setVisualObjectAddedListener([&](runtime::Event&) {
        log.mark("ready");
        owner->unload();
        owner.reset(); // the owner drops it mid-dispatch
        log.mark(watch.expired() ? "gone" : "still alive");
    });
    // The handler uses owner and watch, so both must be set before it runs. That holds because a
    // file object becomes ready in settle(); an adopted clip would be ready inside make, while
    // owner is still null.
    owner = VisualObject::make<RecordedVisual>(record, log);
    watch = owner;
    settle();
    EXPECT_EQ(log.entries, (Entries{"loadOutputObject", "OutputObjectLoaded", "| ready", "| still alive"}))
        << "no enable after an unload from the ready handler";
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_TRUE(watch.expired()) << "released at the end of the turn";
}

TEST_F(VisualUnload, FromAListenerOfTheLoadedEvent) {
    auto holder = containerOnStage();
    auto vo = VisualObject::create(fileRecord("panel.anim", holder));
    // The handler captures the variable by reference, which is safe in this order because the
    // event arrives during settle(), after create has returned.
    vo->addEventListener(VisualObjectEvents::LOADED, [&](runtime::Event&) { vo->unload(); });
    vo->addEventListener(VisualObjectEvents::ADDED_TO_STAGE, [&](runtime::Event&) { log.mark("added"); });
    settle();
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(VisualUnload, FromAnInputListenerDuringTheRelay) {
    auto clip = squareOnStage(100, 100);
    std::shared_ptr<VisualObject> vo = VisualObject::create(VisualObjectInitializer::create(clip));
    int presses = 0;
    vo->addEventListener(InputEvent::PRESSED, [&](runtime::Event&) {
        ++presses;
        vo->unload();
        vo.reset();
    });
    // The square covers 100 to 200 on both axes, so (150, 150) hits it. The first press unloads
    // and releases the object while its own event is being relayed; the second, after the run has
    // advanced, must find no listener left.
    input().pointerMove(150, 150);
    input().pointerDown(150, 150);
    input().pointerUp(150, 150);
    run_.advance(1);
    input().pointerDown(150, 150);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(clip->hasEventListener(runtime::MouseEvent::MOUSE_DOWN));
}

TEST_F(VisualUnload, AnAdoptedClipStaysWithItsOwnLooksBack) {
    auto clip = squareOnStage();
    clip->setAlpha(0.4);
    const runtime::GlowFilter carried{0x00FF00};
    clip->setFilters({carried});
    auto vo = VisualObject::create(VisualObjectInitializer::create(clip));
    vo->setUseHandCursor(true);
    vo->addEventListener(InputEvent::PRESSED, [&](runtime::Event&) { log.mark("pressed"); });
    vo->addEventListener(VisualObjectEvents::UNLOAD,
                         [&](runtime::Event& e) { log.entries.push_back(e.type()); });
    vo->disable();
    // The two filters are the carried glow and the blur of the disabled look, so the later check
    // shows that unload takes away the second one alone.
    ASSERT_EQ(clip->filters().size(), 2u);

    vo->unload();
    // An adopted clip keeps its parent, unlike loaded content, which unload takes out of its
    // container. Alpha ends at 1, not at the earlier 0.4.
    EXPECT_EQ(clip->parent(), &stage());
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_EQ(clip->filters(), runtime::FilterList{carried});
    EXPECT_FALSE(clip->useHandCursor());
    EXPECT_EQ(vo->content(), nullptr);
    EXPECT_EQ(vo->listenerCount(), 0u);
    EXPECT_TRUE(log.entries.empty()) << "unloadOutputObject reaches none of the recorded listeners";
    EXPECT_FALSE(clip->hasEventListener(runtime::MouseEvent::MOUSE_DOWN))
        << "the controllers' hooks are gone";
    EXPECT_TRUE(vo->inputControllers().empty());
    EXPECT_EQ(vo->name(), "square") << "the name stays readable";
    EXPECT_NO_THROW(vo->unload());
}

TEST_F(VisualUnload, EveryRecordedListenerGoesThroughTheOverridableRemoval) {
    struct CountingVisual : VisualObject {
        CountingVisual(ConstructionKey key, VisualObjectInitializerPtr init, int& removals)
            : VisualObject(key, std::move(init)), removals_(removals) {}
        // Counts the call and then passes it on, so the base class still does its own work for the
        // removed listener.
        void listenerRemoved(const std::string& type) override {
            ++removals_;
            VisualObject::listenerRemoved(type);
        }
        int& removals_;
    };
    // Declared before the object, which keeps a reference to it and may still count while it is
    // being destroyed.
    int removals = 0;
    auto vo = VisualObject::make<CountingVisual>(VisualObjectInitializer::create(squareOnStage()), removals);
    struct Owner {
        void on(runtime::Event&) {}
        runtime::Lifetime life;
        const runtime::Lifetime& lifetime() const { return life; }
    } owner;
    vo->addEventListener(InputEvent::CLICK, &owner, &Owner::on);
    vo->addEventListener(InputEvent::CLICK, &owner, &Owner::on); // recorded twice, removed once
    vo->addEventListener(VisualObjectEvents::SHOW, &owner, &Owner::on);
    vo->unload();
    // Three registrations give two removals: the repeated CLICK pair goes in one, SHOW in the
    // other.
    EXPECT_EQ(removals, 2);
    EXPECT_EQ(vo->listenerCount(), 0u);
}

} // namespace
