#pragma once

#include "../defaults/ConfiguredGame.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/RewardsSystem/MarksAndRewardsPlayingHistory.hpp"
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "reusables/ZoboLegs/RewardsSystem/StoredPlayingHistory.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

// The shipped configuration with a desktop wrapper whose data folder is a fresh temporary folder, the
// progress folder prefixed with it as start-up does, and the engines forgotten after each test.
class ProgressFixture : public ConfiguredGame {
protected:
    using Presence = runtime::DesktopWrapper::Presence;

    ProgressFixture() {
        zobolegs::registerProgressEngines();
        useWrapper(Presence::Present);
    }
    ~ProgressFixture() override { forgetRun(); }

    // A wrapper of that kind, with the progress folder under its data folder as start-up puts it.
    void useWrapper(Presence presence) {
        wrapper = std::make_unique<runtime::DesktopWrapper>(
            presence, runtime::DesktopWrapperOptions{temp / "app", temp / "data", temp / "tmp"});
        zobolegs::Defaults::PLAYING_HYSTORY_FILE_PATH =
            wrapper->applicationDataFolder() + "Korvalo\\ZoboTap - Tikolo";
        switchSeparatorAsStartUpDoes();
    }

    static void forgetRun() {
        zobolegs::RewardsSystem::unload();
        zobolegs::StoredPlayingHistory::unload();
        zobolegs::MarksAndRewardsPlayingHistory::unload();
    }
    // A start of the game: what the last run left on disk is read again.
    void startRun() {
        forgetRun();
        zobolegs::RewardsSystem::initialize(zobolegs::Defaults::DOMAINS_GAMES_LEVELS_TREE,
                                            zobolegs::Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES,
                                            *wrapper);
    }

    std::string progressFolder() const { return temp / "data/Korvalo/ZoboTap - Tikolo"; }
    std::string historyPath() const { return progressFolder() + "/playingHistory.txt"; }
    std::string marksPath() const { return progressFolder() + "/marks_rewards.txt"; }
    void writeHistory(const std::string& text) const {
        std::filesystem::create_directories(progressFolder());
        TempFolder::write(historyPath(), text);
    }
    void writeMarks(const std::string& text) const {
        std::filesystem::create_directories(progressFolder());
        TempFolder::write(marksPath(), text);
    }
    std::string history() const { return TempFolder::read(historyPath()); }
    nlohmann::json marks() const { return nlohmann::json::parse(TempFolder::read(marksPath())); }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    TempFolder temp;
    DebugLines debug;
    std::unique_ptr<runtime::DesktopWrapper> wrapper;
};
