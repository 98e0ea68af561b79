#pragma once

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/input/InputRouter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

// A fresh run with a virtual clock and the configuration initialised for the shipped switches (whatever
// the build's own are, so the tests pin the shipped behaviour in every build), its key-value store in a
// temporary folder of its own. Tests reach the other targets with configure().
class ConfiguredGame : public ::testing::Test {
protected:
    ConfiguredGame()
        : storeFolder_(std::filesystem::temp_directory_path() /
                       ("tikolo-config-" + std::to_string(std::random_device{}()))) {
        configure(shipped());
    }
    static zobolegs::BuildSwitches shipped() { return {"ANDROID", "compiledWithPlayer", "NoDebug"}; }
    ~ConfiguredGame() override {
        zobolegs::Defaults::topPunctaj.reset();
        std::error_code ignored;
        std::filesystem::remove_all(storeFolder_, ignored);
    }

    void configure(const zobolegs::BuildSwitches& switches) {
        zobolegs::Defaults::reinitialize({switches, storeFolder_.string()});
        zobolegs::DefaultInitializerModules::reinitialize();
    }
    // What start-up does once the record is initialised.
    static void switchSeparatorAsStartUpDoes() { zobolegs::Defaults::OS_DEPENDENT_PATH_SEPARATOR = "/"; }

    const std::filesystem::path& storeFolder() const { return storeFolder_; }

    // A press and release at a stage point, as the child's finger makes them.
    void tap(double x, double y) {
        run_.input().pointerMove(x, y);
        run_.input().pointerDown(x, y);
        run_.input().pointerUp(x, y);
    }
    // Lets what was asked for arrive (file loads, the turns they take): settleMs_ of the fixture, or `ms`.
    void settle() { run_.advance(settleMs_); }
    void settle(double ms) { run_.advance(ms); }

    runtime::Runtime run_{runtime::Runtime::TimeKind::Virtual, 1};
    double settleMs_ = 0;

private:
    std::filesystem::path storeFolder_;
};
