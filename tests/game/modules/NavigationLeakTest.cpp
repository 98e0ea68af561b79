/*
 * Walks through over a thousand module changes and checks that each round ends with exactly as
 * many display objects, listeners, scheduled tasks and playing sounds as the first screen had. The
 * count is always taken on Board after settling, since another screen or unfinished work would
 * give different numbers.
 */
#include "game/modules/ModuleScene.hpp"

#include "runtime/media/SoundSystem.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;

namespace {

struct Census {
    std::size_t displayObjects = 0;
    std::size_t listeners = 0;
    std::size_t tasks = 0;
    std::size_t playbacks = 0;
    bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& c) {
    return out << c.displayObjects << " objects, " << c.listeners << " listeners, " << c.tasks << " tasks, "
               << c.playbacks << " playbacks";
}

// Counts the object itself and then its children, so every level of the tree is covered.
void countTree(const runtime::DisplayObject& object, Census& census) {
    ++census.displayObjects;
    census.listeners += object.listenerCount();
    if (const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            countTree(*child, census);
}

class NavigationLeakTest : public ModuleScene {
protected:
    Census census() {
        Census c;
        countTree(run_.stage(), c);
        // The loader, the bar and its buttons have listeners of their own, counted here in
        // addition to those on the stage's objects.
        c.listeners += loader->listenerCount() + bar().listenerCount();
        for (const auto& slot : bar().slotButtons())
            c.listeners += slot->listenerCount();
        c.tasks = run_.scheduler().pendingCount();
        c.playbacks = run_.sound().activeCount();
        return c;
    }
    void send(const std::string& type) {
        current().dispatchEvent(ModuleEvent(type));
        settle();
        ++navigations;
    }
    void named(const std::string& settingsClass) {
        current().loadModule(InitializerClass(settingsClass));
        settle();
        ++navigations;
    }
    int navigations = 0;
};

TEST_F(NavigationLeakTest, AThousandNavigationsLeaveNothingBehind) {
    load(tests::Board::NAME);
    const Census baseline = census();
    std::weak_ptr<IModule> first = loader->moduleEngine();
    // A round makes seven navigations, so the loop stops after 143 rounds, at 1001.
    while (navigations < 1000) {
        send(ModuleEvent::RELOAD_MODULE);
        send(ModuleEvent::LOAD_NEXT_MODULE);
        send(ModuleEvent::LOAD_PREV_MODULE);
        named(tests::OtherGame::NAME);
        send(ModuleEvent::LOAD_HOME_MODULE);
        // The child taps the task away and presses home: the module is unloaded inside the bar's click.
        tap(400, 300);
        pressSlot(0);
        settle();
        ++navigations;
        ASSERT_EQ(loader->moduleInitializer()->ownClass.name(), tests::Plain::NAME);
        // Returns to the screen of the baseline, so that the two counts can be compared.
        named(tests::Board::NAME);
        ASSERT_EQ(census(), baseline) << "after " << navigations << " navigations";
    }
    // The weak pointer does not keep the first module alive; it expires only if nobody else holds
    // it.
    EXPECT_TRUE(first.expired());
    // One module for the first load and one for each navigation: none was built twice or skipped.
    EXPECT_EQ(constructed.size(), static_cast<std::size_t>(navigations) + 1);
}

} // namespace
