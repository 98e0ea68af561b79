#pragma once

#include <array>
#include <vector>

namespace runtime {
class DesktopWrapper;
}

namespace zobolegs {

// The operations RewardsSystem asks of the two progress engines. A build names its engines in
// PLAYING_HISTORY_ENGINE_CLASS and MARKS_REWARDS_SYSTEM_CLASS of Defaults; the classes are registered
// under those names (ClassRegistry of these two bases), each as a table of its static operations.
class PlayingHistoryEngine {
public:
    using RewardableGames = std::vector<std::vector<int>>;
    virtual ~PlayingHistoryEngine() = default;
    virtual void initialize(const RewardableGames& rewardableGames, runtime::DesktopWrapper& files) = 0;
    virtual bool getDomainCompleted(int domainIndex) = 0;
    virtual void setGameCompleted(int domainIndex, int gameIndex) = 0;
    virtual bool getGameCompleted(int domainIndex, int gameIndex) = 0;
    virtual void setDomainAwarded(int domainIndex) = 0;
    virtual bool getDomainAwarded(int domainIndex) = 0;
    virtual void setGameAwarded(int domainIndex, int gameIndex) = 0;
    virtual bool getGameAwarded(int domainIndex, int gameIndex) = 0;
    virtual void resetPlayingHistory() = 0;
    virtual bool playingHistoryExists() = 0;
    virtual void unload() = 0;
};

class MarksEngine {
public:
    using LevelsTree = std::vector<std::array<int, 3>>;
    virtual ~MarksEngine() = default;
    virtual void initialize(const LevelsTree& gamesTree, runtime::DesktopWrapper& files) = 0;
    virtual void setLevelMark(int domainIndex, int gameIndex, int levelIndex, int mark) = 0;
    virtual int getLevelMark(int domainIndex, int gameIndex, int levelIndex) = 0;
    virtual void rewardCollected(int rewardTypeIndex, int rewardIndex) = 0;
    virtual int getCollectedRewardsCount(int rewardTypeIndex, int rewardIndex) = 0;
    virtual void unload() = 0;
};

// The operation table of a purely static played-games engine class.
template <class Engine> class StaticPlayingHistoryEngine final : public PlayingHistoryEngine {
public:
    void initialize(const RewardableGames& games, runtime::DesktopWrapper& files) override {
        Engine::initialize(games, files);
    }
    bool getDomainCompleted(int d) override { return Engine::getDomainCompleted(d); }
    void setGameCompleted(int d, int g) override { Engine::setGameCompleted(d, g); }
    bool getGameCompleted(int d, int g) override { return Engine::getGameCompleted(d, g); }
    void setDomainAwarded(int d) override { Engine::setDomainAwarded(d); }
    bool getDomainAwarded(int d) override { return Engine::getDomainAwarded(d); }
    void setGameAwarded(int d, int g) override { Engine::setGameAwarded(d, g); }
    bool getGameAwarded(int d, int g) override { return Engine::getGameAwarded(d, g); }
    void resetPlayingHistory() override { Engine::resetPlayingHistory(); }
    bool playingHistoryExists() override { return Engine::playingHistoryExists(); }
    void unload() override { Engine::unload(); }
};

// The operation table of a purely static marks engine class.
template <class Engine> class StaticMarksEngine final : public MarksEngine {
public:
    void initialize(const LevelsTree& tree, runtime::DesktopWrapper& files) override {
        Engine::initialize(tree, files);
    }
    void setLevelMark(int d, int g, int l, int mark) override { Engine::setLevelMark(d, g, l, mark); }
    int getLevelMark(int d, int g, int l) override { return Engine::getLevelMark(d, g, l); }
    void rewardCollected(int type, int n) override { Engine::rewardCollected(type, n); }
    int getCollectedRewardsCount(int type, int n) override {
        return Engine::getCollectedRewardsCount(type, n);
    }
    void unload() override { Engine::unload(); }
};

// Registers the shipped engines, StoredPlayingHistory and MarksAndRewardsPlayingHistory, under the names
// Defaults gives them. Call it at start-up, before progress is initialised.
void registerProgressEngines();

} // namespace zobolegs
