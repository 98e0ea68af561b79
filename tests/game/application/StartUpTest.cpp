/*
 * Drives application start-up on a test stage and checks what it hands over, in which order, and
 * how it ends under different builds and hosts. The fixture's hooks write the handed-over steps
 * into `log` and its exit handlers write into `exits`, so most checks compare those two lists.
 * Start-up is spread over turns: creating the application, adding it to the stage and advancing
 * the run are separate steps, and tests that must look in between do them by hand instead of
 * calling start(). Switches, host and wrapper have to be set before the application is created,
 * because services() passes them on at that moment.
 */
#include "ApplicationFixture.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/DebugModes.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/input/Keys.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;
using Presence = runtime::DesktopWrapper::Presence;

namespace {

class StartUpTest : public ApplicationFixture {};

// Runs without configureRun, so it covers the switches the fixture starts with, and services()
// fills in an absent wrapper. The frame rate, scale mode and colours checked here are those the
// application gives the stage, not ones the test has set.
TEST_F(StartUpTest, TheShippedBuildSetsUpTheStageAndAsksForTheTitleOnceTheLoaderShows) {
    start();
    const runtime::Stage& stage = run_.stage();
    EXPECT_EQ(stage.color(), 0xFFFFFFu);
    EXPECT_EQ(stage.frameRate(), 25);
    EXPECT_EQ(stage.scaleMode, "exactFit");
    EXPECT_EQ(stage.displayState, "fullScreenInteractive");
    EXPECT_FALSE(stage.stageFocusRect);
    EXPECT_EQ(application->screenOrientation(), "landscape");
    EXPECT_EQ(Main::applicationInstance(), application.get());
    EXPECT_TRUE(application->holdsInstanceName());
    EXPECT_FALSE(application->runningFromDesktopWrapperCompiledExecutable());
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->root->parent(), application.get());
    EXPECT_THAT(
        log, ElementsAre("rewards 9 levels, 5 domains", "makeModuleLoader", "loadModule title::Initializer"));
    EXPECT_TRUE(exits.empty());
}

// Spells out the steps of start() so that the log can be read after each. The fake loader
// announces itself through callAfter(0), which is why the third entry, the module request, is
// missing right after addChild and there after advance(1).
TEST_F(StartUpTest, TheFirstModuleIsAskedForOnlyAfterTheLoadingBackgroundIsOnScreen) {
    application = Main::create(services(), hooks());
    EXPECT_TRUE(log.empty()) << "nothing starts before the stage is reached";
    run_.stage().addChild(application);
    EXPECT_THAT(log, ElementsAre("rewards 9 levels, 5 domains", "makeModuleLoader"));
    run_.advance(1);
    EXPECT_EQ(log.back(), "loadModule title::Initializer");
}

TEST_F(StartUpTest, TheDesktopBuildWaitsForTheWrapperThenPrefixesTheDataPaths) {
    configureRun(OperatingSystem::WINDOWS, CompileType::DESKTOP_WRAPPER, "Linux 6.1", Presence::Present);
    // A copy of the fixture's hooks with one replaced: the rewards hook takes a snapshot of the
    // path and the scale mode at the moment it is called. Reading them after start-up would not
    // show whether they were set in time. The loader hook stays, so the log still shows the rest
    // of the order.
    auto startUpHooks = hooks();
    std::string seenByProgress;
    startUpHooks.initializeRewards = [&](const auto&, const auto&) {
        seenByProgress = Defaults::PLAYING_HYSTORY_FILE_PATH + " " + run_.stage().scaleMode;
        log.push_back("rewards");
    };
    application = Main::create(services(), startUpHooks);
    run_.stage().addChild(application);
    EXPECT_TRUE(log.empty()) << "start-up waits for the wrapper's ready report";
    EXPECT_EQ(Defaults::OS_DEPENDENT_PATH_SEPARATOR, "\\");
    run_.advance(1);

    EXPECT_EQ(Defaults::OS_DEPENDENT_PATH_SEPARATOR, Defaults::WIN_PATH_SEPARATOR);
    // Data paths get the first folder given to DesktopWrapperOptions in makeWrapper,
    // "/opt/tikolo/", in front. The playing history further down gets the second,
    // "/home/kid/.local/share/", so the two kinds of path must not share one prefix.
    EXPECT_EQ(Defaults::ANIM_FILES_PATH, "/opt/tikolo/data\\graphics\\");
    EXPECT_EQ(Defaults::SOUND_FILES_PATH, "/opt/tikolo/data\\sound\\");
    EXPECT_EQ(Defaults::JOYSTICK_SERVER_PATH, "/opt/tikolo/data\\input\\joystickServer.exe");
    for (const std::string* path :
         {&Defaults::MOVIES_FILES_PATH, &Defaults::IMAGES_FILES_PATH, &Defaults::HELP_TEXT_FILES_PATH,
          &Defaults::GAMEDATA_TEXT_FILES_PATH, &Defaults::HTML_TEXT_FILES_PATH})
        EXPECT_TRUE(path->starts_with("/opt/tikolo/data\\")) << *path;
    EXPECT_EQ(Defaults::PLAYING_HYSTORY_FILE_PATH, "/home/kid/.local/share/Korvalo\\ZoboTap - Tikolo");
    EXPECT_EQ(Defaults::PLAYING_HYSTORY_FILE_NAME, "\\playingHistory.txt") << "names not in the list stay";
    EXPECT_TRUE(application->runningFromDesktopWrapperCompiledExecutable());
    EXPECT_EQ(run_.stage().displayState, "normal");
    EXPECT_EQ(seenByProgress, "/home/kid/.local/share/Korvalo\\ZoboTap - Tikolo exactFit")
        << "progress starts on the prefixed folder and the stage's settings";
    EXPECT_THAT(log, ElementsAre("rewards", "makeModuleLoader", "loadModule title::Initializer"));
}

// What differs by build: the mobile keys, the answer to a second instance, the separator, the
// prefixed data paths and the full screen.
struct BuildCase {
    std::string targetOs;
    std::string compileType;
    std::string host;
    Presence wrapper;
    // Depends on the host as well as on the target: an Android build has the keys on "Linux 6.1"
    // but not on "Windows 10".
    bool mobileKeys;
    // The exact contents of `exits` after start-up, in order. Empty means that a second instance
    // is tolerated, and then no message is expected on stderr either.
    std::vector<std::string> secondInstanceExits;
    std::string separator;
    // Judged by one path, ANIM_FILES_PATH, compared before and after start-up.
    bool pathsPrefixed;
    std::string displayState;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BuildCase. Without it a failing row would be printed as raw bytes instead of its target, compile
// type and host.
void PrintTo(const BuildCase& build, std::ostream* out) {
    *out << build.targetOs << " " << build.compileType << " on " << build.host;
}

// The fixture is not derived from TestWithParam, so the parameter access is mixed in here, which
// is what gives the test body GetParam().
class BuildTable : public ApplicationFixture, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuildTable, StartUpFollowsTheBuild) {
    const BuildCase& build = GetParam();
    configureRun(build.targetOs, build.compileType, build.host, build.wrapper);
    // Taken after configureRun and before start(), so that a difference seen later comes from
    // start-up and not from configuring the build.
    const std::string animPath = Defaults::ANIM_FILES_PATH;
    // Has to come before start(): the name is claimed through the same socket options the
    // application receives, and the first claim wins. Every row therefore starts as a second
    // instance.
    holdInstanceNameElsewhere();
    ::testing::internal::CaptureStderr();
    start();
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(application->mobileKeysActive(), build.mobileKeys);
    EXPECT_EQ(exits, build.secondInstanceExits);
    const bool quits = !build.secondInstanceExits.empty();
    // Counts how often a text occurs, searching on from one character past the last hit. The Mac
    // row on "Windows 11" shows why the count matters: `exits` holds "quit" twice, yet the message
    // must appear once, as the host check ends the run without it.
    const auto lines = [&](const std::string& text) {
        int count = 0;
        for (std::size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(lines("ZoboTap - Tikolo is already running; this start ends\n"), quits ? 1 : 0)
        << "a second instance that ends says why, once:\n"
        << said;
    EXPECT_EQ(Defaults::OS_DEPENDENT_PATH_SEPARATOR, build.separator);
    EXPECT_EQ(Defaults::ANIM_FILES_PATH != animPath, build.pathsPrefixed);
    EXPECT_EQ(run_.stage().displayState, build.displayState);
    // The exit handlers here just record, so start-up runs on after a "quit" and still has to
    // reach the title request.
    EXPECT_EQ(log.back(), "loadModule title::Initializer") << "a second instance does not stop start-up";
}

// Shared by the PLAYER and PLAYER_DEVELOP rows; the browser and wrapper rows expect "normal".
const std::string FULL = "fullScreenInteractive";
// Rows differ in few fields so that a failure points at one cause. With a wrapper present, Windows
// leaves through it ("wrapperExit") while Mac still uses "quit"; Android on "Windows 10" loses the
// mobile keys but does not end as a second instance.
INSTANTIATE_TEST_SUITE_P(
    Builds, BuildTable,
    ::testing::Values(
        BuildCase{OperatingSystem::ANDROID,
                  CompileType::PLAYER,
                  "Linux 6.1",
                  Presence::Absent,
                  true,
                  {},
                  "/",
                  false,
                  FULL},
        BuildCase{OperatingSystem::IOS,
                  CompileType::PLAYER_DEVELOP,
                  "Darwin 23",
                  Presence::Absent,
                  true,
                  {},
                  "/",
                  false,
                  FULL},
        BuildCase{OperatingSystem::ANDROID,
                  CompileType::PLAYER,
                  "Windows 10",
                  Presence::Absent,
                  false,
                  {},
                  "/",
                  false,
                  FULL},
        // Without a wrapper to exit through, a second Windows instance quits.
        BuildCase{OperatingSystem::WINDOWS,
                  CompileType::PLAYER,
                  "Linux 6.1",
                  Presence::Absent,
                  false,
                  {"quit"},
                  "/",
                  false,
                  FULL},
        BuildCase{OperatingSystem::MAC,
                  CompileType::PLAYER,
                  "Linux 6.1",
                  Presence::Absent,
                  false,
                  {"quit"},
                  "/",
                  false,
                  FULL},
        BuildCase{OperatingSystem::WINDOWS,
                  CompileType::DESKTOP_WRAPPER,
                  "Linux 6.1",
                  Presence::Present,
                  false,
                  {"wrapperExit"},
                  "/",
                  true,
                  "normal"},
        BuildCase{OperatingSystem::MAC,
                  CompileType::DESKTOP_WRAPPER,
                  "Linux 6.1",
                  Presence::Present,
                  false,
                  {"quit"},
                  "/",
                  true,
                  "normal"},
        BuildCase{OperatingSystem::ANDROID,
                  CompileType::PLAYER_IN_BROWSER,
                  "Linux 6.1",
                  Presence::Absent,
                  true,
                  {},
                  "/",
                  false,
                  "normal"},
        // A Mac build on a Windows host quits before anything else (and again as the second instance).
        BuildCase{OperatingSystem::MAC,
                  CompileType::PLAYER,
                  "Windows 11",
                  Presence::Absent,
                  false,
                  {"quit", "quit"},
                  "/",
                  false,
                  FULL}));

TEST_F(StartUpTest, InTheBrowserTheSeparatorIsLeftAsTheConfigurationMadeIt) {
    configureRun(OperatingSystem::WINDOWS, CompileType::PLAYER_IN_BROWSER);
    // A mark that no platform uses, set after configureRun, so any write to the separator during
    // start-up would show.
    Defaults::OS_DEPENDENT_PATH_SEPARATOR = "#";
    start();
    EXPECT_EQ(Defaults::OS_DEPENDENT_PATH_SEPARATOR, "#");
}

TEST_F(StartUpTest, OnMobileBackMenuAndEndEndTheProgramAtOnceAndOtherKeysDoNothing) {
    for (const std::uint32_t key : {runtime::Keys::BACK, runtime::Keys::MENU, runtime::Keys::END}) {
        exits.clear();
        // A new application is needed for each key. The old one leaves the stage, the end-of-turn
        // work is flushed and then the last pointer held here is dropped, the same order as in the
        // fixture's destructor. On the first pass there is nothing to remove.
        run_.stage().removeChildren();
        run_.endOfTurn().flush();
        application.reset();
        start();
        run_.input().keyDown(runtime::Keys::A);
        run_.input().keyDown(runtime::Keys::ESCAPE);
        EXPECT_TRUE(exits.empty());
        // Set to the opposite of the expected value, so that Normal below proves the key handler
        // wrote it before the exit.
        native.setIdleMode(runtime::NativeApp::IdleMode::KeepAwake);
        run_.input().keyDown(key);
        EXPECT_THAT(exits, ElementsAre("nativeExit 0")) << "key " << key;
        EXPECT_EQ(native.idleMode(), runtime::NativeApp::IdleMode::Normal);
    }
}

TEST_F(StartUpTest, OnMobileLeavingTheForegroundLetsTheDeviceSleepAndOnAWindowsHostKeysAreIgnored) {
    start();
    native.setIdleMode(runtime::NativeApp::IdleMode::KeepAwake);
    run_.stage().notifyActivate(false);
    EXPECT_EQ(native.idleMode(), runtime::NativeApp::IdleMode::Normal);
    EXPECT_TRUE(exits.empty());

    // The first application goes before configureRun, which replaces the wrapper that application
    // was given.
    run_.stage().removeChildren();
    run_.endOfTurn().flush();
    application.reset();
    configureRun(OperatingSystem::ANDROID, CompileType::PLAYER, "Windows 10");
    start();
    run_.input().keyDown(runtime::Keys::BACK);
    EXPECT_TRUE(exits.empty());
}

TEST_F(StartUpTest, TheTextDebugFieldIsOnTheStageBeforeAnythingElseAndAboveTheScreens) {
    configure({OperatingSystem::ANDROID, CompileType::PLAYER, DebugModes::DISPLAY_TEXT_DEBUG});
    bool fieldFirst = false;
    auto startUpHooks = hooks();
    // The rewards hook is the first one start-up calls, so a field already on the stage here was
    // put there before the other steps.
    startUpHooks.initializeRewards = [&](const auto&, const auto&) {
        fieldFirst = Utils::debugTextField() && Utils::debugTextField()->stage() != nullptr;
    };
    application = Main::create(services(), startUpHooks);
    run_.stage().addChild(application);
    run_.advance(1);
    EXPECT_TRUE(fieldFirst);
    const auto& children = run_.stage().children();
    // The last child is drawn on top, so the field must still be last after the application and
    // its loader have been added.
    EXPECT_EQ(children.back().get(), Utils::debugTextField().get());
}

// Created without hooks: both are optional, and start-up has to finish and leave a debug line for
// each one skipped.
TEST_F(StartUpTest, WithoutTheLaterSubsystemsStartUpSaysWhatItSkipped) {
    application = Main::create(services());
    run_.stage().addChild(application);
    run_.advance(1);
    EXPECT_TRUE(application->started());
    EXPECT_EQ(application->moduleLoader(), nullptr);
    EXPECT_TRUE(debug.any("no rewards system"));
    EXPECT_TRUE(debug.any("no module loader"));
}

TEST_F(StartUpTest, AnApplicationGoneBeforeTheWrapperIsReadyStartsNothingMore) {
    configureRun(OperatingSystem::WINDOWS, CompileType::DESKTOP_WRAPPER, "Linux 6.1", Presence::Present);
    application = Main::create(services(), hooks());
    run_.stage().addChild(application);
    // Taken away while start-up still waits for the wrapper. The ready report arrives during
    // advance(1) and must neither reach the released application nor call a hook, which the empty
    // log shows.
    run_.stage().removeChildren();
    run_.endOfTurn().flush();
    application.reset();
    run_.advance(1);
    EXPECT_TRUE(log.empty());
}

} // namespace
