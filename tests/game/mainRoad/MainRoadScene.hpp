#pragma once

#include "game/defaults/ConfiguredGame.hpp"
#include "runtime/media/SoundRecorder.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include "reusables/ZoboLegs/FloatingTools/CompanionClasses.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleLoader.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/SectionModule.hpp"
#include "reusables/ZoboLegs/RewardsSystem/MarksAndRewardsPlayingHistory.hpp"
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "reusables/ZoboLegs/RewardsSystem/StoredPlayingHistory.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"
#include "specialized/GameClasses.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The game's own modules under the module loader on the headless stage, over the build's graphics and
// sounds (the application folder is a temporary one whose data/graphics is the build's; its
// data/sound links every sound of the build but those a test leaves out).
class MainRoadScene : public ConfiguredGame {
protected:
    MainRoadScene() {
        settleMs_ = 100;
        run_.setErrorPolicy(runtime::Runtime::ErrorPolicy::Report);
        switchSeparatorAsStartUpDoes();
        zobolegs::Defaults::SOUND_FILES_PATH = "data/sound/";
        specialized::registerGameClasses();
        zobolegs::registerCompanions();
        // A run starts with no section visited.
        zobolegs::SectionModule::visitedSections().clear();
        at(2026, 6, 15, 10, 45, 0);
        run_.native().setDateTimeSource([this] { return now; });
        // Progress for the run only, as on a build without the desktop wrapper.
        zobolegs::registerProgressEngines();
        forgetProgress();
        zobolegs::RewardsSystem::initialize(zobolegs::Defaults::DOMAINS_GAMES_LEVELS_TREE,
                                            zobolegs::Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, wrapper);
    }
    // Progress kept in files as on a desktop build, under the test's temporary data folder; the
    // wrapper is the test's to keep while the run lasts.
    std::unique_ptr<runtime::DesktopWrapper> keepProgressInFiles() {
        forgetProgress();
        auto desktop = std::make_unique<runtime::DesktopWrapper>(
            runtime::DesktopWrapper::Presence::Present,
            runtime::DesktopWrapperOptions{temp / "app", temp / "appdata", temp / "tmp"});
        zobolegs::Defaults::PLAYING_HYSTORY_FILE_PATH =
            desktop->applicationDataFolder() + "Korvalo\\ZoboTap - Tikolo";
        switchSeparatorAsStartUpDoes();
        zobolegs::RewardsSystem::initialize(zobolegs::Defaults::DOMAINS_GAMES_LEVELS_TREE,
                                            zobolegs::Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES,
                                            *desktop);
        return desktop;
    }
    static void forgetProgress() {
        zobolegs::RewardsSystem::unload();
        zobolegs::StoredPlayingHistory::unload();
        zobolegs::MarksAndRewardsPlayingHistory::unload();
    }
    ~MainRoadScene() override {
        loader.reset();
        run_.stage().removeChildren();
        run_.endOfTurn().flush();
        run_.sound().setObserver(nullptr);
        run_.native().setDateTimeSource({});
        forgetProgress();
    }

    // The data folder, without the sound files named (paths under the sound folder).
    void makeData(const std::vector<std::string>& missingSounds = {}) {
        namespace fs = std::filesystem;
        const fs::path data = TIKOLO_DATA_DIR;
        const fs::path app = temp.path();
        fs::create_directories(app / "data");
        fs::create_directory_symlink(data / "graphics", app / "data" / "graphics");
        for (const auto& entry : fs::recursive_directory_iterator(data / "sound")) {
            if (entry.is_directory()) continue;
            const auto relative = fs::relative(entry.path(), data / "sound");
            if (std::find(missingSounds.begin(), missingSounds.end(), relative.generic_string()) !=
                missingSounds.end())
                continue;
            fs::create_directories(app / "data" / "sound" / relative.parent_path());
            fs::create_symlink(entry.path(), app / "data" / "sound" / relative);
        }
        run_.setApplicationFolder(app.string());
        run_.setSound(std::make_unique<runtime::HeadlessSoundSystem>(run_.scheduler(), app.string()));
        run_.sound().setObserver(&sounds);
        dataMade = true;
    }

    void at(int year, int month, int day, int hours, int minutes, int seconds) {
        now = runtime::LocalDateTime{year, month, day, hours, minutes, seconds, 1};
    }

    // The loader on the stage, asked for that screen, with its files arrived.
    zobolegs::Module& start(const std::string& settingsClass) {
        if (!dataMade) makeData();
        run_.startFrames();
        loader = std::make_shared<zobolegs::ModuleLoader>([] {});
        loader->setLoadedObserver([this](const std::string& name) { loaded.push_back(name); });
        run_.stage().addChild(loader->root());
        settle();
        loader->loadModule(zobolegs::InitializerClass(settingsClass));
        settle();
        return module();
    }
    zobolegs::Module& module() { return dynamic_cast<zobolegs::Module&>(*loader->moduleEngine()); }
    template <class T> T& moduleAs() { return dynamic_cast<T&>(*loader->moduleEngine()); }
    std::shared_ptr<runtime::MovieClip> clip(const std::string& name) {
        auto* object = module().graphics()->getChildByName(name);
        return object ? std::dynamic_pointer_cast<runtime::MovieClip>(object->shared()) : nullptr;
    }
    // A press and release at a clip's centre on the stage.
    void tapClip(const std::string& name) {
        const auto b = clip(name)->getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The sound lines of one channel, without times.
    std::vector<std::string> soundsOn(const std::string& channel) const {
        std::vector<std::string> out;
        for (const auto& line : sounds.lines) {
            const auto at = line.find(' ' + channel + ' ');
            if (at == std::string::npos) continue;
            const auto verb = line.substr(line.find(' ') + 1, at - line.find(' ') - 1);
            out.push_back(verb + " " + line.substr(line.rfind('/') + 1));
        }
        return out;
    }

    TempFolder temp;
    DebugLines debug;
    runtime::DesktopWrapper wrapper{runtime::DesktopWrapper::Presence::Absent};
    SoundRecorder sounds{run_.clock()};
    std::shared_ptr<zobolegs::ModuleLoader> loader;
    std::vector<std::string> loaded;
    runtime::LocalDateTime now;
    bool dataMade = false;
};
