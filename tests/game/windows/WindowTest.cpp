/*
 * Checks how a window looks after its list of buttons: their order and lookup by name, taking
 * their clips into its content and out again, and passing locks and unloading on to them. The
 * first two tests wrap a clip that already exists, so the window has content at once. The last one
 * starts a file load and acts before it can finish, when the button operations must throw and
 * unload() must still work.
 */
#include "game/buttons/ButtonScene.hpp"

#include "reusables/ZoboLegs/Windows/Window.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class WindowTest : public ButtonScene {
protected:
    // Adopts a clip that is already on the stage, so content() is there without a load and buttons
    // can be added right after creation.
    WindowPtr adoptedWindow() {
        auto clip = runtime::MovieClip::create();
        run_.stage().addChild(clip);
        return Window::create(VisualObjectInitializer::create(clip));
    }
    // Repeated names give separate buttons, which the lookup test relies on.
    ButtonPtr namedButton(const std::string& name, double x) {
        auto settings = VisualObjectInitializer::create(buttonClip(name, x, 300));
        return Button::create(settings);
    }
};

TEST_F(WindowTest, KeepsItsButtonsInOrderAndFindsTheFirstOfAName) {
    auto window = adoptedWindow();
    auto a = namedButton("ok", 100);
    auto b = namedButton("ok", 200);
    auto c = namedButton("cancel", 300);
    window->addButton(a);
    window->addButton(b);
    // With true the button's clip also becomes a child of the window's content. The two calls
    // above only list their buttons.
    window->addButton(c, true);
    EXPECT_EQ(c->visualObject()->parent(), window->content().get());
    EXPECT_EQ(window->getButtonByName("ok"), a);
    EXPECT_EQ(window->getButtonByName("nothing"), nullptr);

    // Removing a button that was never added leaves the list as it was and raises no error.
    window->removeButton(namedButton("stranger", 400));
    EXPECT_THAT(window->buttons(), ElementsAre(a, b, c));
    window->removeButton(a);
    // The flag mirrors the one of addButton(): the clip leaves its parent as well as the list.
    window->removeButton(c, true);
    EXPECT_THAT(window->buttons(), ElementsAre(b));
    EXPECT_EQ(c->visualObject()->parent(), nullptr);
    // With the first "ok" gone, the lookup moves on to the next button of that name.
    EXPECT_EQ(window->getButtonByName("ok"), b);
}

TEST_F(WindowTest, LocksUnlocksAndUnloadsItsButtonsWithItself) {
    auto window = adoptedWindow();
    auto a = namedButton("a", 100);
    auto b = namedButton("b", 200);
    window->addButton(a);
    window->addButton(b);
    settle();
    // Disabled beforehand to tell unlocking from enabling: after unlockInput() a is enabled again
    // and b must stay disabled.
    b->disable();
    // Both clips leave frame 1 here, or the check that locking brings them back to it would prove
    // nothing.
    a->statesClip()->gotoAndStop(2);
    b->statesClip()->gotoAndStop(2);
    std::vector<std::string> order;
    // Each listener copies its own object pointer, since the loop variable is gone when the events
    // come, and shares the one order list by reference.
    for (auto* object : std::vector<VisualObject*>{a.get(), b.get(), window.get()})
        object->addEventListener(VisualObjectEvents::INPUT_LOCKED,
                                 [&order, object](runtime::Event&) { order.push_back(object->name()); });

    window->lockInput();
    // The buttons lock in the order they were added and the window follows last; the third entry
    // is its own name.
    EXPECT_THAT(order, ElementsAre("a", "b", ""));
    EXPECT_TRUE(a->inputLocked() && b->inputLocked() && window->inputLocked());
    EXPECT_EQ(a->statesClip()->currentFrame(), 1);
    EXPECT_EQ(b->statesClip()->currentFrame(), 1);

    window->unlockInput();
    EXPECT_FALSE(a->inputLocked() || b->inputLocked() || window->inputLocked());
    EXPECT_TRUE(a->enabled());
    EXPECT_FALSE(b->enabled());

    window->unload();
    EXPECT_FALSE(a->content());
    EXPECT_FALSE(b->content());
    EXPECT_FALSE(window->content());
    // Unloading empties the buttons but does not take them off the list.
    EXPECT_EQ(window->buttons().size(), 2u);
}

TEST_F(WindowTest, ButtonOperationsBeforeTheGraphicsArriveAreRefused) {
    auto settings = VisualObjectInitializer::create();
    settings->setContainer(std::static_pointer_cast<runtime::DisplayObjectContainer>(run_.stage().shared()));
    settings->setFileToLoad(Defaults::HELP_WINDOW_FILENAME);
    // No settle() follows, so the file is still pending and the window has no content while the
    // operations run.
    auto window = Window::create(settings);
    // This button has its clip already, so the content error below can come only from the window.
    auto button = namedButton("a", 100);
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { window->addButton(button); }, [&] { window->removeButton(button); },
             [&] { window->lockInput(); }, [&] { window->unlockInput(); }}) {
        // The catch compares the message as well as the type. ADD_FAILURE() does not throw, so the
        // remaining operations are still tried.
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(std::string(error.what()), VisualObject::CONTENT_ERROR);
        }
    }
    // Unloading is always allowed: the load is dropped and nothing arrives afterwards.
    bool arrived = false;
    window->addEventListener(VisualObjectEvents::ADDED_TO_STAGE, [&](runtime::Event&) { arrived = true; });
    EXPECT_NO_THROW(window->unload());
    // Gives a load that was not dropped the chance to arrive; without this turn the flag would be
    // false either way.
    settle();
    EXPECT_FALSE(arrived);
}

} // namespace
