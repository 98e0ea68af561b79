/*
 * Checks the on-screen debug text of Utils in each debug mode. In the text mode
 * initializeTextStage() puts a field on the stage, trace_debug() appends to it and clearTraces()
 * empties it. In the other three modes the same calls add no child, create no field and send
 * nothing to the debug sink.
 */
#include "game/defaults/ConfiguredGame.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/DebugModes.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"

namespace zobolegs {
namespace {

class DebugTextTest : public ConfiguredGame {
protected:
    void configureDebugMode(const std::string& mode) {
        configure({OperatingSystem::ANDROID, CompileType::PLAYER, mode});
    }
    // Declared above previousSink because members are initialised in order: the sink installed
    // there appends to this vector, which must exist by then. The destructor puts the old sink
    // back before the vector goes.
    std::vector<std::string> logged;
    runtime::DebugSink previousSink =
        runtime::setDebugSink([this](std::string_view line) { logged.emplace_back(line); });
    ~DebugTextTest() override { runtime::setDebugSink(previousSink); }
};

TEST_F(DebugTextTest, TheTextDebugModeShowsEntriesInAFieldOnTopOfTheStage) {
    configureDebugMode(DebugModes::DISPLAY_TEXT_DEBUG);
    auto& stage = run_.stage();
    // Something else must be on the stage first, or being the last child would prove nothing.
    stage.addChild(runtime::Sprite::create());
    Utils::initializeTextStage();

    const auto field = Utils::debugTextField();
    ASSERT_TRUE(field);
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), field.get());
    EXPECT_TRUE(field->multiline());
    EXPECT_EQ(field->boxWidth(), 800);
    EXPECT_EQ(field->boxHeight(), 200);
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(field->y(), 0);

    Utils::trace_debug("started");
    Utils::trace_debug(3);
    Utils::trace_debug(0.5, true);
    Utils::trace_debug(false);
    // Text, integer, fraction and boolean each become one line ended by a line feed, with the
    // boolean written as a word.
    EXPECT_EQ(field->text(), "started\n3\n0.5\nfalse\n");
    EXPECT_TRUE(field->scrolledToBottom());

    Utils::clearTraces();
    EXPECT_EQ(field->text(), "");
}

TEST_F(DebugTextTest, EveryOtherModeWritesNothingAnywhere) {
    for (const auto& mode :
         {DebugModes::NO_DEBUG, DebugModes::PLAYER_DEBUG, DebugModes::DESKTOP_WRAPPER_DEBUG}) {
        configureDebugMode(mode);
        // Taken anew for each mode, so a child added under one mode cannot hide behind the count
        // of another.
        const int children = run_.stage().numChildren();
        Utils::initializeTextStage();
        Utils::trace_debug("hidden");
        Utils::clearTraces();
        EXPECT_EQ(run_.stage().numChildren(), children) << mode;
        EXPECT_FALSE(Utils::debugTextField()) << mode;
    }
    // Checked once after the loop, so it covers all three modes together.
    EXPECT_TRUE(logged.empty());
}

} // namespace
} // namespace zobolegs
