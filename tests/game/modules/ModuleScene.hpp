#pragma once

#include "game/defaults/ConfiguredGame.hpp"
#include "game/modules/EventRecorder.hpp"
#include "game/modules/TestModules.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenuEvent.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleLoader.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/display/Snapshot.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/media/SoundRecorder.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The module loader on the headless stage over the build's common graphics and sounds, with the test
// modules registered. The application folder is a temporary one whose data/graphics/common and
// data/sound are the build's own and whose data/graphics/modules holds the test graphics.
class ModuleScene : public ConfiguredGame {
protected:
    // The module events the framework's order tables speak of.
    static std::vector<std::string> moduleTypes() {
        using E = zobolegs::ModuleEvent;
        return {E::MODULE_GRAPHICS_ADDED_TO_STAGE,
                E::ZOBO_STATES_CONSTRUCTED,
                E::LIVES_SYSTEM_CONSTRUCTED,
                E::HOURGLASS_CONSTRUCTED,
                E::REWARDS_SYSTEM_CONSTRUCTED,
                E::MODULE_ACTIVITY_PAUSED,
                E::MODULE_ACTIVITY_RESUMED,
                E::MODULE_UI_LOADED,
                E::MODULE_TASK_SOUND_COMPLETE,
                E::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE,
                E::MODULE_TASK_INTERRUPTED,
                E::LOAD_HOME_MODULE,
                E::LOAD_PREV_MODULE,
                E::LOAD_NEXT_MODULE,
                E::LOAD_ABOUT_MODULE,
                E::LOAD_EXIT_MODULE,
                E::UNLOAD,
                E::UNLOADED,
                E::LOAD_MODULE};
    }

    ModuleScene() {
        settleMs_ = 100;
        namespace fs = std::filesystem;
        const fs::path data = TIKOLO_DATA_DIR;
        const fs::path app = temp.path();
        fs::create_directories(app / "data" / "graphics" / "modules");
        fs::create_directories(app / "data" / "text" / "help");
        fs::create_directory_symlink(data / "graphics" / "common", app / "data" / "graphics" / "common");
        fs::create_directory_symlink(data / "sound", app / "data" / "sound");
        fs::copy_file(fs::path(TIKOLO_FIXTURES_DIR) / "game" / "modules" / "board.anim",
                      app / "data" / "graphics" / "modules" / "board.anim");
        switchSeparatorAsStartUpDoes();
        zobolegs::Defaults::SOUND_FILES_PATH = "data/sound/";
        zobolegs::Defaults::HELP_TEXT_FILES_PATH = "data/text/help/";
        run_.setApplicationFolder(app.string());
        run_.setSound(std::make_unique<runtime::HeadlessSoundSystem>(run_.scheduler(), app.string()));
        run_.sound().setObserver(&sounds);
        tests::registerTestModules();
        tests::TestModule::onConstructed = [this](tests::TestModule& module) {
            recorder.watch(module, "module", moduleTypes());
            constructed.push_back(&module);
        };
    }
    ~ModuleScene() override {
        loader.reset();
        run_.stage().removeChildren();
        run_.endOfTurn().flush();
        run_.sound().setObserver(nullptr);
        tests::unregisterTestModules();
    }

    // The loader on the stage with its loading background shown.
    zobolegs::ModuleLoader& makeLoader() {
        loader = std::make_shared<zobolegs::ModuleLoader>([this] { ready = true; });
        loader->setLoadedObserver([this](const std::string& name) { loaded.push_back(name); });
        recorder.watch(*loader, "loader", {zobolegs::ModuleEvent::UNLOAD});
        run_.stage().addChild(loader->root());
        settle();
        return *loader;
    }
    // Loads the module of that settings class and lets its files and triggers arrive.
    tests::TestModule& load(const std::string& settingsClass) {
        if (!loader) makeLoader();
        loader->loadModule(zobolegs::InitializerClass(settingsClass));
        settle();
        return current();
    }
    // The same for a module of any logic class.
    zobolegs::Module& open(const std::string& settingsClass) {
        if (!loader) makeLoader();
        loader->loadModule(zobolegs::InitializerClass(settingsClass));
        settle();
        return dynamic_cast<zobolegs::Module&>(*loader->moduleEngine());
    }
    tests::TestModule& current() { return dynamic_cast<tests::TestModule&>(*loader->moduleEngine()); }
    zobolegs::WindowMenu& bar() { return *loader->windowMenu(); }
    // A press of the slot's centre on the stage.
    void pressSlot(int slot) {
        const auto& button = bar().slotButtons()[slot];
        const auto b = button->content()->getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Runs the task (and anything else on the clock) to its end.
    void speakTask() { run_.advance(5000); }

    TempFolder temp;
    DebugLines debug;
    SoundRecorder sounds{run_.clock()};
    EventRecorder recorder;
    std::shared_ptr<zobolegs::ModuleLoader> loader;
    bool ready = false;
    std::vector<std::string> loaded;
    std::vector<tests::TestModule*> constructed;
};
