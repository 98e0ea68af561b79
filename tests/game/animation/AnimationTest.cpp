/*
 * Plays timeline clips through Animation and checks when the end is announced and where the
 * playhead rests. Each test puts a clip on the stage, wraps it in an Animation, starts it and
 * advances the game frame by frame, then compares the recorded frames of the finish events with
 * what is expected. The cases cover whole clips, a named child inside a clip, a child that can't
 * be found, and a sound played beside the picture. Each animation is unloaded before its test
 * ends.
 */
#include "reusables/ZoboLegs/Animation/Animation.hpp"
#include "game/audio/AudioTestSupport.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/DisplayTestSupport.hpp"
#include "runtime/display/Stage.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using runtime::testing::placement;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Clips on the stage, adopted by the animations: "long" (20 frames), "single" (1 frame), and "scene"
// (3 frames) whose frames 2 and 3 hold "animation", a clip of 5 frames.
class Animations : public AudioGame {
protected:
    // Frame ranges are one-based and inclusive: the child named "animation" is placed on frames 2
    // to 3 of "scene", so frame 1 has no such child.
    Animations() {
        runtime::testing::LibraryBuilder builder("animations.anim");
        builder.clip("scene", 3).children.push_back(placement("fiveFrames", "animation", 2, 3));
        builder.clip("fiveFrames", 5);
        builder.clip("long", 20);
        builder.clip("single", 1);
        library_ = builder.build();
    }

    // Returns a clip stopped on frame 1 with its first tick already spent, so the frame counts in
    // the tests start from the moment of playAnimation. The "mc_" name given here is the one the
    // error message is later expected to quote.
    std::shared_ptr<runtime::MovieClip> onStage(const std::string& symbol) {
        auto clip = library_->instantiateClip(symbol);
        clip->setName("mc_" + symbol);
        clip->gotoAndStop(1);
        run_.stage().addChild(clip);
        run_.runFrames(1); // a clip just made does not advance on its first tick
        return clip;
    }
    // The listener holds the clip by shared pointer, so its frame can still be read whenever the
    // event arrives. It records the frame of the adopted clip itself, even when the animation
    // plays one of that clip's children.
    std::shared_ptr<Animation> adopt(const std::shared_ptr<runtime::MovieClip>& clip,
                                     const std::string& sound = {}) {
        auto animation = Animation::create(VisualObjectInitializer::create(clip), sound);
        animation->addEventListener(Animation::ANIMATION_FINISHED, [this, clip](runtime::Event&) {
            finished.push_back(clip->currentFrame());
        });
        return animation;
    }

    std::vector<int> finished; // the watched content's frame at each "animationFinished"

private:
    std::shared_ptr<runtime::SymbolLibrary> library_;
};

TEST_F(Animations, PlaysTheContentOnceToItsLastFrameAndStopsThere) {
    auto clip = onStage("long");
    auto animation = adopt(clip);
    animation->playAnimation();
    // From frame 1, 18 ticks reach frame 19, so nothing is announced yet; the 19th reaches frame
    // 20 and announces the end. The 30 ticks after that would show a loop or a second event.
    run_.runFrames(18);
    EXPECT_THAT(finished, IsEmpty());
    run_.runFrames(1);
    EXPECT_THAT(finished, ElementsAre(20));
    run_.runFrames(30);
    EXPECT_THAT(finished, ElementsAre(20));
    EXPECT_EQ(clip->currentFrame(), 20);
    EXPECT_FALSE(clip->isPlaying());
    animation->unload();
}

TEST_F(Animations, AContentOfOneFrameFinishesAtTheEndOfTheNextFrame) {
    auto animation = adopt(onStage("single"));
    animation->playAnimation();
    // The clip already stands on its last frame, yet the event must not fire inside playAnimation
    // itself, only once a frame has run.
    EXPECT_THAT(finished, IsEmpty());
    run_.runFrames(1);
    EXPECT_THAT(finished, ElementsAre(1));
    animation->unload();
}

TEST_F(Animations, PlaysANamedChildOfTheChosenFrameByItsOwnTimeline) {
    auto scene = onStage("scene");
    auto animation = Animation::create(VisualObjectInitializer::create(scene));
    std::shared_ptr<runtime::MovieClip> child;
    std::vector<int> childFrames;
    // The child is captured by reference because it is looked up only after playAnimation has
    // moved the scene to frame 2. The event must therefore not arrive before that lookup, as the
    // listener dereferences the pointer.
    animation->addEventListener(Animation::ANIMATION_FINISHED,
                                [&](runtime::Event&) { childFrames.push_back(child->currentFrame()); });
    animation->playAnimation("animation", 2);
    EXPECT_EQ(scene->currentFrame(), 2);
    EXPECT_FALSE(scene->isPlaying());
    child =
        std::dynamic_pointer_cast<runtime::MovieClip>(scene->getChildByName("animation")->shared_from_this());
    ASSERT_TRUE(child);
    // Ten ticks are more than the child's five frames need, so a child that looped would add a
    // second entry or leave frame 5.
    run_.runFrames(10);
    EXPECT_THAT(childFrames, ElementsAre(5));
    EXPECT_EQ(child->currentFrame(), 5);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(scene->currentFrame(), 2);
    animation->unload();
}

TEST_F(Animations, AChildMissingOnTheChosenFrameIsAnErrorNamingTheContent) {
    auto scene = onStage("scene");
    auto other = onStage("long");
    auto animation = adopt(scene);
    // Frame 3 of the content itself, and frame 2 of another container: the message names the content.
    const struct {
        int frame;
        std::shared_ptr<runtime::MovieClip> container;
    } cases[] = {{3, nullptr}, {2, other}};
    // A null container means the animation's own content is searched. In the second case the
    // search goes through "long", yet the message must still name mc_scene. The first case also
    // leaves the scene on frame 3, which the last part of the test relies on.
    for (const auto& c : cases) {
        try {
            animation->playAnimation("animatie", c.frame, c.container);
            ADD_FAILURE() << "no error for frame " << c.frame;
        } catch (const runtime::Error& error) {
            EXPECT_STREQ(error.what(), "Animation Error: animatie nu a fost gasit in mc_scene.");
        }
    }
    // On the frame it already stands on, the child is looked for when the next tick builds the frame.
    animation->playAnimation("animation", 3);
    run_.runFrames(10);
    EXPECT_THAT(finished, ElementsAre(3)); // the scene stays on frame 3 while its child plays out
    animation->unload();
}

TEST_F(Animations, TheSoundPlaysOnItsOwnChannelAndIsNotTiedToTheEnd) {
    auto withSound = adopt(onStage("single"), "tone.mp3");
    settle();
    // Discards whatever was logged before playback, so the next reading holds only the start of
    // the sound.
    takeSounds();
    withSound->playAnimation();
    run_.runFrames(2);
    EXPECT_THAT(finished, ElementsAre(1));
    // The one-frame picture has finished by now while the sound goes on; it is unload that stops
    // it.
    EXPECT_TRUE(withSound->animationSound()->isPlaying());
    EXPECT_THAT(takeSounds(), ElementsAre(::testing::EndsWith("start animationSoundChannel sound/tone.mp3")));
    withSound->unload();
    EXPECT_THAT(takeSounds(), ElementsAre(::testing::HasSubstr("stopped animationSoundChannel")));

    auto silent = adopt(onStage("single"));
    silent->playAnimation();
    run_.runFrames(2);
    // Adopted without a sound name, the animation has no sound object at all, and its playback
    // logs nothing.
    EXPECT_FALSE(silent->animationSound());
    EXPECT_THAT(takeSounds(), IsEmpty());
    silent->unload();
}

} // namespace
