/*
 * Shows one screen at a time and swaps it for another when the running module asks. A load takes a
 * settings object, unloads the old module behind a blurred still, gives the menu bar its buttons
 * and, once the bar reports that it is built, creates the module's logic class and listens to it.
 * Requests from that module reach the routing handlers, which choose the next settings and start a
 * new load. _moduleInitializer can change while a module is still being created, so code that
 * spans that step must check it again.
 */
#include "reusables/ZoboLegs/Modules/ModuleLoader.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingToolEvents.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/FilterEffects.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/Path.hpp"

#include <algorithm>
#include <vector>

namespace zobolegs {

ModuleLoader::ModuleLoader(std::function<void()> ready)
    : root_(runtime::Sprite::create()), ready_(std::move(ready)) {
    root_->setName("moduleLoader");
    listen(*root_, runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        // The background is loaded once; adding the root to the stage again finds _waitingScreen
        // set and does nothing.
        if (!_waitingScreen) showLoadingBackground();
    });
}

ModuleLoader::~ModuleLoader() {
    scope().end();
    if (_moduleEngine) _moduleEngine->unload();
    if (_windowMenu) _windowMenu->unload();
    if (_waitingScreen) _waitingScreen->unload();
}

void ModuleLoader::showLoadingBackground() {
    // The callback uses _waitingScreen, so it relies on running after create() below has returned.
    // ochi_ stays null if the artwork has no such child.
    auto record = VisualObjectInitializer::create(nullptr, [this](runtime::Event&) {
        if (const auto content = _waitingScreen->content())
            if (auto* eyes = content->getChildByName("ochi")) ochi_ = eyes->shared();
        if (ready_) ready_();
    });
    record->setContainer(root_);
    record->setFileToLoad(Defaults::LOADING_BACKGROUND_FILENAME);
    _waitingScreen = VisualObject::create(record);
    listen(*_waitingScreen, VisualObjectEvents::LOAD_ERROR, [this](runtime::Event&) {
        if (backgroundFailed_)
            backgroundFailed_(runtime::Path::normalise(Defaults::LOADING_BACKGROUND_FILENAME));
    });
}

// --- Loading ---

void ModuleLoader::loadModule(const InitializerClass& settingsClass) {
    // Checked before anything is touched, so an unknown name leaves the current screen running.
    if (!settingsClass.isRegistered<ModuleInitializer>()) {
        runtime::debugLog("ModuleLoader : no module settings class is registered under the name \"" +
                          settingsClass.name() + "\"; nothing is loaded");
        return;
    }
    // Taken now, because _moduleInitializer is replaced below and with it the record of the screen
    // being left.
    std::optional<std::string> previousType;
    InitializerClass previousClass;
    if (_moduleInitializer) {
        previousType = _moduleInitializer->MODULE_TYPE.get();
        previousClass = _moduleInitializer->ownClass;
    }
    auto settings = settingsClass.create<ModuleInitializer>();
    settings->ownClass = settingsClass;
    _moduleInitializer = settings;
    const ModuleID& id = settings->MODULE_ID;
    // A change of domain or game makes this level the first of its game. Entering domain 1, game 2
    // at level 3 records level 3; going on to level 4 keeps it, and game 3 replaces it.
    if (!_currentGameFirstLevelID || _currentGameFirstLevelID->indexJoc() != id.indexJoc() ||
        _currentGameFirstLevelID->indexDomeniu() != id.indexDomeniu()) {
        _currentGameFirstLevelInitializer = settingsClass;
        _currentGameFirstLevelID = id;
    }
    settings->firstLevelInitializer = _currentGameFirstLevelInitializer;
    settings->firstLevelID = _currentGameFirstLevelID;
    settings->previousModuleType = previousType;
    settings->previousModuleInitializerClass = previousClass;
    if (_moduleEngine) unloadCurrentModule();
    buildSequence();
}

// Uses the object as it comes: the first level, previous screen and ownClass are not filled in,
// and the loader's own first-level record stays as it was.
void ModuleLoader::loadReadySettings(std::shared_ptr<ModuleInitializer> settings) {
    if (_moduleEngine) unloadCurrentModule();
    _moduleInitializer = std::move(settings);
    buildSequence();
}

void ModuleLoader::buildSequence() {
    const auto& settings = *_moduleInitializer;
    if (!_windowMenu) {
        _windowMenu =
            WindowMenu::create(root_, settings.menu_buttons(), settings.SHOW_VOLUME, settings.SHOW_MENU_BAR);
        listen(*_windowMenu, FloatingToolEvents::FLOATING_TOOL_CONSTRUCTED,
               &ModuleLoader::menuBarConstructed);
        // Every screen is built under the menu bar: without it there is no screen to fall back to.
        listen(*_windowMenu, VisualObjectEvents::LOAD_ERROR, [this](runtime::Event&) {
            runtime::debugLog("ModuleLoader : the menu bar cannot be built; no screen can be shown");
            if (backgroundFailed_)
                backgroundFailed_(runtime::Path::normalise(Defaults::WINDOW_MENU_FILENAME));
        });
        return;
    }
    // Added again for each load, because menuBarConstructed() removes it, and before the call
    // below so that an event sent during that call is heard.
    listen(*_windowMenu, FloatingToolEvents::FLOATING_TOOL_CONSTRUCTED, &ModuleLoader::menuBarConstructed);
    _windowMenu->setMenuButtons(settings.menu_buttons(), settings.SHOW_VOLUME, settings.SHOW_MENU_BAR);
}

void ModuleLoader::menuBarConstructed(runtime::Event&) {
    _windowMenu->setStartButtonsStates();
    unlisten(*_windowMenu, FloatingToolEvents::FLOATING_TOOL_CONSTRUCTED, &ModuleLoader::menuBarConstructed);
    const ClassRef logicClass = _moduleInitializer->MODULE_CLASS;
    if (!ModuleClasses::contains(logicClass.name())) {
        screenCannotBeBuilt("its settings name the module class \"" + logicClass.name() +
                            "\", which is not registered");
        return;
    }
    // This local reference keeps the settings alive and lets the check below see whether creating
    // the module started another load.
    const auto settings = _moduleInitializer;
    std::shared_ptr<IModule> module;
    try {
        module = ModuleClasses::create(logicClass, settings, _windowMenu);
    } catch (const std::exception& error) {
        screenCannotBeBuilt(error.what());
        return;
    }
    // Another load while this module was being built replaced it; it goes at once.
    if (_moduleInitializer != settings) {
        module->unload();
        return;
    }
    _moduleEngine = std::move(module);
    // What the module lets go of while it runs (a one-off sound, a delay) ends with it.
    runtime::Runtime::current().setCurrentScope(&_moduleEngine->scope());
    // Must come before the dispatch below, which stands in for the graphics load when there is no
    // file, so that such a module still goes through moduleGraphicsAdded().
    attachModuleListeners();
    if (_moduleInitializer->GAME_GRAPHICS_FILENAME.empty())
        _moduleEngine->dispatchEvent(ModuleEvent::MODULE_GRAPHICS_ADDED_TO_STAGE);
}

void ModuleLoader::attachModuleListeners() {
    using E = ModuleEvent;
    auto& module = *_moduleEngine;
    listen(module, E::MODULE_GRAPHICS_ADDED_TO_STAGE, &ModuleLoader::moduleGraphicsAdded);
    listen(module, E::MODULE_GRAPHICS_LOAD_ERROR, [this](runtime::Event&) {
        screenCannotBeBuilt("its graphics cannot be loaded (the lines above say why)");
    });
    listen(module, E::LOAD_HOME_MODULE, &ModuleLoader::loadHomeModule);
    listen(module, E::LOAD_PREV_MODULE, &ModuleLoader::loadPrevModule);
    listen(module, E::LOAD_NEXT_MODULE, &ModuleLoader::loadNextModule);
    listen(module, E::LOAD_ABOUT_MODULE, &ModuleLoader::ignoreRequest);
    listen(module, E::RELOAD_MODULE, &ModuleLoader::reloadModule);
    listen(module, E::REPLAY_OPTION_PRESSED, &ModuleLoader::replayOptionPressed);
    listen(module, E::LOAD_EXIT_MODULE, &ModuleLoader::ignoreRequest);
    listen(module, E::LOAD_MODULE, &ModuleLoader::loadSpecificModule);
    listen(module, E::ZOBO_OPTIONS_LISTENERS_ADDED, &ModuleLoader::zoboOptionsListenersAdded);
}

// --- Unloading ---

void ModuleLoader::unloadCurrentModule() {
    if (!_moduleEngine) return;
    dispatchEvent(ModuleEvent(ModuleEvent::UNLOAD));
    // The picture must be taken before the module is unloaded, while its graphics can still be
    // drawn.
    showStill();
    // From here on, nothing the module sends while unloading reaches the loader and starts another
    // load.
    scope().unlistenAll(*_moduleEngine);
    // The module may still be running the handler that asked for this; its unload keeps it to the end
    // of the turn.
    const auto module = std::move(_moduleEngine);
    // _moduleEngine is already null here, so a nested call to unloadCurrentModule() returns at
    // once.
    module->unload();
    if (_windowMenu) _windowMenu->lockInput();
}

void ModuleLoader::clearWaitingScreen() {
    if (!_waitingScreen) return;
    if (const auto content = _waitingScreen->content()) content->removeChildren();
    if (ochi_) ochi_->setVisible(false);
}

void ModuleLoader::showStill() {
    clearWaitingScreen();
    const auto content = _waitingScreen ? _waitingScreen->content() : nullptr;
    auto* stage = root_->stage();
    if (!content || !stage || !stage->snapshotProvider()) return;
    const auto& native = runtime::Runtime::current().native();
    const int width = native.screenWidth();
    const int height = native.screenHeight();
    if (width <= 0 || height <= 0) return;
    // Blurred, it looks the same at a third of the window's size: a ninth of the pixels, blurred
    // once here instead of through a filter image as large as the window.
    const int stillWidth = std::max(1, width / 3), stillHeight = std::max(1, height / 3);
    // Maps stage units to pixels of the still: a 2400 by 1800 window gives an 800 by 600 still,
    // and on a 400 by 300 stage the scale is 2 each way.
    runtime::Matrix toDevice;
    toDevice.a = stillWidth / stage->stageWidth();
    toDevice.d = stillHeight / stage->stageHeight();
    auto pixels = std::make_shared<runtime::BitmapData>(
        *stage->snapshot(*root_, toDevice, stillWidth, stillHeight, 0xFFFFFF, 1, true));
    runtime::applyBlur(*pixels, _blurFilter, toDevice.a, toDevice.d);
    auto still = runtime::Bitmap::create(std::move(pixels), true);
    still->setWidth(stage->stageWidth());
    still->setHeight(stage->stageHeight());
    content->addChild(still);
}

// --- Routing ---

void ModuleLoader::screenCannotBeBuilt(const std::string& why) {
    const ModuleInitializer& failed = *_moduleInitializer;
    // The screen it came from may lead straight back to it (an intro does): a second failure goes Home.
    const bool firstFailure = ++failedScreens_[failed.ownClass.name()] == 1;
    std::vector<InitializerClass> candidates;
    // If an intro leads to a game that fails, the first failure returns to the intro; the second
    // has a count of 2 and considers only Home. A screen that has itself failed is skipped, so two
    // failing screens cannot lead to each other forever.
    if (firstFailure) candidates.push_back(failed.previousModuleInitializerClass);
    candidates.push_back(failed.HOME_MODULE_INITIALIZER_CLASS.get());
    InitializerClass target;
    for (const InitializerClass& candidate : candidates)
        if (!candidate.empty() && !failedScreens_.contains(candidate.name())) {
            target = candidate;
            break;
        }
    runtime::debugLog(
        "ModuleLoader : the screen \"" + failed.ownClass.name() + "\" cannot be built: " + why +
        (target.empty() ? "; there is no other screen to show" : "; back to \"" + target.name() + "\""));
    // target is a copy, so it survives the replacement of the settings. With no target, the failed
    // module is still unloaded and nothing new is loaded.
    unloadCurrentModule();
    if (!target.empty()) loadModule(target);
}

void ModuleLoader::moduleGraphicsAdded(runtime::Event&) {
    clearWaitingScreen();
    if (_windowMenu && _windowMenu->outerClip()) root_->raiseToTop(*_windowMenu->outerClip());
    if (loadedObserver_) loadedObserver_(_moduleInitializer->ownClass.name());
}

void ModuleLoader::loadHomeModule(runtime::Event&) {
    // Copied, because loadModule() replaces the settings object the value is read from. The
    // handlers below do the same.
    const InitializerClass target = _moduleInitializer->HOME_MODULE_INITIALIZER_CLASS;
    if (!target.empty()) loadModule(target);
}

void ModuleLoader::loadPrevModule(runtime::Event&) {
    const InitializerClass target = _moduleInitializer->PREV_MODULE_INITIALIZER_CLASS;
    if (!target.empty()) loadModule(target);
}

void ModuleLoader::loadNextModule(runtime::Event&) {
    const InitializerClass target = _moduleInitializer->NEXT_MODULE_INITIALIZER_CLASS;
    if (!target.empty()) loadModule(target);
}

void ModuleLoader::reloadModule(runtime::Event&) {
    // A new settings object is made from the class, so changes the module made to the old one are
    // dropped. The screen also becomes its own previous screen, which replayRule() sees.
    const InitializerClass target = _moduleInitializer->ownClass;
    loadModule(target);
}

void ModuleLoader::loadSpecificModule(runtime::Event& event) {
    // A ready object wins over a class. A plain event with this name carries neither and ends in
    // the throw.
    const auto* request = event.as<ModuleEvent>();
    if (request && request->moduleInitializerInstance) {
        loadReadySettings(request->moduleInitializerInstance);
        return;
    }
    if (request && !request->moduleInitializerClass.empty()) {
        const InitializerClass target = request->moduleInitializerClass;
        loadModule(target);
        return;
    }
    throw runtime::Error(LOAD_MODULE_ERROR);
}

// Picks the screen a replay returns to and the mode handed to the module. While a next level is
// set, the mode is false. On the last level, take a first level of 1: level 3 is 2 away, so far is
// true and the first level is chosen only if all answers are right; level 2 is 1 away, so a screen
// reached from an intro returns to the intro whatever the answers.
ModuleLoader::Replay ModuleLoader::replayRule() const {
    const ModuleInitializer& settings = *_moduleInitializer;
    const InitializerClass first = _currentGameFirstLevelInitializer;
    const InitializerClass previous = settings.previousModuleInitializerClass;
    const InitializerClass same = settings.ownClass;
    const bool nextSet = !settings.NEXT_MODULE_INITIALIZER_CLASS.empty();
    const bool isFirst = settings.firstLevelInitializer == settings.ownClass;
    // A ready settings object may carry no first level; it then counts as its own.
    const int firstLevel =
        settings.firstLevelID ? settings.firstLevelID->indexNivel() : settings.MODULE_ID.indexNivel();
    const bool far = settings.MODULE_ID.indexNivel() - firstLevel > 1;
    const bool afterIntro = settings.previousModuleType == ModuleTypes::GAME_INTRO;
    // False while no module is running. The answers can change during the exercise, so the result
    // holds only for the moment of the call.
    const bool allRight = _moduleEngine && _moduleEngine->allAnswersAreCorrect();
    if (nextSet) {
        if (isFirst) return {first, false};
        if (afterIntro) return {previous, false};
        return {same, false};
    }
    if (isFirst) return {first, true};
    if (far) {
        if (allRight) return {first, true};
        if (afterIntro) return {previous, false};
        return {same, false};
    }
    if (afterIntro) return {previous, true};
    if (allRight) return {first, true};
    return {same, false};
}

void ModuleLoader::replayOptionPressed(runtime::Event&) {
    // Worked out again at the moment of the press, so answers given since the mode was set count.
    const InitializerClass target = replayRule().target;
    if (!target.empty()) loadModule(target);
}

void ModuleLoader::zoboOptionsListenersAdded(runtime::Event&) {
    if (_moduleEngine) _moduleEngine->setReplayOptionMode(replayRule().mode);
}

} // namespace zobolegs
