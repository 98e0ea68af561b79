/*
 * Checks which way of ending the program ApplicationCommand::exit picks for a given build. Each
 * table row configures the compile type, target system and wrapper presence, starts the
 * application and calls exit; the fixture's record of exits must then hold exactly one entry, the
 * expected one. Two further tests cover exit with no application started and exit with services
 * handed in directly.
 */
#include "ApplicationFixture.hpp"

#include "application/ApplicationCommand.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "runtime/core/Error.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using Presence = runtime::DesktopWrapper::Presence;

namespace {

struct ExitCase {
    std::string compileType;
    std::string targetOs;
    Presence wrapper;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row as its compile type
// and target system, so it has to stay in the namespace of ExitCase.
void PrintTo(const ExitCase& build, std::ostream* out) {
    *out << build.compileType << " " << build.targetOs;
}

class ExitTable : public ApplicationFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTable, TheProgramEndsTheWayItsBuildEnds) {
    const ExitCase& build = GetParam();
    // The "Linux 6.1" text is the same for every row, so it can't be what makes the outcomes
    // differ.
    configureRun(build.targetOs, build.compileType, "Linux 6.1", build.wrapper);
    start();
    ApplicationCommand::exit();
    EXPECT_THAT(exits, ::testing::ElementsAre(build.expected));
}

// A present wrapper wins over the target system: Android ends by wrapperExit there, but by
// nativeExit 0 as a plain player.
INSTANTIATE_TEST_SUITE_P(
    Builds, ExitTable,
    ::testing::Values(
        ExitCase{CompileType::DESKTOP_WRAPPER, OperatingSystem::WINDOWS, Presence::Present, "wrapperExit"},
        ExitCase{CompileType::DESKTOP_WRAPPER, OperatingSystem::MAC, Presence::Present, "wrapperExit"},
        ExitCase{CompileType::DESKTOP_WRAPPER, OperatingSystem::ANDROID, Presence::Present, "wrapperExit"},
        // A desktop build run without its wrapper still ends.
        ExitCase{CompileType::DESKTOP_WRAPPER, OperatingSystem::WINDOWS, Presence::Absent, "quit"},
        ExitCase{CompileType::PLAYER, OperatingSystem::ANDROID, Presence::Absent, "nativeExit 0"},
        ExitCase{CompileType::PLAYER_DEVELOP, OperatingSystem::IOS, Presence::Absent, "nativeExit 0"},
        ExitCase{CompileType::PLAYER, OperatingSystem::WINDOWS, Presence::Absent, "quit"},
        ExitCase{CompileType::PLAYER_IN_BROWSER, OperatingSystem::MAC, Presence::Absent, "quit"}));

TEST_F(ApplicationFixture, ExitWithoutARunningApplicationIsAnError) {
    EXPECT_THROW(ApplicationCommand::exit(), runtime::Error);
}

TEST_F(ApplicationFixture, WithoutAQuitCommandTheQuitIsTheNativeExit) {
    configureRun(OperatingSystem::MAC, CompileType::PLAYER);
    // A copy of the services is changed and passed in explicitly, which is why this exit works
    // without start().
    auto plain = services();
    plain.quit = nullptr;
    ApplicationCommand::exit(plain);
    EXPECT_THAT(exits, ::testing::ElementsAre("nativeExit 0"));
}

} // namespace
