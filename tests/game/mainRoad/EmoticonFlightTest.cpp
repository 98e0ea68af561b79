/*
 * Drives the game-start choice with taps on its window and samples the chosen emoticon halfway
 * through its flight and after it. The fixture puts its own sequence into the shared defaults
 * before the module starts and takes it out afterwards. Positions are compared in the coordinates
 * of the module's graphics, because the emoticon moves there from the window.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/EmoticonFlight.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/GameStartEmoticonsChoice.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "specialized/mod_2_2_1/Initializer.hpp"

#include <gtest/gtest.h>

using namespace zobolegs;

namespace {

// The picked emoticon of the game-start choice on its way into the window's Zobo.
class EmoticonFlightTest : public MainRoadScene {
protected:
    // These settings must be in place before start is called. The sequence member already exists
    // here, since member initializers run before the constructor body.
    EmoticonFlightTest() {
        Defaults::START_GAME_START_MODULE_SEQUENCE = true;
        Defaults::GAME_START_MODULE_SEQUENCE = sequence;
        GameStartEmoticonsChoice::choosenEmoticon = 0;
    }
    // The defaults are static and outlive the fixture, so later tests would otherwise start with
    // this sequence too.
    ~EmoticonFlightTest() override {
        Defaults::START_GAME_START_MODULE_SEQUENCE = false;
        Defaults::GAME_START_MODULE_SEQUENCE = nullptr;
    }
    // The name must belong to a current child of the window, and the result is null if that child
    // isn't a MovieClip.
    std::shared_ptr<runtime::MovieClip> windowChild(const std::string& name) {
        auto* found = sequence->window()->content()->getChildByName(name);
        return std::dynamic_pointer_cast<runtime::MovieClip>(found->shared());
    }
    void tapWindowChild(const std::string& name) {
        const auto b = windowChild(name)->getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::shared_ptr<GameStartEmoticonsChoice> sequence = std::make_shared<GameStartEmoticonsChoice>();
};

TEST_F(EmoticonFlightTest, TheEmoticonShrinksAlongTheLineFromItsPlaceToBelowZoboThenTheMagicSparkles) {
    start(mod_2_2_1::Initializer::CLASS_NAME);
    ASSERT_TRUE(sequence->window());
    tapWindowChild("bt2");
    settle();
    const auto& graphics = *module().graphics();
    // Holding the pointer keeps the emoticon reachable after it has left the window and even after
    // it has no parent.
    const auto emoticon = windowChild("bt2");
    const auto zobo = windowChild("zobo");
    const auto from = graphics.globalToLocal(emoticon->localToGlobal({0, 0}));
    const auto zoboAt = graphics.globalToLocal(zobo->parent()->localToGlobal({zobo->x(), zobo->y()}));
    const double fromScale = emoticon->scaleX();
    // The progress below is divided by this difference, so the two scales must not be equal.
    ASSERT_NE(fromScale, EmoticonFlight::FLY_SCALE);

    tapWindowChild("bt2");
    settle(600);
    tapWindowChild("bt2");
    settle(EmoticonFlight::FLY_MS / 2);
    ASSERT_EQ(emoticon->parent(), &graphics) << "it flies on top of the game";
    // Progress is worked out from the scale, not from the time, so the line is tested whatever the
    // easing. Going from scale 1 to 0.2, a scale of 0.6 gives 0.5, and x and y must be halfway
    // too.
    const double p = (emoticon->scaleX() - fromScale) / (EmoticonFlight::FLY_SCALE - fromScale);
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);
    EXPECT_DOUBLE_EQ(emoticon->scaleY(), emoticon->scaleX());
    EXPECT_NEAR(emoticon->x(), from.x + (zoboAt.x - from.x) * p, 0.01);
    EXPECT_NEAR(emoticon->y(), from.y + (zoboAt.y + EmoticonFlight::FLY_BELOW_ZOBO - from.y) * p, 0.01);

    // With the half already flown this goes well past the end of the flight.
    settle(EmoticonFlight::FLY_MS);
    EXPECT_EQ(emoticon->parent(), nullptr) << "it is gone once it reached Zobo";
    const auto magic = windowChild("magie");
    EXPECT_GE(magic->currentFrame(), 2);
    const auto main = soundsOn("mainAudioChannel");
    EXPECT_NE(std::find(main.begin(), main.end(), "start " + EmoticonFlight::MAGIC), main.end());
}

} // namespace
