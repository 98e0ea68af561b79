/*
 * Tests the specialised module kinds on a real loader over the headless stage: a game level's
 * mark, an animation that leaves by itself, a section that speaks its task once and a main menu
 * without targets. Small subclasses supply the overrides, and settings structs name them by
 * string. Both must be in the global registries before open() asks the loader for them. The
 * registries, the progress store and the list of visited sections are static, so a test clears or
 * removes what it depends on. The step sequence at the end is tested alone, with no loader.
 */
#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequence.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/AnimationModule.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/SectionModule.hpp"
#include "reusables/ZoboLegs/RewardsSystem/MarksAndRewardsPlayingHistory.hpp"
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "reusables/ZoboLegs/RewardsSystem/StoredPlayingHistory.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class Animated : public AnimationModule {
public:
    Animated(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> menu)
        : AnimationModule(std::move(settings), std::move(menu)) {}
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}
};

class Section : public SectionModule {
public:
    using SectionModule::SectionModule;
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}
};

class BareMain : public MainModule {
public:
    using MainModule::MainModule;
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}
};

class Level : public GameModule {
public:
    using GameModule::GameModule;
    using GameModule::levelMark;
    using GameModule::setLevelMark;
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}
};

struct LevelSettings : ModuleInitializer {
    LevelSettings() {
        MODULE_CLASS = ClassRef("tests::Level");
        MODULE_ID.set(1, 1, 2);
        ZOBO_MC.show = false;
    }
};

// Board's graphics (read from a file, so the start-up ends after the constructors) and task with a
// section logic class.
struct SectionSettings : ModuleInitializer {
    SectionSettings() {
        MODULE_CLASS = ClassRef("tests::Section");
        GAME_GRAPHICS_FILENAME = "modules/board.anim";
        MODULE_ID.set(1, 1, 1);
        ZOBO_MC.show = false;
        addTaskSound("common/acasa.mp3");
    }
};

class ModuleKindsTest : public ModuleScene {
protected:
    ModuleKindsTest() {
        // The settings and logic names are looked up by string when a module is opened, so
        // "tests::Animated" here has to match the MODULE_CLASS given in AnimatedLogic exactly.
        ClassRegistry<ModuleInitializer>::add<AnimatedLogic>("tests::AnimatedSettings");
        ModuleClasses::add<Animated>("tests::Animated");
        ModuleClasses::add<Section>("tests::Section");
    }
    ~ModuleKindsTest() override {
        // This destructor runs before ModuleScene's, so the names leave the registries while the
        // loader may still hold its last module.
        ClassRegistry<ModuleInitializer>::remove("tests::AnimatedSettings");
        ModuleClasses::remove("tests::Animated");
        ModuleClasses::remove("tests::Section");
    }
    // The 4-frame board played as an animation with a task; its next module is Plain.
    struct AnimatedLogic : ModuleInitializer {
        AnimatedLogic() {
            MODULE_CLASS = ClassRef("tests::Animated");
            MODULE_ID.set(0, 0, 0);
            GAME_GRAPHICS_FILENAME = "modules/board.anim";
            ZOBO_MC.setName("zoboMc");
            addTaskSound("common/acasa.mp3");
            // This is where the animation goes when it is over. The tests recognise a completed
            // departure by finding Plain as the current settings class.
            NEXT_MODULE_INITIALIZER_CLASS = InitializerClass(tests::Plain::NAME);
        }
    };
    std::string currentClass() { return loader->moduleInitializer()->ownClass.name(); }
};

TEST_F(ModuleKindsTest, AGameLevelReadsAndWritesItsOwnMarkInTheProgressStore) {
    // The triples have the same shape as MODULE_ID: {1, 1, 2} is the level opened below, {1, 1, 1}
    // its neighbour and {2, 1, 1} one that differs in the first number. The last two show that a
    // mark does not spill over.
    Defaults::DOMAINS_GAMES_LEVELS_TREE = {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}};
    Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES = {{1}, {1}};
    registerProgressEngines();
    // Progress is held statically and would outlive the test, so it is dropped both before
    // initialize() and after the last check, while the wrapper is still in scope.
    const auto forgetProgress = [] {
        RewardsSystem::unload();
        StoredPlayingHistory::unload();
        MarksAndRewardsPlayingHistory::unload();
    };
    forgetProgress();
    runtime::DesktopWrapper wrapper{runtime::DesktopWrapper::Presence::Absent};
    RewardsSystem::initialize(Defaults::DOMAINS_GAMES_LEVELS_TREE,
                              Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, wrapper);
    ClassRegistry<ModuleInitializer>::add<LevelSettings>("tests::LevelSettings");
    ModuleClasses::add<Level>("tests::Level");

    // The cast to a reference throws std::bad_cast if the loader built another kind of module, so
    // a wrong registration fails here and not at the marks.
    auto& level = dynamic_cast<Level&>(open("tests::LevelSettings"));
    EXPECT_EQ(level.levelMark(), 0);
    level.setLevelMark(3);
    EXPECT_EQ(RewardsSystem::getLevelMark(1, 1, 2), 3);
    EXPECT_EQ(RewardsSystem::getLevelMark(1, 1, 1), 0) << "only its own level";
    EXPECT_EQ(RewardsSystem::getLevelMark(2, 1, 1), 0);
    // Writes past the level, straight into the store. A copy kept from setLevelMark(3) would still
    // give 3 below.
    RewardsSystem::setLevelMark(1, 1, 2, 5);
    EXPECT_EQ(level.levelMark(), 5) << "read from the store each time";

    // The loader goes before the class names and the store it may use. From here on the reference
    // level must not be touched.
    loader.reset();
    run_.endOfTurn().flush();
    ModuleClasses::remove("tests::Level");
    ClassRegistry<ModuleInitializer>::remove("tests::LevelSettings");
    forgetProgress();
}

TEST_F(ModuleKindsTest, AnAnimationLeavesAfterItsLastFrameAndItsTaskWithTheWait) {
    open("tests::AnimatedSettings");
    EXPECT_FALSE(loader->moduleInitializer()->inputActivityDetectorEnabled);
    auto& module = *loader->moduleEngine();
    std::vector<std::string> heard;
    module.addEventListener(AnimationModule::ANIMATION_FINISHED,
                            [&](runtime::Event&) { heard.push_back("finished"); });
    // The 4 frames are over long before the task.
    run_.runFrames(5);
    // Five frames carry the 4-frame board past its end, so the event comes once, yet the module
    // stays: the end of the frames alone is not enough to leave.
    EXPECT_THAT(heard, ElementsAre("finished"));
    EXPECT_EQ(currentClass(), "tests::AnimatedSettings");
    // The 5000 ms cover the rest of the task and the 1000 ms wait that follows it.
    speakTask();
    EXPECT_EQ(currentClass(), tests::Plain::NAME) << "1000 ms after the task ended";
}

TEST_F(ModuleKindsTest, ATapOnTheTaskLeavesAtOnceAndAnUnloadDuringTheWaitAsksNothingLater) {
    open("tests::AnimatedSettings");
    // Neither runFrames() nor speakTask() comes between the tap and the check, so the tap itself
    // brings the departure.
    tap(400, 300);
    EXPECT_EQ(currentClass(), tests::Plain::NAME);

    open("tests::AnimatedSettings");
    // The undisturbed course is run once more as a control. The third opening differs from it only
    // in being unloaded before speakTask().
    run_.runFrames(5);
    speakTask();
    ASSERT_EQ(currentClass(), tests::Plain::NAME);
    open("tests::AnimatedSettings");
    run_.runFrames(5);
    const auto pendingBefore = run_.scheduler().pendingCount();
    loader->loadModule(InitializerClass(tests::OtherGame::NAME));
    // The new module may schedule work of its own, so the count is not expected to drop to a fixed
    // number, only not to grow.
    EXPECT_LE(run_.scheduler().pendingCount(), pendingBefore);
    speakTask();
    EXPECT_EQ(currentClass(), tests::OtherGame::NAME) << "the unloaded animation's wait never fires";
}

TEST_F(ModuleKindsTest, ASectionSpeaksItsTaskOnlyOnItsFirstVisitInARun) {
    // Visits are remembered statically, so a visit made by another test would make the first
    // opening here look like a second one.
    SectionModule::visitedSections().clear();
    ClassRegistry<ModuleInitializer>::add<SectionSettings>("tests::SectionSettings");
    open("tests::SectionSettings");
    EXPECT_TRUE(loader->moduleInitializer()->PLAY_TASK_WHEN_MODULE_STARTS);
    // Going to another module in between makes the next opening a new visit to the section.
    load(tests::Plain::NAME);
    open("tests::SectionSettings");
    // SectionSettings never sets this flag, so its change from true to false comes from the
    // section's record of visits. Without a task to wait for, the module also starts unpaused.
    EXPECT_FALSE(loader->moduleInitializer()->PLAY_TASK_WHEN_MODULE_STARTS);
    EXPECT_FALSE(dynamic_cast<Module&>(*loader->moduleEngine()).moduleTask());
    EXPECT_FALSE(dynamic_cast<Module&>(*loader->moduleEngine()).paused());
    ClassRegistry<ModuleInitializer>::remove("tests::SectionSettings");
}

TEST_F(ModuleKindsTest, AMainMenuWithoutItsTargetsSaysSoAndRemembersItself) {
    // BareMain needs a window menu, and loading any module creates the loader that owns one.
    load(tests::Plain::NAME);
    auto settings = std::make_shared<tests::Plain>();
    // These settings are made by hand and not through the registry, so the name that the main menu
    // is to remember has to be filled in here.
    settings->ownClass = InitializerClass("tests::BareMainSettings");
    BareMain bare(settings, loader->windowMenu());
    EXPECT_EQ(MainModule::lastVisitedMainInitializer().name(), "tests::BareMainSettings");
    // A plain EXPECT_THROW would check only the type; catching the error lets its text be compared
    // as well.
    try {
        (void)bare.generalHelpModuleInitializer();
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.what(), MainModule::GENERAL_HELP_ERROR);
    }
    EXPECT_THROW((void)bare.aboutModuleInitializer(), runtime::Error);
    // The loader never knew this module, so the test has to unload it itself.
    bare.unload();
}

// The first step stops and waits for next(), the second moves on by itself. So start() gives steps
// {1}, and a single next() gives {1, 2} and also reaches the end.
class TwoSteps : public ModuleSequence {
public:
    TwoSteps() {
        addSequenceItem([this] { steps.push_back(1); });
        addSequenceItem([this] {
            steps.push_back(2);
            nextHandler();
        });
    }
    void next() { nextHandler(); }
    std::vector<int> steps;
};

TEST(ModuleSequenceTest, StepsRunInOrderAndTheEndIsToldAgainOnEveryFurtherCall) {
    TwoSteps sequence;
    int finished = 0;
    sequence.addEventListener(ModuleSequence::SEQUENCE_FINISHED, [&](runtime::Event&) { ++finished; });
    // The steps touch nothing but their own vector, so the three arguments can be null.
    sequence.start(nullptr, nullptr, nullptr);
    sequence.next();
    EXPECT_THAT(sequence.steps, ElementsAre(1, 2));
    EXPECT_EQ(finished, 1);
    // A call past the end runs no step but sends the event again, taking the count from 1 to 2.
    // Listeners must therefore bear hearing it more than once.
    sequence.next();
    EXPECT_EQ(finished, 2);
    sequence.unload();
    sequence.next();
    EXPECT_EQ(finished, 2) << "unload took the module's listener";

    // With no items there is no first step to run, and start() throws instead of reporting a
    // finished sequence.
    class Empty : public ModuleSequence {};
    Empty empty;
    EXPECT_THROW(empty.start(nullptr, nullptr, nullptr), runtime::Error);
}

} // namespace
