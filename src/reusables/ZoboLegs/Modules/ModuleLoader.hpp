#pragma once

#include "reusables/ZoboLegs/Modules/IModule.hpp"
#include "reusables/ZoboLegs/Modules/ModuleID.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Filters.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zobolegs {

class WindowMenu;

// The holder of every screen: owns the current module and its settings, the one menu bar (made at the
// first load, kept for the run) and the waiting screen (the loading background, later the blurred still
// of the last screen). It builds a module from its settings class, unloads the previous one behind the
// still, routes the modules' navigation requests and decides what the mascot's replay option replays.
//
// Children of root(), bottom to top: the waiting screen, the menu bar, then each module's graphics and
// companions. A request from inside a module's handler unloads that module before the handler returns;
// the module itself stays alive to the end of the event turn.
class ModuleLoader : public runtime::EventDispatcher, public runtime::Owner {
public:
    static inline const std::string LOAD_MODULE_ERROR =
        "ModuleLoader.loadSpecificModule() : Eroare la incarcarea modulului. ModuleEvent.moduleToLoad "
        "trebuie "
        "sa contina clasa de initializare a modulului dar este null.";

    // Called with the settings class name each time a module's graphics are on the screen.
    using LoadedObserver = std::function<void(const std::string& settingsClass)>;

    // The loading background loads once root() is on the stage; `ready` is called when it shows.
    explicit ModuleLoader(std::function<void()> ready);
    ~ModuleLoader() override;

    const std::shared_ptr<runtime::DisplayObjectContainer>& root() const { return root_; }
    void setLoadedObserver(LoadedObserver observer) { loadedObserver_ = std::move(observer); }
    // Told the file's name when graphics every screen needs (the loading background's, the menu bar's)
    // cannot be loaded.
    using BackgroundFailedObserver = std::function<void(const std::string& file)>;
    void setBackgroundFailedObserver(BackgroundFailedObserver observer) {
        backgroundFailed_ = std::move(observer);
    }

    // A class that is not registered is told in a debug line and loads nothing. A screen that cannot be
    // built (its graphics are missing or damaged, its module fails as it is made) is told in a debug
    // line, and the screen it came from is loaded again (the first time), or else its Home screen.
    void loadModule(const InitializerClass& settingsClass);
    void unloadCurrentModule();

    const std::shared_ptr<ModuleInitializer>& moduleInitializer() const { return _moduleInitializer; }
    const std::shared_ptr<IModule>& moduleEngine() const { return _moduleEngine; }
    const std::shared_ptr<WindowMenu>& windowMenu() const { return _windowMenu; }
    const std::shared_ptr<VisualObject>& waitingScreen() const { return _waitingScreen; }
    const InitializerClass& currentGameFirstLevelInitializer() const {
        return _currentGameFirstLevelInitializer;
    }

private:
    void showLoadingBackground();
    void loadReadySettings(std::shared_ptr<ModuleInitializer> settings);
    void buildSequence();
    void menuBarConstructed(runtime::Event&);
    void attachModuleListeners();
    void clearWaitingScreen();
    void showStill();

    void moduleGraphicsAdded(runtime::Event&);
    void screenCannotBeBuilt(const std::string& why);
    void loadHomeModule(runtime::Event&);
    void loadPrevModule(runtime::Event&);
    void loadNextModule(runtime::Event&);
    void ignoreRequest(runtime::Event&) {}
    void reloadModule(runtime::Event&);
    void replayOptionPressed(runtime::Event&);
    void loadSpecificModule(runtime::Event& event);
    void zoboOptionsListenersAdded(runtime::Event&);

    struct Replay {
        InitializerClass target;
        bool mode;
    };
    Replay replayRule() const;

    std::shared_ptr<runtime::DisplayObjectContainer> root_;
    std::shared_ptr<ModuleInitializer> _moduleInitializer;
    std::shared_ptr<IModule> _moduleEngine;
    std::shared_ptr<WindowMenu> _windowMenu;
    std::shared_ptr<VisualObject> _waitingScreen;
    std::shared_ptr<runtime::DisplayObject> ochi_;
    InitializerClass _currentGameFirstLevelInitializer;
    std::optional<ModuleID> _currentGameFirstLevelID;
    runtime::BlurFilter _blurFilter{4, 4, 1};
    std::function<void()> ready_;
    LoadedObserver loadedObserver_;
    BackgroundFailedObserver backgroundFailed_;
    // How often each screen failed to be built in this run, so that falling back never goes round in
    // circles.
    std::map<std::string, int> failedScreens_;
};

} // namespace zobolegs
