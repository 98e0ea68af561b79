/*
 * Loads small test modules, asks for another one by sending a ModuleEvent or pressing a menu slot,
 * and reads from the loader which settings object is now in charge. The loader switches its
 * settings object while the request is handled, so several checks follow the event directly. Work
 * that comes later, such as new graphics arriving, needs settle(). Because load() and navigation
 * replace the current module, helpers ask for it afresh instead of keeping it.
 */
#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/core/Error.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class NavigationTest : public ModuleScene {
protected:
    // Goes to whichever module is current at the call, so consecutive sends follow the navigation
    // instead of reaching a module already left.
    void send(const std::string& type) { current().dispatchEvent(ModuleEvent(type)); }
    std::string currentClass() { return loader->moduleInitializer()->ownClass.name(); }
};

TEST_F(NavigationTest, HomeFromTheMenuBarUnloadsTheModuleInsideTheClickInTheUnloadOrder) {
    load(tests::Board::NAME);
    speakTask();
    // Held weakly so that the test does not itself keep the module alive; a shared pointer here
    // would make the expired() check below fail.
    const std::weak_ptr<IModule> board = loader->moduleEngine();
    const auto graphics = current().moduleWindow()->outerClip();
    recorder.clear();
    // Slot 0 is HOME because Board adds that button first, and Board's home is Plain.
    pressSlot(0);
    EXPECT_THAT(recorder.log, ElementsAre("module loadHomeModule", "loader unloadModule",
                                          "module unloadModule", "module moduleGraphicsAddedToStage"))
        << "nobody hears moduleUnloaded; the home module is built within the click";
    EXPECT_EQ(currentClass(), tests::Plain::NAME);
    // The old module's release waits in this queue, so it has to be flushed before expired() can
    // be true.
    run_.endOfTurn().flush();
    EXPECT_TRUE(board.expired()) << "released at the end of the click's turn";
    EXPECT_FALSE(graphics->parent()) << "its graphics left the screen";
}

TEST_F(NavigationTest, NextPreviousReloadAndNamedLoadsFillTheLevelAndPreviousFields) {
    load(tests::Board::NAME);
    send(ModuleEvent::LOAD_NEXT_MODULE);
    settle();
    auto settings = loader->moduleInitializer();
    EXPECT_EQ(settings->ownClass.name(), tests::Board2::NAME);
    EXPECT_EQ(settings->firstLevelInitializer.name(), tests::Board::NAME) << "same domain and game";
    EXPECT_EQ(settings->previousModuleType, ModuleTypes::GAME);
    EXPECT_EQ(settings->previousModuleInitializerClass.name(), tests::Board::NAME);

    // Board2 clears its next class, so this request has no target and the same settings object
    // must remain.
    send(ModuleEvent::LOAD_NEXT_MODULE);
    EXPECT_EQ(loader->moduleInitializer(), settings) << "no next module: it stays";

    send(ModuleEvent::RELOAD_MODULE);
    settle();
    EXPECT_NE(loader->moduleInitializer(), settings) << "a fresh settings object";
    // A reload counts as a navigation too: Board2 becomes its own previous module.
    EXPECT_EQ(loader->moduleInitializer()->previousModuleInitializerClass.name(), tests::Board2::NAME);

    // Board and Board2 are 1.1.1 and 1.1.2, while OtherGame is 1.2.1; the differing second index
    // is what starts a new first level.
    current().loadModule(InitializerClass(tests::OtherGame::NAME));
    EXPECT_EQ(loader->moduleInitializer()->firstLevelInitializer.name(), tests::OtherGame::NAME)
        << "another game starts a new first level";
    send(ModuleEvent::LOAD_PREV_MODULE);
    EXPECT_EQ(currentClass(), tests::OtherGame::NAME) << "no previous module: nothing";
    send(ModuleEvent::LOAD_HOME_MODULE);
    settle();
    EXPECT_EQ(currentClass(), tests::Board::NAME);
    send(ModuleEvent::LOAD_PREV_MODULE);
    EXPECT_EQ(currentClass(), tests::Plain::NAME);
}

TEST_F(NavigationTest, ALoadRequestWithoutAModuleIsRefusedWithTheLoadersMessage) {
    load(tests::Plain::NAME);
    try {
        send(ModuleEvent::LOAD_MODULE);
        // Reached only if nothing was thrown; FAIL() also leaves the test, so the second half runs
        // only after the refusal.
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.what(), ModuleLoader::LOAD_MODULE_ERROR);
    }
    // A ready settings object is taken as it is.
    auto ready = std::make_shared<tests::OtherGame>();
    ModuleEvent request(ModuleEvent::LOAD_MODULE);
    request.moduleInitializerInstance = ready;
    current().dispatchEvent(request);
    EXPECT_EQ(loader->moduleInitializer(), ready);
    EXPECT_FALSE(ready->previousModuleType) << "nothing is written into a ready object";
}

// Board is the remembered first level; Board2 is on screen. The row's facts are written into Board2's
// settings; "first" loads Board, "previous" Plain, "same" Board2.
TEST_F(NavigationTest, TheReplayTableChoosesTheTargetAndTheModeAtTheMomentOfTheEvent) {
    struct Row {
        int row;
        bool nextSet, first, far, afterIntro, allRight;
        std::string target;
        bool mode;
    };
    const std::string first = tests::Board::NAME, previous = tests::Plain::NAME, same = tests::Board2::NAME;
    // Row 2, traced: no next module, first level far away, all answers right, so the target is
    // Board and the mode is true. With the intro before it and answers not all right, row 3 goes
    // to Plain with mode false.
    const std::vector<Row> rows = {
        {1, false, true, false, false, false, first, true},
        {2, false, false, true, false, true, first, true},
        {3, false, false, true, true, false, previous, false},
        {4, false, false, true, false, false, same, false},
        {5, false, false, false, true, false, previous, true},
        {6, false, false, false, false, true, first, true},
        {7, false, false, false, false, false, same, false},
        {8, true, true, false, false, false, first, false},
        {9, true, false, false, true, true, previous, false},
        {10, true, false, true, false, false, same, false},
    };
    for (const auto& row : rows) {
        load(tests::Board::NAME);
        // Loading Board first makes it the remembered first level; Board2 then gives each row a
        // current module without a next one.
        load(tests::Board2::NAME);
        auto& settings = *loader->moduleInitializer();
        if (row.nextSet) settings.NEXT_MODULE_INITIALIZER_CLASS = InitializerClass(tests::Plain::NAME);
        if (row.first) settings.firstLevelInitializer = settings.ownClass;
        // Board2 has level index 2. Against Board's 1 the distance is 1; against -1 it becomes 3.
        if (row.far) settings.firstLevelID->setIndexNivel(-1);
        settings.previousModuleType = row.afterIntro ? ModuleTypes::GAME_INTRO : ModuleTypes::GAME;
        settings.previousModuleInitializerClass = InitializerClass(previous);
        current().setAllAnswersAreCorrect(row.allRight);
        // This event sets the mode, which must be read before the press below replaces the current
        // module.
        send(ModuleEvent::ZOBO_OPTIONS_LISTENERS_ADDED);
        EXPECT_EQ(current().replayOptionMode(), row.mode) << "row " << row.row;
        send(ModuleEvent::REPLAY_OPTION_PRESSED);
        EXPECT_EQ(currentClass(), row.target) << "row " << row.row;
    }
}

TEST_F(NavigationTest, BetweenModulesTheBlurredStillShowsUnderTheLockedBar) {
    run_.stage().setSnapshotProvider(std::make_shared<runtime::FillSnapshotProvider>());
    load(tests::Board::NAME);
    speakTask();
    send(ModuleEvent::LOAD_NEXT_MODULE);
    // Kept across settle() so that the same container can be checked for the still's removal.
    const auto content = loader->waitingScreen()->content();
    ASSERT_EQ(content->numChildren(), 1);
    const auto* still = content->getChildAt(0);
    EXPECT_DOUBLE_EQ(still->width(), 800);
    EXPECT_DOUBLE_EQ(still->height(), 600);
    EXPECT_TRUE(bar().slotButtons()[0]->inputLocked());
    settle();
    EXPECT_EQ(content->numChildren(), 0) << "dropped when the new graphics arrive";
}

} // namespace
