#pragma once

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "runtime/Runtime.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

// A fresh run with a virtual clock and the configuration initialised for the given switches, its
// key-value store in a temporary folder of its own.
class ConfiguredGame : public ::testing::Test {
protected:
    ConfiguredGame()
        : storeFolder_(std::filesystem::temp_directory_path() /
                       ("tikolo-config-" + std::to_string(std::random_device{}()))) {
        configure(zobolegs::BuildSwitches::ofBuild());
    }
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

    runtime::Runtime run_{runtime::Runtime::TimeKind::Virtual, 1};

private:
    std::filesystem::path storeFolder_;
};
