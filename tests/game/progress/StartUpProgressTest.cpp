/*
 * Starts the whole application with RewardsSystem::initialize behind the initializeRewards hook
 * and looks at what reaches the disk. With a wrapper present, start-up itself creates both
 * progress files and a completion is written at once. In the shipped configuration the same calls
 * work from memory and no folder appears.
 */
#include "../application/ApplicationFixture.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"

#include <filesystem>

using zobolegs::RewardsSystem;

// Start-up with the real rewards system behind its hook, as the program wires it.
class StartUpProgressTest : public ApplicationFixture {
protected:
    StartUpProgressTest() { zobolegs::registerProgressEngines(); }
    ~StartUpProgressTest() override { RewardsSystem::unload(); }

    void startWithProgress() {
        auto startUpHooks = hooks();
        // The wrapper is dereferenced when start-up runs the hook, so a test that wants another
        // wrapper sets it before startWithProgress().
        startUpHooks.initializeRewards = [this](const auto& tree, const auto& rewardable) {
            RewardsSystem::initialize(tree, rewardable, *wrapper);
        };
        application = zobolegs::Main::create(services(), startUpHooks);
        run_.stage().addChild(application);
        run_.advance(1);
    }
};

TEST_F(StartUpProgressTest, TheDesktopBuildKeepsProgressInTheUsersDataFolder) {
    configureRun(zobolegs::OperatingSystem::WINDOWS, zobolegs::CompileType::DESKTOP_WRAPPER);
    wrapper = std::make_unique<runtime::DesktopWrapper>(
        runtime::DesktopWrapper::Presence::Present,
        runtime::DesktopWrapperOptions{temp / "app", temp / "data", ""});
    startWithProgress();
    const std::string folder = temp / "data/Korvalo/ZoboTap - Tikolo";
    // Nothing has been played: the start alone writes one false for each of the six rewardable
    // games and an empty marks object.
    EXPECT_EQ(TempFolder::read(folder + "/playingHistory.txt"),
              "string:playedGames:false,false,false,false,false,false");
    EXPECT_EQ(TempFolder::read(folder + "/marks_rewards.txt"), "{}");
    RewardsSystem::setGameCompleted(5, 1);
    // Game 1 of domain 5 fills the last of the six slots, and the file changes without any saving
    // or unloading step.
    EXPECT_EQ(TempFolder::read(folder + "/playingHistory.txt"),
              "string:playedGames:false,false,false,false,false,true");
}

TEST_F(StartUpProgressTest, TheShippedBuildKeepsProgressInMemory) {
    startWithProgress();
    EXPECT_FALSE(RewardsSystem::playingHistoryExists());
    RewardsSystem::setGameCompleted(5, 1);
    EXPECT_TRUE(RewardsSystem::getGameCompleted(5, 1));
    EXPECT_FALSE(std::filesystem::exists("Korvalo")) << "no folder is made beside the program";
}
