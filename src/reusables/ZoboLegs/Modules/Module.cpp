/*
 * Runs one module from its settings through start-up, play and unload. Start-up is a chain of
 * callbacks: the added window leads to initWindow, then loadNextFloatingTool and floatingToolBuilt
 * alternate until the companions are done, then come addGameButtons, UILoaded and initModuleTask.
 * During play the task, the help window and timed pauses meet in pauseActivity and resumeActivity,
 * which share the flag _inputLocked. Wishes to change module are only dispatched as events.
 * Listeners may unload the module while an event is sent, so the steps that follow one test
 * unloaded() again.
 */
#include "reusables/ZoboLegs/Modules/Module.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/DataProviders/HelpData/HelpDataProvider.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/DraggableObjects/DraggableObjectEvent.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenuEvent.hpp"
#include "reusables/ZoboLegs/Input/GamepadInputInitializer.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ContextMenu.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequence.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectStyle.hpp"
#include "reusables/ZoboLegs/Windows/HelpWindow.hpp"
#include "reusables/ZoboLegs/utils/ClipPrint.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <algorithm>

namespace zobolegs {

namespace {

const std::vector<std::string>& menuClickTypes() {
    using E = WindowMenuEvent;
    static const std::vector<std::string> types = {
        E::HELP_BUTTON_CLICK, E::VERIFY_BUTTON_CLICK, E::REPLAY_TASK_BUTTON_CLICK, E::PRINT_BUTTON_CLICK,
        E::HOME_BUTTON_CLICK, E::BACK_BUTTON_CLICK,   E::ABOUT_BUTTON_CLICK,       E::EXIT_BUTTON_CLICK,
    };
    return types;
}

// One list serves adding and removing a drag, so each type listened to is also unlistened. A new
// type belongs here, not at one of those places.
const std::vector<std::string>& dragTypes() {
    using E = DraggableObjectEvent;
    static const std::vector<std::string> types = {E::OBJECT_DRAG_STARTED, E::OBJECT_DROPPED,
                                                   E::OBJECT_DROPPED_OUTSIDE, E::BUSY_MODE_STARTED,
                                                   E::BUSY_MODE_FINISHED};
    return types;
}

const std::vector<std::string>& printTypes() {
    static const std::vector<std::string> types = {Module::PREPARE_FOR_PAGE_FIT, Module::PAGE_FIT_DONE,
                                                   Module::PRINT_CANCELLED, Module::PRINT_ERROR,
                                                   Module::PRINT_FINISHED};
    return types;
}

} // namespace

// One set for the whole program, null until the first module is made. The constructor and _unload
// both replace it, so custom sounds do not pass from one module to the next.
std::shared_ptr<ModuleSounds>& Module::moduleSounds() {
    static std::shared_ptr<ModuleSounds> sounds;
    return sounds;
}

Module::Module(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu)
    : _moduleInitializer(std::move(settings)), _windowMenu(std::move(windowMenu)) {
    moduleSounds() = std::make_shared<ModuleSounds>();
    listen(_moduleInitializer->VERIFICATION_SEQUENCE, VerificationSequenceInitializer::TARGET_CLIPS_CHANGED,
           &Module::onTargetClipsChanged);
    // The module's graphics go where the loader put the menu bar.
    if (_windowMenu && _windowMenu->outerClip())
        if (auto* parent = _windowMenu->outerClip()->parent())
            _moduleParent = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(parent->shared());
    dispatchEvent(ModuleEvent(ModuleEvent::LOAD));

    auto record = VisualObjectInitializer::create();
    // Set before Window::create, because a window with ready content may be added, and initWindow
    // run, before create returns.
    record->setVisualObjectAddedListener([this](runtime::Event& event) { initWindow(event); });
    const std::string file = _moduleInitializer->GAME_GRAPHICS_FILENAME;
    if (file.empty()) {
        // Without a graphics file the module gets an empty clip of its own, so the rest of
        // start-up has a window and content to work on. _unload removes this clip again.
        auto empty = runtime::MovieClip::create();
        if (_moduleParent) _moduleParent->addChild(empty);
        record->setContent(empty);
    } else {
        record->setFileToLoad(file);
        record->setContainer(_moduleParent);
        record->setShowVisualObjectAfterLoad(true);
    }
    auto window = Window::create(record);
    if (!file.empty())
        listen(*window, VisualObjectEvents::LOAD_ERROR, [this](runtime::Event&) {
            dispatchEvent(ModuleEvent(ModuleEvent::MODULE_GRAPHICS_LOAD_ERROR));
        });
    // initWindow may already have stored the window from its event; then this pointer is not
    // needed.
    if (!_moduleWindow) _moduleWindow = std::move(window);
}

Module::~Module() = default;

// --- Start-up ---

void Module::initWindow(runtime::Event& event) {
    // Reached when the event comes during Window::create, before the constructor could store the
    // result: the window is then taken from the event's target.
    if (!_moduleWindow)
        if (auto* target = dynamic_cast<Window*>(event.target()))
            _moduleWindow = std::static_pointer_cast<Window>(target->shared_from_this());
    _moduleWindow->setWindowMenu(_windowMenu);
    _graphics = _moduleWindow->content();
    if (_graphics) _graphics->gotoAndStop(1);
    ModuleEvent added(ModuleEvent::MODULE_GRAPHICS_ADDED_TO_STAGE);
    added.loadedVisualObject = _moduleWindow;
    dispatchEvent(added);
    // A listener of the event above may have unloaded the module.
    if (unloaded()) return;
    lastLoadedFloatingToolIndex = 0;
    _floatingToolsList = _moduleInitializer->getFloatingToolsList();
    loadNextFloatingTool();
}

// Builds one companion per call. The next starts only when floatingToolBuilt has reported the
// last, whether that happens at once or after a file has loaded, so the companions come in the
// order of the settings' list.
void Module::loadNextFloatingTool() {
    if (unloaded()) return;
    if (lastLoadedFloatingToolIndex == _floatingToolsList.size()) {
        addGameButtons();
        return;
    }
    // The index moves on before the building starts, because the callback may come back into this
    // method at once. With three tools it is 1 while the first is built, and the call that finds 3
    // goes on to the buttons.
    const FloatingToolKind kind = _floatingToolsList[lastLoadedFloatingToolIndex++];
    ModuleInitializer& settings = *_moduleInitializer;
    switch (kind) {
    case FloatingToolKind::ZoboStates:
        // The mascot is placed inside the module's graphics; the other companions go beside them,
        // in the container that holds the menu bar.
        settings.ZOBO_MC.container = _graphics;
        break;
    case FloatingToolKind::GameLives:
        settings.LIVES.container = _moduleParent;
        break;
    case FloatingToolKind::Hourglass:
        settings.TIME_LIMIT.container = _moduleParent;
        break;
    case FloatingToolKind::RewardsSystem:
        settings.REWARD_SYSTEM.container = _moduleParent;
        break;
    }
    const auto* maker = CompanionMakers::find(kind);
    if (!maker) {
        runtime::debugLog("Module : no companion class is registered for " + CompanionMakers::nameOf(kind) +
                          "; it is counted as built and shows nothing");
        // Reported as built with a null tool, since start-up would otherwise stop here for good.
        floatingToolBuilt(kind, nullptr);
        return;
    }
    // The callback may run before the maker returns. floatingToolBuilt has then filled the slot,
    // and the returned pointer is not stored a second time.
    auto tool = (*maker)(settings, [this, kind](FloatingTool& tool) {
        floatingToolBuilt(kind, std::static_pointer_cast<FloatingTool>(tool.shared_from_this()));
    });
    // A companion that loads its file is the module's while it loads, too.
    if (auto& slot = companionSlot(kind); !slot && !unloaded()) slot = std::move(tool);
}

// Returns the member itself, so the caller can fill it. Rewards leave the switch and use the last
// return, which gives every path a result.
std::shared_ptr<FloatingTool>& Module::companionSlot(FloatingToolKind kind) {
    switch (kind) {
    case FloatingToolKind::ZoboStates:
        return _zoboStates;
    case FloatingToolKind::GameLives:
        return _livesSystem;
    case FloatingToolKind::Hourglass:
        return _timeSystem;
    case FloatingToolKind::RewardsSystem:
        break;
    }
    return _rewardsSystem;
}

void Module::floatingToolBuilt(FloatingToolKind kind, const std::shared_ptr<FloatingTool>& tool) {
    if (unloaded()) return;
    std::string type;
    switch (kind) {
    case FloatingToolKind::ZoboStates:
        _zoboStates = tool;
        if (_zoboStates) listen(*_zoboStates, "backgroundAdded", &Module::zoboBackgroundAdded);
        // Null for a missing companion and also for one that does not implement IZoboStates; both
        // skip the waiting state.
        if (auto* zobo = mascot()) {
            zobo->showWaitingState();
            if (const auto clip = _zoboStates->content()) clip->gotoAndStop(1);
        }
        type = ModuleEvent::ZOBO_STATES_CONSTRUCTED;
        break;
    case FloatingToolKind::GameLives:
        _livesSystem = tool;
        type = ModuleEvent::LIVES_SYSTEM_CONSTRUCTED;
        break;
    case FloatingToolKind::Hourglass:
        _timeSystem = tool;
        type = ModuleEvent::HOURGLASS_CONSTRUCTED;
        break;
    case FloatingToolKind::RewardsSystem:
        _rewardsSystem = tool;
        type = ModuleEvent::REWARDS_SYSTEM_CONSTRUCTED;
        break;
    }
    // Sent for an unregistered companion as well, so listeners must expect loadedVisualObject to
    // be null.
    ModuleEvent built(type);
    built.loadedVisualObject = tool;
    dispatchEvent(built);
    // Comes after the event, so listeners see each companion before the next is begun. If one of
    // them unloaded the module, the next call returns at its first test.
    loadNextFloatingTool();
}

// Wraps the clips named in the settings as buttons. With button triggers enabled UILoaded waits
// for the last trigger; without them, or without buttons, it runs from here.
void Module::addGameButtons() {
    const auto names = _moduleInitializer->game_buttons();
    if (names.empty()) {
        UILoaded();
        return;
    }
    _gameButtonsTriggersLoadedCount = 0;
    for (const auto& name : names) {
        const auto clip = _graphics ? childClip(*_graphics, name) : nullptr;
        // A missing clip stops start-up with an error, because the enabled states in the settings
        // are matched to buttons by position and a skipped one would shift them.
        if (!clip)
            throw runtime::Error(
                "Module.addGameButtons(): Clipul " + name +
                " nu a fost gasit. Verificati numele Clip-ului sau disponibilitatea lui in frame-ul "
                "curent.");
        auto button = Button::create(VisualObjectInitializer::create(clip));
        _gameButtons.push_back(button);
        if (Defaults::BUTTON_TRIGGER_ENABLED)
            listen(*button, ButtonEvents::TRIGGER_ADDED_TO_STAGE, &Module::gameButtonTriggerLoaded);
        _moduleWindow->addButton(button);
    }
    if (!Defaults::BUTTON_TRIGGER_ENABLED) UILoaded();
}

void Module::gameButtonTriggerLoaded(runtime::Event& event) {
    // Each button is counted once: its listener goes at its first report. With three buttons the
    // third report brings the count to 3 and starts UILoaded.
    if (auto* button = event.target())
        unlisten(*button, ButtonEvents::TRIGGER_ADDED_TO_STAGE, &Module::gameButtonTriggerLoaded);
    if (++_gameButtonsTriggersLoadedCount == _gameButtons.size()) UILoaded();
}

void Module::UILoaded() {
    if (unloaded()) return;
    ModuleInitializer& settings = *_moduleInitializer;
    if (_windowMenu) {
        if (settings.BACKGROUND_MUSIC_IS_ON)
            _windowMenu->playBackgroundMusic();
        else
            _windowMenu->stopBackgroundMusic();
    }
    // The Defaults switch decides whether modules touch the menu at all; the module's own setting
    // then registers it or turns the menu off.
    if (Defaults::ENABLE_CONTEXT_MENU) {
        if (settings.ENABLE_CONTEXT_MENU)
            ContextMenu::initializeModuleMenu(*this);
        else
            ContextMenu::disable();
    }
    _currentExercise = 1;
    addMenuButtonsListeners();
    if (_timeSystem) listen(*_timeSystem, ModuleEvent::TIME_EXPIRED, &Module::timeExpired);
    // A null list means the settings have no drags.
    if (auto* drags = settings.draggableObjectsList())
        for (const auto& drag : *drags)
            addDraggableObject(drag);
    // Matched by position up to the shorter list: {true, false} with three buttons disables only
    // the second.
    const auto states = settings.game_buttons_enabled_states();
    for (std::size_t i = 0; i < states.size() && i < _gameButtons.size(); ++i)
        if (!states[i]) _gameButtons[i]->disable();
    // Every module starts paused. With a task at the start it stays so until the task ends or is
    // interrupted; otherwise it is resumed at once, and listeners hear both the paused and the
    // resumed event.
    pauseActivity();
    if (!settings.PLAY_TASK_WHEN_MODULE_STARTS) resumeActivity();
    const std::string& type = settings.MODULE_TYPE;
    const bool gameKind =
        type == ModuleTypes::GAME || type == ModuleTypes::GAME_INTRO || type == ModuleTypes::BONUS_GAME;
    // The opening sequence needs the switch, a game type and a sequence set in Defaults. The task
    // then waits for SEQUENCE_FINISHED; in all other cases it is made right away.
    if (Defaults::START_GAME_START_MODULE_SEQUENCE && gameKind && Defaults::GAME_START_MODULE_SEQUENCE) {
        // The sequence comes from Defaults and outlives a module, so listeners still on the one
        // held here are cleared before it is replaced.
        if (_moduleSequence) _moduleSequence->removeAllListeners();
        _moduleSequence = Defaults::GAME_START_MODULE_SEQUENCE;
        listen(*_moduleSequence, ModuleSequence::SEQUENCE_FINISHED, &Module::initModuleTask);
        _moduleSequence->start(_graphics, _zoboStates, _moduleInitializer);
    } else {
        initModuleTask();
    }
    if (unloaded()) return;
    // Tells that the interface stands, not that the module is free to use: the opening sequence or
    // the task may still be running.
    dispatchEvent(ModuleEvent(ModuleEvent::MODULE_UI_LOADED));
}

void Module::initModuleTask() {
    if (unloaded()) return;
    const auto sounds = _moduleInitializer->MODULE_TASK_SEQUENCE();
    if (!sounds.empty() && _moduleInitializer->PLAY_TASK_WHEN_MODULE_STARTS) {
        // May be null without graphics. ModuleTask then needs a mascot, and throws when it gets
        // neither.
        runtime::Stage* stage = _graphics ? _graphics->stage() : nullptr;
        // The task starts from its constructor without a started event, so hooking it afterwards
        // misses nothing; UILoaded has already paused the activity.
        _moduleTask = std::make_shared<ModuleTask>(sounds, mascot(), stage,
                                                   _moduleInitializer->TASK_INTERRUPTION_ALLOWED);
        hookTask();
        return;
    }
    // Nothing will ever resume it: say so, so the author finds the missing task sound.
    if (_moduleInitializer->PLAY_TASK_WHEN_MODULE_STARTS)
        runtime::debugLog("Module : " + _moduleInitializer->MODULE_CLASS.get().name() +
                          " has no task sound and PLAY_TASK_WHEN_MODULE_STARTS is true: it stays paused.");
    if (auto* zobo = mascot()) zobo->showWaitingState();
}

// Makes a task only where there is none yet; a later call changes nothing, and new sounds go to
// the task's setTaskSoundsList. The activity is not paused here, because the constructor of the
// task sends no started event.
void Module::createModuleTask(const std::vector<std::string>& soundNames) {
    if (_moduleTask || unloaded()) return;
    runtime::Stage* stage = _graphics ? _graphics->stage() : nullptr;
    _moduleTask = std::make_shared<ModuleTask>(soundNames, mascot(), stage,
                                               _moduleInitializer->TASK_INTERRUPTION_ALLOWED);
    hookTask();
}

void Module::hookTask() {
    using E = ModuleTaskEvent;
    listen(*_moduleTask, E::MODULE_TASK_SOUND_STARTED, &Module::onTaskStarted);
    listen(*_moduleTask, E::MODULE_TASK_SOUND_COMPLETE, &Module::onTaskSoundComplete);
    listen(*_moduleTask, E::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE, &Module::onTaskComplete);
    listen(*_moduleTask, E::MODULE_TASK_INTERRUPTED, &Module::onTaskInterrupted);
}

void Module::onTaskStarted(runtime::Event&) {
    pauseActivity();
}

// Passes on the fact only; the index in the task's event is not copied.
void Module::onTaskSoundComplete(runtime::Event&) {
    dispatchEvent(ModuleEvent(ModuleEvent::MODULE_TASK_SOUND_COMPLETE));
}

void Module::onTaskComplete(runtime::Event&) {
    // Resumed before the event goes out, so a listener that pauses the module again has the last
    // word. When the setting is false the module stays paused until something else calls
    // resumeActivity.
    if (_moduleInitializer->RESUME_ACTIVITY_ON_TASK_END) resumeActivity();
    dispatchEvent(ModuleEvent(ModuleEvent::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE));
}

void Module::onTaskInterrupted(runtime::Event&) {
    if (_moduleInitializer->RESUME_ACTIVITY_ON_TASK_END) resumeActivity();
    dispatchEvent(ModuleEvent(ModuleEvent::MODULE_TASK_INTERRUPTED));
}

// --- Pause and resume ---

void Module::cancelCall(runtime::TaskId& id) {
    // An id of 0 means that no call is waiting. It is set back to 0 so that a second cancel does
    // not use an old id.
    if (id != 0) scope().cancel(id);
    id = 0;
}

void Module::cancelPauseTimer() {
    cancelCall(_pauseTimer);
}

// Pauses do not stack: only the first one locks input, stops the hourglass and sends the event,
// and a single resume ends it. A duration of 0 lasts until resumeActivity is called. A duration
// given while already paused is ignored, so pauseActivity(false, 2000) during a task sets no
// timer.
void Module::pauseActivity(bool /*dragMode*/, int pauseDuration) {
    if (!_inputLocked) {
        // Set before anything is locked or sent, so a pause asked for by a listener of the paused
        // event does not run this block again.
        _inputLocked = true;
        if (_windowMenu) _windowMenu->lockInput();
        for (const auto& button : _gameButtons)
            button->lockInput();
        if (auto* timer = hourglass()) timer->stopTimer();
        for (const auto& drag : _draggableObjectsList)
            drag->lockInput();
        // A timer left from an earlier timed pause that a resume ended early must not end this pause.
        cancelPauseTimer();
        if (pauseDuration != 0)
            _pauseTimer = callLater(pauseDuration, [this] {
                // The call has run, so its id is forgotten before the resume; cancelPauseTimer
                // must not cancel it later.
                _pauseTimer = 0;
                resumeActivity();
            });
        dispatchEvent(ModuleEvent(ModuleEvent::MODULE_ACTIVITY_PAUSED));
    }
    // Outside the lock test, so a repeated pause also quiets a mascot that has changed state since
    // the first.
    if (auto* zobo = mascot()) {
        // Only frames from 11 up are sent to the waiting state; at 10 or below the mascot keeps
        // its state.
        if (zobo->stateFrame() > 10) zobo->showWaitingState();
        zobo->stopPatienceTimer();
    }
}

void Module::resumeActivity() {
    // Makes a resume without a pause do nothing. That also covers a pause timer that fires after
    // the activity was resumed early, since the timer is not cancelled here but by the next pause.
    if (!_inputLocked || unloaded()) return;
    _inputLocked = false;
    if (_windowMenu) _windowMenu->unlockInput();
    if (auto* zobo = mascot()) zobo->startPatienceTimer();
    for (const auto& button : _gameButtons)
        button->unlockInput();
    if (auto* timer = hourglass()) timer->startTimer();
    for (const auto& drag : _draggableObjectsList)
        drag->unlockInput();
    dispatchEvent(ModuleEvent(ModuleEvent::MODULE_ACTIVITY_RESUMED));
}

// --- Menu-bar actions ---

void Module::addMenuButtonsListeners() {
    // The flag keeps a second call from adding the listeners twice, which would run each menu
    // action twice.
    if (!_windowMenu || _menuButtonsListenersAdded) return;
    for (const auto& type : menuClickTypes())
        listen(*_windowMenu, type, &Module::onMenuClick);
    _menuButtonsListenersAdded = true;
}

void Module::onMenuClick(runtime::Event& event) {
    const auto* click = event.as<WindowMenuEvent>();
    // The action is chosen by the button's name, not by the event type. An event of another class
    // gives an empty name, which matches nothing.
    const std::string name = click ? click->clickedButtonName : "";
    if (name == "HelpButton")
        openHelpWindow();
    else if (name == "VerifyButton")
        verifyAnswer();
    else if (name == "ReplayTaskButton") {
        // Goes through play(), whose started event brings pauseActivity; the end of the task
        // resumes the module again if the settings say so.
        if (_moduleTask) _moduleTask->play();
    } else if (name == "PrintButton")
        printModule();
    else if (name == "HomeButton")
        dispatchEvent(ModuleEvent(ModuleEvent::LOAD_HOME_MODULE));
    else if (name == "BackButton")
        dispatchEvent(ModuleEvent(ModuleEvent::LOAD_PREV_MODULE));
    else if (name == "AboutButton")
        dispatchEvent(ModuleEvent(ModuleEvent::LOAD_ABOUT_MODULE));
    else if (name == "ExitButton")
        dispatchEvent(ModuleEvent(ModuleEvent::LOAD_EXIT_MODULE));
}

void Module::loadModule(const InitializerClass& settingsClass) {
    ModuleEvent request(ModuleEvent::LOAD_MODULE);
    request.moduleInitializerClass = settingsClass;
    dispatchEvent(request);
}

// --- Help ---

void Module::setHelpVars(std::vector<std::string> textValues, std::vector<std::string> soundFiles) {
    _helpVars = HelpVars{std::move(textValues), std::move(soundFiles)};
}

// Pauses the activity, hides the mascot and dims the graphics; onHelpWindowHidden undoes the three
// when the window reports HIDE. The window is made at the first use and kept, so later calls only
// hand it the current exercise and help values.
void Module::openHelpWindow() {
    pauseActivity();
    if (_zoboStates) _zoboStates->hide();
    if (_graphics) VisualObjectStyle::addBackgroundWindowStyle(*_graphics);
    if (!_helpWindow) {
        auto provider =
            std::make_shared<HelpDataProvider>(_moduleInitializer->MODULE_ID, _currentExercise, _helpVars);
        auto record = VisualObjectInitializer::create();
        record->setFileToLoad(Defaults::HELP_WINDOW_FILENAME);
        record->setContainer(_moduleParent);
        record->setShowVisualObjectAfterLoad(true);
        _helpWindow = HelpWindow::create(record, std::move(provider));
        listen(*_helpWindow, VisualObjectEvents::HIDE, &Module::onHelpWindowHidden);
    } else {
        _helpWindow->showHelpWindow(_currentExercise, _helpVars);
    }
}

void Module::onHelpWindowHidden(runtime::Event&) {
    if (_zoboStates) _zoboStates->show();
    if (_graphics) VisualObjectStyle::removeBackgroundWindowStyle(*_graphics);
    resumeActivity();
}

// --- Print ---

std::shared_ptr<runtime::DisplayObjectContainer> Module::getPrintMC() {
    // The base has no clip to offer, so a module that uses the default print must supply its own
    // getPrintMC; otherwise printModule ends in this error.
    throw runtime::Error(PRINT_MC_ERROR);
}

void Module::printModule() {
    dispatchEvent(WindowMenuEvent::PRINT_BUTTON_CLICK);
    // Tested after the event, so a listener of the print click can print in its own way and set
    // this flag during the call.
    if (_moduleInitializer->PREVENT_DEFAULT_PRINT_ACTION || unloaded()) return;
    print_ = ClipPrint::create(getPrintMC());
    for (const auto& type : printTypes())
        listen(*print_, type, &Module::onPrintEvent);
    print_->startPrint();
}

void Module::onPrintEvent(runtime::Event& event) {
    const std::string type = event.type();
    // The three closing events end the listening, while the two page-fit events leave it on
    // because a closing one is still to come. Each is sent on from the module under the same type.
    if ((type == PRINT_CANCELLED || type == PRINT_ERROR || type == PRINT_FINISHED) && print_)
        for (const auto& printType : printTypes())
            unlisten(*print_, printType, &Module::onPrintEvent);
    dispatchEvent(type);
}

// --- Game buttons made while the module runs ---

ButtonPtr Module::addGameButton(const std::shared_ptr<runtime::MovieClip>& clip, bool buttonMode,
                                bool useHandCursor) {
    auto record = VisualObjectInitializer::create(clip);
    record->setName(clip->name());
    auto button = Button::create(record);
    button->setButtonMode(buttonMode);
    button->setUseHandCursor(useHandCursor);
    _gameButtons.push_back(button);
    _moduleWindow->addButton(button);
    // With triggers the button is reported ready later, from onRuntimeButtonTrigger. Without them
    // GAME_BUTTON_INITIALIZED goes out before this method returns, so listeners hear of the button
    // before the caller holds it.
    if (Defaults::BUTTON_TRIGGER_ENABLED) {
        waitingButtons_.push_back(button);
        listen(*button, ButtonEvents::TRIGGER_ADDED_TO_STAGE, &Module::onRuntimeButtonTrigger);
    } else {
        runtimeButtonReady(button);
    }
    return button;
}

void Module::addGameButtonFromLibraryOrFile(const std::shared_ptr<runtime::DisplayObjectContainer>& container,
                                            const std::string& name, bool fromLibrary) {
    auto record = VisualObjectInitializer::create();
    record->setContainer(container);
    record->setName(name);
    if (fromLibrary)
        record->setVisualObjectLibraryClass(_moduleWindow->getLibraryClass(name));
    else
        record->setFileToLoad(name);
    // The name is captured by value because a file may finish loading long after this method has
    // returned. After an unload the listener reports nothing.
    record->setVisualObjectAddedListener([this, name](runtime::Event& event) {
        auto* target = dynamic_cast<Button*>(event.target());
        if (!target || unloaded()) return;
        const auto button = std::static_pointer_cast<Button>(target->shared_from_this());
        ModuleEvent added(ModuleEvent::GAME_BUTTON_ADDED_TO_STAGE);
        added.buttonName = name;
        added.loadedVisualObject = button;
        dispatchEvent(added);
        // Ready directly after the added event when there is no trigger to wait for; otherwise
        // onRuntimeButtonTrigger says so.
        if (!Defaults::BUTTON_TRIGGER_ENABLED) runtimeButtonReady(button);
    });
    auto button = Button::create(record);
    // Listed before its graphics have arrived, so it can already be found for locking or removal
    // while it loads.
    _gameButtons.push_back(button);
    _moduleWindow->addButton(button);
    if (Defaults::BUTTON_TRIGGER_ENABLED) {
        waitingButtons_.push_back(button);
        listen(*button, ButtonEvents::TRIGGER_ADDED_TO_STAGE, &Module::onRuntimeButtonTrigger);
    }
}

void Module::onRuntimeButtonTrigger(runtime::Event& event) {
    const auto it = std::ranges::find_if(waitingButtons_, [&](const ButtonPtr& b) {
        // The target is a dispatcher pointer, so the button is converted to the same base before
        // the addresses are compared.
        return static_cast<runtime::EventDispatcher*>(b.get()) == event.target();
    });
    if (it == waitingButtons_.end()) return;
    // Copied before the erase, which destroys the list's own pointer that the iterator refers to.
    const ButtonPtr button = *it;
    waitingButtons_.erase(it);
    unlisten(*button, ButtonEvents::TRIGGER_ADDED_TO_STAGE, &Module::onRuntimeButtonTrigger);
    runtimeButtonReady(button);
}

void Module::runtimeButtonReady(const ButtonPtr& button) {
    // A button added during a pause was not there when pauseActivity locked the others;
    // resumeActivity unlocks it with them.
    if (_inputLocked) button->lockInput();
    ModuleEvent ready(ModuleEvent::GAME_BUTTON_INITIALIZED);
    ready.buttonName = button->name();
    ready.loadedVisualObject = button;
    dispatchEvent(ready);
}

// Removes the first button of that name and returns false when there is none; of two with the same
// name the second stays.
bool Module::removeGameButton(const std::string& buttonName) {
    const auto it =
        std::ranges::find_if(_gameButtons, [&](const ButtonPtr& b) { return b->name() == buttonName; });
    if (it == _gameButtons.end()) return false;
    // This copy keeps the button alive until it has left the window, been unloaded and been taken
    // from both lists.
    const ButtonPtr button = *it;
    _moduleWindow->removeButton(button);
    button->unload();
    _gameButtons.erase(it);
    std::erase(waitingButtons_, button);
    return true;
}

ButtonPtr Module::firstGameButton(const std::string& name) const {
    const auto it = std::ranges::find_if(_gameButtons, [&](const ButtonPtr& b) { return b->name() == name; });
    return it == _gameButtons.end() ? nullptr : *it;
}

// Asks the window's list, whereas firstGameButton searches the module's own. Null while there is
// no window.
ButtonPtr Module::getButtonByName(const std::string& name) const {
    return _moduleWindow ? _moduleWindow->getButtonByName(name) : nullptr;
}

// --- Drags ---

void Module::addDraggableObject(const std::shared_ptr<DraggableObjectInitializer>& settings) {
    // Written into the settings object itself, so the default container stays there after the
    // call.
    if (!settings->draggableObjectContainer) settings->draggableObjectContainer = _graphics;
    if (settings->duplicateDraggableObject()) {
        std::string className = settings->draggableObjectLibraryClassName();
        // Without a class name the copies are of the dragged clip's own library class.
        if (className.empty())
            if (const auto clip = settings->draggableObject()) className = clip->className();
        // Copies are made from a class in the window's library, so the name has to be known before
        // the drag is created.
        settings->draggableObjectClass = _moduleWindow->getLibraryClass(className);
    }
    auto drag = DraggableObject::create(*settings);
    _draggableObjectsList.push_back(drag);
    for (const auto& type : dragTypes())
        listen(*drag, type, &Module::onDragEvent);
}

void Module::onDragEvent(runtime::Event& event) {
    using E = DraggableObjectEvent;
    const std::string type = event.type();
    if (_windowMenu) {
        // The menu bar is locked from the start of a drag until either kind of drop. The two busy
        // events are only passed on.
        if (type == E::OBJECT_DRAG_STARTED) _windowMenu->lockInput();
        if (type == E::OBJECT_DROPPED || type == E::OBJECT_DROPPED_OUTSIDE) _windowMenu->unlockInput();
    }
    // The module sends an event of its own with the three clips copied; they stay at their
    // defaults if the incoming event is of another class.
    E relayed(type);
    if (const auto* from = event.as<E>()) {
        relayed.dragObject = from->dragObject;
        relayed.dropObject = from->dropObject;
        relayed.dragObjectDuplicate = from->dragObjectDuplicate;
    }
    dispatchEvent(relayed);
}

std::shared_ptr<DraggableObject> Module::getDraggableObject(const std::string& clipName) const {
    const auto it =
        std::ranges::find_if(_draggableObjectsList, [&](const auto& d) { return d->name() == clipName; });
    return it == _draggableObjectsList.end() ? nullptr : *it;
}

void Module::removeDraggableObject(const std::string& clipName) {
    const auto it =
        std::ranges::find_if(_draggableObjectsList, [&](const auto& d) { return d->name() == clipName; });
    if (it == _draggableObjectsList.end()) return;
    const auto drag = *it;
    // The listeners go before dispose, so nothing the drag sends while it is being disposed is
    // relayed.
    for (const auto& type : dragTypes())
        unlisten(*drag, type, &Module::onDragEvent);
    drag->dispose();
    _draggableObjectsList.erase(it);
}

// Applies to every drag of that name, unlike removeDraggableObject, which takes the first only. An
// unknown name changes nothing.
void Module::addDropObject(const std::string& clipName, const runtime::DisplayObjectPtr& dropClip) {
    for (const auto& drag : _draggableObjectsList)
        if (drag->name() == clipName) drag->addDropListElement(dropClip);
}

void Module::removeDropObject(const std::string& clipName, const runtime::DisplayObject& dropClip) {
    for (const auto& drag : _draggableObjectsList)
        if (drag->name() == clipName) drag->removeDropListElement(dropClip);
}

void Module::removeAllDraggableObjects() {
    for (const auto& drag : _draggableObjectsList) {
        for (const auto& type : dragTypes())
            unlisten(*drag, type, &Module::onDragEvent);
        drag->dispose();
    }
    _draggableObjectsList.clear();
}

// --- Verification targets and sounds ---

void Module::onTargetClipsChanged(runtime::Event&) {
    // The clips were found for the old settings, so they are dropped when the settings change.
    _verificationTargetClips.reset();
}

// Names in the settings win over clips set directly, and are looked up again at each call because
// the graphics may have changed. A name that is not found leaves a null at its place, so {a, b, c}
// without b gives clip, null, clip. The result is empty when neither names nor clips were set.
std::optional<std::vector<std::shared_ptr<runtime::MovieClip>>> Module::verificationTargetClips() {
    if (const auto& names = _moduleInitializer->VERIFICATION_SEQUENCE.targetClips()) {
        std::vector<std::shared_ptr<runtime::MovieClip>> clips;
        for (const auto& name : *names)
            clips.push_back(_graphics ? childClip(*_graphics, name) : nullptr);
        _verificationTargetClips = clips;
    }
    return _verificationTargetClips;
}

void Module::setVerificationTargetClips(
    std::optional<std::vector<std::shared_ptr<runtime::MovieClip>>> clips) {
    // Must come first: changing the settings can run onTargetClipsChanged, which would wipe clips
    // stored before it. The names also have to go, or verificationTargetClips would keep
    // preferring them.
    _moduleInitializer->VERIFICATION_SEQUENCE.setTargetClips(std::nullopt);
    _verificationTargetClips = std::move(clips);
}

void Module::setCustomModuleSounds(const std::string& constantName, const SoundValue& value) {
    // The constant in DefaultSounds supplies both checks: the name must exist there and the new
    // value must be of the same kind, so code that reads the sound finds the form it expects.
    const SoundValue* current = DefaultSounds::byName(constantName);
    if (!current) throw runtime::Error(SOUND_NAME_ERROR);
    if (current->kind() != value.kind())
        throw runtime::Error(
            "Module.setCustomModuleSounds() error - param_value has a different type than the "
            "DefaultSounds." +
            constantName + " constant. Types must be identical.");
    moduleSounds()->setSoundsNames(constantName, value);
}

// --- Gamepad ---

void Module::_addGamepadInput(const GamepadInputInitializer& gamepadSettings) {
    if (!Defaults::USE_GAMEPAD_INPUT) {
        runtime::debugLog(
            "Module._addGamepadInput() error: Defaults.USE_GAMEPAD_INPUT == false - nu se poate "
            "adauga input de gamePad daca proprietatea are valoarea false");
        return;
    }
    const auto& names = gamepadSettings.moduleButtonsName();
    const auto& codes = gamepadSettings.gamepadButtonsCodes();
    // Names and codes are paired by position, and extra entries in the longer list are ignored.
    for (std::size_t i = 0; i < names.size() && i < codes.size(); ++i) {
        const std::string& name = names[i];
        const int code = codes[i];
        const auto button = getButtonByName(name);
        // An unknown name throws in the middle of the loop; the pairs before it stay bound.
        if (!button)
            throw runtime::Error("Module._addGamepadInput() error: Numele " + name +
                                 " nu a fost gasit in lista de butoane din modulul curent.");
        button->addGamepadInput(code);
    }
}

void Module::_removeGamepadInput() {
    if (!Defaults::USE_GAMEPAD_INPUT) return;
    for (const auto& button : _gameButtons)
        button->removeGamepadInput();
}

// Null both when there is no companion and when it lacks this interface, so callers need just one
// test. hourglass() works in the same way.
IZoboStates* Module::mascot() const {
    return dynamic_cast<IZoboStates*>(_zoboStates.get());
}

IHourglass* Module::hourglass() const {
    return dynamic_cast<IHourglass*>(_timeSystem.get());
}

// --- Unload ---

void Module::_unload() {
    // Stops a repeated call. beginUnload below tests again, because a listener of the UNLOAD event
    // may itself have unloaded the module.
    if (unloaded()) return;
    // The module's own listeners still hear that it goes.
    dispatchEvent(ModuleEvent(ModuleEvent::UNLOAD));
    if (_graphics) Utils::stopClipInDepth(*_graphics);
    // Ends what the module started: the pause timer and every other call, and every listener it put on
    // its settings, task, menu bar, buttons, drags, print and help window.
    if (!beginUnload(this)) return;
    // The waiting call has already ended with the scope, so only its id is left to clear.
    _pauseTimer = 0;
    // Takes off the listeners others put on the module; the scope only knew those the module
    // added.
    removeAllEventListeners();
    _menuButtonsListenersAdded = false;
    // Done while the graphics still exist, since the drags work on clips inside them.
    removeAllDraggableObjects();
    if (print_) print_.reset();
    // The task holds a plain pointer to the mascot, so it ends before the companions do.
    if (_moduleTask) _moduleTask->unload();
    for (auto* companion : {&_zoboStates, &_livesSystem, &_timeSystem})
        if (*companion) (*companion)->unload();
    if (_rewardsSystem) _rewardsSystem->unload();
    if (_helpWindow) _helpWindow->unload();
    _removeGamepadInput();
    waitingButtons_.clear();
    if (_moduleWindow) {
        // Fetched before the window unloads, after which the window may no longer give it.
        const auto outer = _moduleWindow->outerClip();
        _moduleWindow->unload();
        // An adopted empty clip is the module's own; it leaves the container with the window.
        if (outer && outer->parent() && _moduleInitializer->GAME_GRAPHICS_FILENAME.empty())
            outer->parent()->removeChild(*outer);
    }
    // Drops this module's custom sounds, so the next user of the shared set starts from an empty
    // one.
    if (moduleSounds()) moduleSounds() = std::make_shared<ModuleSounds>();
    if (_moduleSequence) _moduleSequence->unload();
    dispatchEvent(ModuleEvent(ModuleEvent::UNLOADED));
}

} // namespace zobolegs
