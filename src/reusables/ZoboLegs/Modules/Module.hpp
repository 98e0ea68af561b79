#pragma once

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/DataProviders/HelpData/HelpData.hpp"
#include "reusables/ZoboLegs/Defaults/ModuleSounds.hpp"
#include "reusables/ZoboLegs/DraggableObjects/DraggableObject.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/Modules/ExerciseFlowState.hpp"
#include "reusables/ZoboLegs/Modules/IModule.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/time/Scheduler.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

class ClipPrint;
class GamepadInputInitializer;
class HelpWindow;
class ModuleSequence;
class ModuleTask;
class Animation;
class AudioObject;
class WindowMenu;

// The base of every module's logic class. Built by the loader with the module's settings and the menu
// bar, it runs the start-up on its own: the graphics into a window in the loader, the companions one
// after the other, the settings' game buttons (each waiting for its hover trigger), then the UI
// completion (menu-bar actions, drags, pause) and the spoken task. The subclass follows through the
// ModuleEvent types the module sends on itself.
//
// Parts of the start-up that are ready at once (no graphics file, an adopted mascot, a companion without
// graphics) run inside the constructor, so a subclass listening after the base constructor misses what
// already happened: with nothing to wait for it hears no MODULE_UI_LOADED, only the loader's plain
// MODULE_GRAPHICS_ADDED_TO_STAGE.
//
// Everything the module starts or listens to on other objects (menu bar, task, companions, buttons,
// drags, help window, timers) is recorded in its owner scope and ended by _unload; after it nothing
// fires into the module.
class Module : public IModule {
public:
    static inline const std::string PRINT_FINISHED = "printFinished";
    static inline const std::string PRINT_CANCELLED = "printCancelled";
    static inline const std::string PRINT_ERROR = "printError";
    static inline const std::string PREPARE_FOR_PAGE_FIT = "prepareForPageFit";
    static inline const std::string PAGE_FIT_DONE = "pageFitDone";
    static inline const std::string PRINT_MC_ERROR =
        "Function must be overriden and should return the MC to be printed";
    static inline const std::string SOUND_NAME_ERROR =
        "Module.setCustomModuleSounds() error - param_constantName not found in DefaultSounds class. Check "
        "the "
        "spelling.";

    // The sound names of the module being built or run; made anew by every module constructor.
    static std::shared_ptr<ModuleSounds>& moduleSounds();
    // The file of a one-sound entry of that table (of DefaultSounds before any module); "" for none.
    static std::string moduleSound(const std::string& entryName);

    Module(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu);
    ~Module() override;

    bool allAnswersAreCorrect() const override { return _allAnswersAreCorrect; }
    void setReplayOptionMode(bool replayGame) override { _replayOptionMode = replayGame; }
    bool replayOptionMode() const { return _replayOptionMode; }

    // --- Game buttons and drags ---
    std::shared_ptr<DraggableObject> getDraggableObject(const std::string& clipName) const;
    void removeDraggableObject(const std::string& clipName);
    void addDropObject(const std::string& clipName, const runtime::DisplayObjectPtr& dropClip);
    void removeDropObject(const std::string& clipName, const runtime::DisplayObject& dropClip);
    template <class Owner, class Method>
    void addGameButtonEventListener(const std::string& type, Owner* owner, Method method,
                                    const std::string& buttonName) {
        if (const auto button = firstGameButton(buttonName)) scope().listen(*button, type, owner, method);
    }
    template <class Owner, class Method>
    void removeGameButtonEventListener(const std::string& type, Owner* owner, Method method,
                                       const std::string& buttonName) {
        if (const auto button = firstGameButton(buttonName)) scope().unlisten(*button, type, owner, method);
    }

    // Verification targets as clips; target names in the settings take precedence.
    std::optional<std::vector<std::shared_ptr<runtime::MovieClip>>> verificationTargetClips();
    void setVerificationTargetClips(std::optional<std::vector<std::shared_ptr<runtime::MovieClip>>> clips);

    // Replaces a DefaultSounds entry for this module; the value must be of the entry's kind.
    void setCustomModuleSounds(const std::string& constantName, const SoundValue& value);

    bool paused() const { return _inputLocked; }
    const std::shared_ptr<ModuleInitializer>& moduleInitializer() const { return _moduleInitializer; }
    const std::shared_ptr<Window>& moduleWindow() const { return _moduleWindow; }
    const std::shared_ptr<runtime::MovieClip>& graphics() const { return _graphics; }
    const std::shared_ptr<ModuleTask>& moduleTask() const { return _moduleTask; }
    const std::vector<ButtonPtr>& gameButtons() const { return _gameButtons; }
    const std::shared_ptr<HelpWindow>& helpWindow() const { return _helpWindow; }
    int currentExercise() const { return _currentExercise; }

    // The mascot's end options, with the next-level choice when `showNextButton` holds (on the last
    // level of a game in the exit mode instead when that is on).
    void showZoboOptions(bool showNextButton);

protected:
    // Makes the spoken task from these sounds when there is none yet.
    void createModuleTask(const std::vector<std::string>& soundNames);
    void addDraggableObject(const std::shared_ptr<DraggableObjectInitializer>& settings);
    // A game button of a clip; ready (GAME_BUTTON_INITIALIZED) once its hover trigger is on the stage.
    ButtonPtr addGameButton(const std::shared_ptr<runtime::MovieClip>& clip, bool buttonMode = true,
                            bool useHandCursor = true);
    void addGameButtonFromLibraryOrFile(const std::shared_ptr<runtime::DisplayObjectContainer>& container,
                                        const std::string& name, bool fromLibrary = true);
    bool removeGameButton(const std::string& buttonName);
    ButtonPtr getButtonByName(const std::string& name) const;

    void resumeActivity();
    // `pauseDuration` in ms, 0 until resumeActivity; `dragMode` has no effect.
    void pauseActivity(bool dragMode = false, int pauseDuration = 0);
    virtual std::shared_ptr<runtime::DisplayObjectContainer> getPrintMC();
    void setHelpVars(std::vector<std::string> textValues, std::vector<std::string> soundFiles);
    virtual void openHelpWindow();
    // The verify button: starts the verification sequence.
    virtual void verifyAnswer();

    // --- The answer flow (a game judges, the base speaks and moves on) ---
    // Whether the input can be judged now; asked at every start of a verification and at a time-out.
    virtual bool inputIsValid() { return true; }
    // Whether verification target `index` is right; a module with targets must answer it.
    virtual bool answerIsCorrect(int index);
    // Unset sounds: the next praise of the rotation; unset retry sound: the module's try-again sound.
    void rightAnswer(std::optional<std::vector<std::string>> soundsNamesList = std::nullopt,
                     bool exerciseIsComplete = true, bool playRetrySound = false,
                     std::optional<std::string> retrySoundFilename = std::nullopt);
    void wrongAnswer(std::optional<std::vector<std::string>> soundsNamesList = std::nullopt,
                     bool looseLife = true, bool playRetrySound = true,
                     std::optional<std::string> retrySoundFilename = std::nullopt);
    // The game shows the right answer and then calls answerShown.
    virtual void showAnswer();
    // The answer is on screen: after the display time the flow decides how the game goes on.
    void answerShown();
    // A right answer completed the exercise: the next exercise, or the end of the game.
    virtual void exerciseCompleted();
    void clearVerificationStates();
    void loadModule(const InitializerClass& settingsClass);
    // Releases everything the module made, in its fixed order; overrides call the base.
    virtual void _unload();
    void _addGamepadInput(const GamepadInputInitializer& gamepadSettings);
    void _removeGamepadInput();

    // Cancels a call made with callLater and forgets its id.
    void cancelCall(runtime::TaskId& id);

    std::shared_ptr<ModuleInitializer> _moduleInitializer;
    std::shared_ptr<Window> _moduleWindow;
    std::shared_ptr<runtime::MovieClip> _graphics;
    std::shared_ptr<WindowMenu> _windowMenu;
    std::shared_ptr<ModuleTask> _moduleTask;
    std::shared_ptr<FloatingTool> _zoboStates;
    std::shared_ptr<FloatingTool> _livesSystem;
    std::shared_ptr<FloatingTool> _timeSystem;
    std::shared_ptr<FloatingTool> _rewardsSystem;
    std::shared_ptr<HelpWindow> _helpWindow;
    std::vector<std::shared_ptr<DraggableObject>> _draggableObjectsList;
    int _currentExercise = 0;
    bool _allAnswersAreCorrect = true;

private:
    void initWindow(runtime::Event& event);
    void loadNextFloatingTool();
    void floatingToolBuilt(FloatingToolKind kind, const std::shared_ptr<FloatingTool>& tool);
    std::shared_ptr<FloatingTool>& companionSlot(FloatingToolKind kind);
    void addGameButtons();
    void gameButtonTriggerLoaded(runtime::Event& event);
    void UILoaded();
    void initModuleTask();
    void hookTask();
    void onTaskStarted(runtime::Event&);
    void onTaskSoundComplete(runtime::Event&);
    void onTaskComplete(runtime::Event&);
    void onTaskInterrupted(runtime::Event&);
    void onTargetClipsChanged(runtime::Event&);
    void addMenuButtonsListeners();
    void onMenuClick(runtime::Event& event);
    void onHelpWindowHidden(runtime::Event&);
    void printModule();
    void onPrintEvent(runtime::Event& event);
    void onDragEvent(runtime::Event& event);
    void runtimeButtonReady(const ButtonPtr& button);
    void onRuntimeButtonTrigger(runtime::Event& event);
    void cancelPauseTimer();
    ButtonPtr firstGameButton(const std::string& name) const;
    IZoboStates* mascot() const;
    IHourglass* hourglass() const;
    void removeAllDraggableObjects();

    // The answer flow, in the order it runs.
    std::shared_ptr<AudioObject> playFlowSound(std::vector<std::string> names, std::function<void()> then);
    std::vector<std::string> moduleSoundList(const std::string& entryName) const;
    ILives* livesCompanion() const;
    bool timeHasExpired() const;
    bool hasNextLevel() const;
    bool exercisesRemain(bool afterThisEnding) const;
    bool allLivesLost() const;
    void startVerificationSequence();
    void judgeNextTarget();
    void rightAnswerNotificationFinished();
    void continueAfterRightAnswer();
    void wrongAnswerNotificationFinished();
    void livesStatusNotificationFinished();
    void wrongAnswerSequenceFinished();
    void startSoundBeforeAnswer();
    void stopTalkingAndShowAnswer();
    void answerDisplayTimeFinished();
    void timeExpired(runtime::Event&);
    void timeExpiredNotificationFinished();
    void nextExercise();
    void continueZoboOptions(bool showNextButton);
    void continueRightAnswerSequence();
    bool gameCompleteAnimationIsDeserved(const std::string& mode) const;
    void showGameCompleteAnimation();
    void gameCompleteAnimationAdded();
    void gameCompleteAnimationFinished(runtime::Event&);
    void zoboBackgroundAdded(runtime::Event&);
    bool rewardZoboAnimationIsDeserved(const std::string& mode) const;
    int rewardAnimationFrame() const;
    std::vector<std::string> rewardSounds(const std::string& mode);
    void showZoboRewardAnimation();
    void bonusAnimationFinished();
    void rewardContinued(runtime::Event&);
    void freeze_graphics();
    void addZoboOptionsListeners();
    void removeZoboOptionsListeners();
    void replayLevelOrModule(runtime::Event&);
    void loadHomeModule(runtime::Event&);
    void loadNextLevel(runtime::Event&);
    void zoboAskedToExit(runtime::Event&);

    std::shared_ptr<runtime::DisplayObjectContainer> _moduleParent;
    bool _inputLocked = false;
    bool _menuButtonsListenersAdded = false;
    std::size_t lastLoadedFloatingToolIndex = 0;
    std::size_t _gameButtonsTriggersLoadedCount = 0;
    std::vector<ButtonPtr> _gameButtons;
    std::vector<FloatingToolKind> _floatingToolsList;
    std::optional<std::vector<std::shared_ptr<runtime::MovieClip>>> _verificationTargetClips;
    std::optional<HelpVars> _helpVars;
    runtime::TaskId _pauseTimer = 0;

    bool _replayOptionMode = false;
    ExerciseFlowState flow_;
    std::shared_ptr<Animation> _gameCompleteAnimation;
    std::shared_ptr<ModuleSequence> _moduleSequence;
    std::shared_ptr<ClipPrint> print_;
    // Buttons made at run time that still wait for their hover trigger.
    std::vector<ButtonPtr> waitingButtons_;
};

} // namespace zobolegs
