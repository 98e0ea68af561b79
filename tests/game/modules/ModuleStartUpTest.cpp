/*
 * Follows a module from the load request until it runs: the order of its events, the pause under
 * the start task, the way back when a screen cannot be built, and the settings a module may change
 * while it lives. The recorder is attached by the onConstructed hook, so events sent earlier,
 * inside the base constructor, are missing from its log. Tests therefore use settings with
 * graphics when they need the whole start-up. Most load a module, clear the log and then act, so
 * that the expected lists hold only what the action caused.
 */
#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/Defaults/ModuleSounds.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "runtime/core/Error.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class ModuleStartUpTest : public ModuleScene {};

TEST_F(ModuleStartUpTest, AModuleWithGraphicsComesUpInTheOrderOfItsStartUp) {
    // A kind without a maker (other tests may have registered the real reward status).
    CompanionMakers::remove(FloatingToolKind::RewardsSystem);
    // The loader is made here and not through load(), because load() settles at once and would
    // hide the moment in which the first module is still waiting.
    makeLoader();
    ASSERT_TRUE(ready);
    loader->loadModule(InitializerClass(tests::Board::NAME));
    ASSERT_EQ(constructed.size(), 0u) << "the first module waits for the menu bar";
    settle();
    ASSERT_EQ(constructed.size(), 1u);
    // The rewards event is sent although its maker was removed above; the missing companion shows
    // only in a debug line. The pause comes before moduleUILoaded, so the module is announced
    // while still held for its task.
    EXPECT_THAT(recorder.log, ElementsAre("module moduleGraphicsAddedToStage", "module zoboStatesConstructed",
                                          "module rewardsSystemConstructed", "module moduleActivityPaused",
                                          "module moduleUILoaded"));
    EXPECT_THAT(loaded, ElementsAre(tests::Board::NAME));
    auto& module = current();
    ASSERT_EQ(module.gameButtons().size(), 2u);
    EXPECT_FALSE(module.gameButtons()[1]->enabled()) << "bt_b is listed disabled";
    EXPECT_TRUE(module.paused());
    EXPECT_TRUE(debug.any("no companion class is registered for RewardsSystem"));
    // The mascot went to waiting when built and the pause stopped its patience.
    EXPECT_THAT(tests::TestMascot::log, ElementsAre("waiting", "patience off", "speaking"));

    // The task speaks under the tap-to-stop overlay; a tap stops it and the module runs.
    ASSERT_TRUE(module.moduleTask());
    // The clock has to move until the task really plays, because a task that is not playing
    // reports no interruption and the tap would then leave a different log.
    settle();
    ASSERT_TRUE(module.moduleTask()->isPlaying());
    recorder.clear();
    tap(400, 300);
    // The module is resumed before the interruption is passed on, so a listener of the second
    // event already finds it running.
    EXPECT_THAT(recorder.log, ElementsAre("module moduleActivityResumed", "module moduleTaskInterrupted"));
    EXPECT_FALSE(module.paused());
    EXPECT_TRUE(module.gameButtons()[0]->enabled());
    EXPECT_FALSE(module.gameButtons()[1]->enabled()) << "a resume unlocks but does not enable";
}

} // namespace

namespace {

// A settings class made for one test: Plain with a change.
void registerVariant(const std::string& name, std::function<void(ModuleInitializer&)> change) {
    // The maker runs later, when the loader asks for the name, so it holds its own copy of change.
    // It builds fresh settings on each call. The registry is global, so the test that registers a
    // name also removes it.
    ClassRegistry<ModuleInitializer>::add(name, [change] {
        auto settings = std::make_shared<tests::Plain>();
        change(*settings);
        return std::shared_ptr<ModuleInitializer>(settings);
    });
}

TEST_F(ModuleStartUpTest, WithNothingToWaitForTheStartUpEndsInsideTheConstructor) {
    load(tests::Plain::NAME);
    EXPECT_THAT(recorder.log, ElementsAre("module moduleGraphicsAddedToStage"))
        << "the subclass listens after the base constructor: it hears only the loader's plain event";
    EXPECT_TRUE(current().paused()) << "no task: it waits for the module to resume itself";
    EXPECT_FALSE(current().moduleTask());
    EXPECT_THAT(loaded, ElementsAre(tests::Plain::NAME));
    // The start-task flag is on but there is no sound to end the pause, which is why the module
    // above stays paused until it resumes itself.
    EXPECT_TRUE(debug.any("tests::TestModule has no task sound and PLAY_TASK_WHEN_MODULE_STARTS is true"));
}

TEST_F(ModuleStartUpTest, WithoutTheStartTaskTheModuleRunsAtOnceAndHasNoTask) {
    registerVariant("tests::Quiet", [](ModuleInitializer& s) {
        // The graphics file puts off the end of the start-up until after the constructors. Without
        // it the pause and the resume would be over before the recorder listens.
        s.GAME_GRAPHICS_FILENAME = "modules/board.anim";
        s.addTaskSound("common/acasa.mp3");
        s.PLAY_TASK_WHEN_MODULE_STARTS = false;
    });
    load("tests::Quiet");
    // The filter text is the common beginning of both event names. The start-up pauses the module
    // even here and then releases it, because no task is to be spoken.
    EXPECT_THAT(recorder.only("module moduleActivity"),
                ElementsAre("module moduleActivityPaused", "module moduleActivityResumed"));
    EXPECT_EQ(recorder.log.back(), "module moduleUILoaded");
    EXPECT_FALSE(current().moduleTask());
    EXPECT_FALSE(debug.any("has no task sound")) << "it is not waiting for a task";
    ClassRegistry<ModuleInitializer>::remove("tests::Quiet");
}

TEST_F(ModuleStartUpTest, TheTaskSpokenToItsEndResumesTheModuleAndMaySpeakAgain) {
    auto& module = load(tests::Board::NAME);
    recorder.clear();
    speakTask();
    // The module is resumed between the last sound and the end of the whole sequence, so whoever
    // waits for the last event finds it active.
    EXPECT_THAT(recorder.log, ElementsAre("module moduleTaskSoundComplete", "module moduleActivityResumed",
                                          "module moduleTaskAudioSequenceComplete"));
    EXPECT_DOUBLE_EQ(module.moduleTask()->audioObject()->volume(), 0.7);
    // The replay-task slot speaks it again and pauses the module meanwhile.
    recorder.clear();
    // Only the pause is logged at the press. The task's own events follow once the clock runs on.
    pressSlot(1);
    EXPECT_THAT(recorder.log, ElementsAre("module moduleActivityPaused"));
    speakTask();
    EXPECT_EQ(recorder.log.back(), "module moduleTaskAudioSequenceComplete");
}

TEST_F(ModuleStartUpTest, AScreenWhoseGraphicsCannotBeLoadedSaysWhyAndTheOneItCameFromComesBack) {
    // ModuleScene copies only board.anim into the modules folder, so this name leads to no file
    // and the load has to fail.
    registerVariant("tests::Lost",
                    [](ModuleInitializer& s) { s.GAME_GRAPHICS_FILENAME = "modules/none.anim"; });
    makeLoader();
    loader->loadModule(InitializerClass(tests::Board::NAME));
    settle();
    loader->loadModule(InitializerClass("tests::Lost"));
    settle();
    EXPECT_TRUE(debug.any("the screen \"tests::Lost\" cannot be built: its graphics cannot be loaded"));
    // Board is listed twice, once for its own load and once for its return. The lost screen never
    // counts as loaded.
    EXPECT_THAT(loaded, ElementsAre(tests::Board::NAME, tests::Board::NAME));
    EXPECT_EQ(loader->moduleInitializer()->ownClass.name(), tests::Board::NAME);
    EXPECT_TRUE(loader->moduleEngine()) << "a screen is running again";

    // With no screen before it and no Home of its own, it says so and nothing else is loaded.
    debug.lines.clear();
    makeLoader();
    loader->loadModule(InitializerClass("tests::Lost"));
    settle();
    // The debug lines were cleared before the second loader was made, so this match cannot come
    // from the first half of the test.
    EXPECT_TRUE(debug.any("cannot be built: its graphics cannot be loaded"));
    ClassRegistry<ModuleInitializer>::remove("tests::Lost");
}

TEST_F(ModuleStartUpTest, AnUnregisteredNameIsToldAndLoadsNothing) {
    load(tests::Plain::NAME);
    // The address identifies the running module. Finding the same one afterwards shows that it was
    // neither unloaded nor built again.
    auto* before = &current();
    loader->loadModule(InitializerClass("tests::Nowhere"));
    // Nothing settles between the request and this check, so an unknown name is refused within
    // loadModule() itself.
    EXPECT_TRUE(debug.any("no module settings class is registered under the name \"tests::Nowhere\""));
    EXPECT_EQ(&current(), before);
}

} // namespace

namespace {

TEST_F(ModuleStartUpTest, SoundOverridesAreCheckedAndLastOneModule) {
    auto& module = load(tests::Board::NAME);
    EXPECT_THROW(module.setCustomModuleSounds("NO_SUCH_SOUND", SoundValue::text("x.mp3")), runtime::Error);
    try {
        // The constant holds a single text, so a list is refused even though it has just one
        // entry. The same "x.mp3" given as plain text is accepted below.
        module.setCustomModuleSounds("HOME_BUTTON_ROLLOVER_SOUND", SoundValue::textList({"x.mp3"}));
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Module.setCustomModuleSounds() error - param_value has a different type than the "
                  "DefaultSounds.HOME_BUTTON_ROLLOVER_SOUND constant. Types must be identical.");
    }
    module.setCustomModuleSounds("HOME_BUTTON_ROLLOVER_SOUND", SoundValue::text("x.mp3"));
    EXPECT_EQ(Module::moduleSounds()->getSoundsNames("HOME_BUTTON_ROLLOVER_SOUND")->asText(), "x.mp3");
    // The sound names are reached through a static accessor, so an override would carry over to
    // the next screen if loading a module did not put the defaults back.
    load(tests::Plain::NAME);
    EXPECT_NE(Module::moduleSounds()->getSoundsNames("HOME_BUTTON_ROLLOVER_SOUND")->asText(), "x.mp3");
}

TEST_F(ModuleStartUpTest, TargetNamesInTheSettingsWinOverClipsGivenDirectly) {
    auto& module = load(tests::Board::NAME);
    // This is a reference to the live settings, so names set after the load still take effect when
    // the module is asked for its clips.
    auto& verification = loader->moduleInitializer()->VERIFICATION_SEQUENCE;
    verification.setTargetClips(std::vector<std::string>{"bt_b", "missing"});
    auto clips = module.verificationTargetClips();
    ASSERT_TRUE(clips);
    // A name that is not found keeps its place as a null pointer: {"bt_b", "missing"} gives two
    // entries, the second empty. Callers can match by position but must check each entry.
    ASSERT_EQ(clips->size(), 2u);
    EXPECT_EQ((*clips)[0]->name(), "bt_b");
    EXPECT_FALSE((*clips)[1]);
    const auto a =
        std::dynamic_pointer_cast<runtime::MovieClip>(module.graphics()->getChildByName("bt_a")->shared());
    // Names win over clips, so giving clips directly has to clear the names; otherwise bt_b would
    // still be returned below instead of bt_a.
    module.setVerificationTargetClips(std::vector{a});
    EXPECT_FALSE(verification.targetClips()) << "the names are cleared";
    EXPECT_EQ(module.verificationTargetClips()->front(), a);
}

} // namespace
