/*
 * Runs one module through its whole life under the loader: start, spoken task, hint, tap on the
 * board, return to the menu. The fixture registers the module's classes and builds a temporary
 * application folder before the test starts it by class name. From then on the test alternates
 * between settling the clock and checking the recorded sound lines, the pause state and the loaded
 * modules.
 */
#include "game/example_module/mod_9_9_9/Initializer.hpp"
#include "game/example_module/mod_9_9_9/ModuleCode.hpp"
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "specialized/mod_0_0_0/Initializer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// The example module of docs/modules.md under the real loader, beside the game's own modules (its
// home is the main menu), on the headless stage and the virtual clock.
class ExampleModule : public MainRoadScene {
protected:
    ExampleModule() {
        zobolegs::registerModule<mod_9_9_9::Initializer, mod_9_9_9::ModuleCode>(
            mod_9_9_9::Initializer::CLASS_NAME, mod_9_9_9::ModuleCode::CLASS_NAME);
        placeBoardBesideTheGameGraphics();
    }
    // The registries outlive the fixture, so both entries are taken out again to keep them from
    // later tests in the same process.
    ~ExampleModule() override {
        zobolegs::ClassRegistry<zobolegs::ModuleInitializer>::remove(mod_9_9_9::Initializer::CLASS_NAME);
        zobolegs::ModuleClasses::remove(mod_9_9_9::ModuleCode::CLASS_NAME);
    }

    // The build's graphics and sounds, and the example's board as data/graphics/mod_9_9_9/board.anim.
    void placeBoardBesideTheGameGraphics() {
        const fs::path data = TIKOLO_DATA_DIR;
        const fs::path app = temp.path();
        const fs::path graphics = app / "data" / "graphics";
        fs::create_directories(graphics / "mod_9_9_9");
        // Entries are linked one by one because "graphics" must be a real folder here: with the
        // whole folder linked, the board would be written into the build's own data.
        for (const auto& entry : fs::directory_iterator(data / "graphics"))
            fs::create_symlink(entry.path(), graphics / entry.path().filename());
        fs::copy_file(fs::path(TIKOLO_FIXTURES_DIR) / "game" / "modules" / "board.anim",
                      graphics / "mod_9_9_9" / "board.anim");
        fs::create_directory_symlink(data / "sound", app / "data" / "sound");
        run_.setApplicationFolder(temp.path());
        run_.setSound(std::make_unique<runtime::HeadlessSoundSystem>(run_.scheduler(), temp.path()));
        // Set after setSound, because the observer belongs to the sound system just installed.
        run_.sound().setObserver(&sounds);
        dataMade = true;
    }
    long startsOf(const std::string& sound) const {
        return std::count_if(sounds.lines.begin(), sounds.lines.end(), [&](const std::string& line) {
            // The slash makes the whole file name match, so a sound whose name merely ends in the
            // same letters isn't counted.
            return line.find(" start ") != std::string::npos && line.ends_with("/" + sound);
        });
    }
};

TEST_F(ExampleModule, SpeaksItsTaskWaitsOnTheBoardAndGoesBackToTheMenuLeavingNothingBehind) {
    start(mod_9_9_9::Initializer::CLASS_NAME);
    // Held weakly so that the test itself doesn't keep the module alive, which the expired() check
    // below depends on.
    const std::weak_ptr<zobolegs::IModule> example = loader->moduleEngine();
    ASSERT_TRUE(dynamic_cast<mod_9_9_9::ModuleCode*>(example.lock().get()));
    EXPECT_EQ(startsOf("acasa.mp3"), 1) << "the task is spoken";
    EXPECT_TRUE(module().paused());

    settle(5000);
    EXPECT_FALSE(module().paused()) << "the spoken task resumed it";
    EXPECT_EQ(startsOf("aparitie.mp3"), 1) << "the hint came";
    const auto board = clip("bt_a");
    const double alpha = board->alpha();
    settle(500);
    EXPECT_NE(board->alpha(), alpha) << "the board blinks";

    tapClip("bt_a");
    settle();
    EXPECT_EQ(loaded.back(), mod_0_0_0::Initializer::CLASS_NAME);
    EXPECT_TRUE(example.expired()) << "released at the end of the turn that unloaded it";
    // Gives any timer left behind time to fire; the count of hint sounds must still be 1.
    settle(10000);
    EXPECT_EQ(startsOf("aparitie.mp3"), 1) << "nothing of the example fires after it went";
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

} // namespace
