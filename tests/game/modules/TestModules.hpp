#pragma once

#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <functional>
#include <string>
#include <vector>

// Modules written for the framework's tests. Settings classes under "tests::", all with the logic class
// tests::TestModule, which opens the base's protected operations and lets a test hook its construction.
namespace tests {

// A mascot that adopts the clip "zoboMc" of the module graphics and writes its state changes to `log`.
class TestMascot : public zobolegs::FloatingTool, public zobolegs::IZoboStates {
public:
    TestMascot(ConstructionKey key, std::shared_ptr<zobolegs::FloatingToolInitializer> settings)
        : FloatingTool(key, std::move(settings), "TestMascot") {}
    void showSpeakingState() override { log.push_back("speaking"); }
    void showWaitingState() override { log.push_back("waiting"); }
    void startPatienceTimer() override { log.push_back("patience on"); }
    void stopPatienceTimer() override { log.push_back("patience off"); }
    int stateFrame() const override { return content() ? content()->currentFrame() : 0; }

    static inline std::vector<std::string> log;
};

class TestModule : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "tests::TestModule";
    // Runs at the end of every TestModule constructor (the place where a module's subclass listens).
    static inline std::function<void(TestModule&)> onConstructed;

    TestModule(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);

    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    void setAllAnswersAreCorrect(bool right) { _allAnswersAreCorrect = right; }

    using Module::addGameButton;
    using Module::createModuleTask;
    using Module::loadModule;
    using Module::openHelpWindow;
    using Module::pauseActivity;
    using Module::removeGameButton;
    using Module::resumeActivity;
    using Module::setHelpVars;
};

// 1.1.1, no graphics file, no mascot, no menu slots, no task.
struct Plain : zobolegs::ModuleInitializer {
    static inline const std::string NAME = "tests::Plain";
    Plain();
};
// 1.1.1 on "modules/board.anim": game buttons bt_a and bt_b, mascot "zoboMc", a spoken task, four slots;
// home is Plain, previous is Plain, next is Board2.
struct Board : zobolegs::ModuleInitializer {
    static inline const std::string NAME = "tests::Board";
    Board();
};
// The next level of the same game, 1.1.2, without a next module.
struct Board2 : Board {
    static inline const std::string NAME = "tests::Board2";
    Board2();
};
// Another game, 1.2.1, no graphics file, one slot.
struct OtherGame : zobolegs::ModuleInitializer {
    static inline const std::string NAME = "tests::OtherGame";
    OtherGame();
};

// Registers the classes above and the test mascot's maker.
void registerTestModules();
void unregisterTestModules();

} // namespace tests
