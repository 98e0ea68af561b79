// The close of an exercise in the module base: the next exercise of the module's list, or the end of
// the game (recorded as completed on a last level), the frozen screen and the mascot's end options,
// whose choices become requests to the loader.
#include "reusables/ZoboLegs/Animation/Animation.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/AccessMode.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/FloatingTools/ZoboStates.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequence.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/NativeApp.hpp"

namespace zobolegs {

void Module::exerciseCompleted() {
    // While exercises remain the game is not over, so nothing is recorded and no animation is
    // considered.
    if (exercisesRemain(Defaults::START_NEXT_EXERCISE_AFTER_RIGHT_ANSWER)) {
        nextExercise();
        return;
    }
    // Only the last level of a game completes it.
    if (!hasNextLevel()) {
        const auto& id = _moduleInitializer->MODULE_ID;
        // Recorded before the checks below, because the access modes for a completed game or
        // domain read this record; later, this very completion would not count.
        RewardsSystem::setGameCompleted(id.indexDomeniu(), id.indexJoc());
    }
    pauseActivity();
    if (_moduleInitializer->SHOW_GAME_COMPLETE_ANIMATION &&
        gameCompleteAnimationIsDeserved(Defaults::GAME_COMPLETE_ANIMATION_ACCESS_MODE)) {
        showGameCompleteAnimation();
        return;
    }
    continueRightAnswerSequence();
}

// --- The game-complete animation ---

bool Module::gameCompleteAnimationIsDeserved(const std::string& mode) const {
    // Any level can pass in STRAIGHT mode, since the last level is not asked for here. The other
    // modes look at the stored completion, and an unknown mode refuses.
    const auto& id = _moduleInitializer->MODULE_ID;
    if (mode == AccessMode::STRAIGHT) return true;
    if (mode == AccessMode::AFTER_DOMAIN_COMPLETION)
        return RewardsSystem::getDomainCompleted(id.indexDomeniu());
    if (mode == AccessMode::AFTER_GAME_COMPLETION)
        return RewardsSystem::getGameCompleted(id.indexDomeniu(), id.indexJoc());
    return false;
}

void Module::showGameCompleteAnimation() {
    auto record = VisualObjectInitializer::create();
    record->setFileToLoad(Defaults::GAME_COMPLETE_ANIMATION_FILENAME);
    record->setContainer(_graphics);
    record->setShowVisualObjectAfterLoad(true);
    // The record is filled in full before Animation::create() receives it. The flow waits for this
    // listener, which begins the playback.
    record->setVisualObjectAddedListener([this](runtime::Event&) { gameCompleteAnimationAdded(); });
    _gameCompleteAnimation = Animation::create(record, moduleSound("GAME_COMPLETE_ANIMATION_SOUND"));
    // It goes with the module.
    scope().hold(_gameCompleteAnimation, [raw = _gameCompleteAnimation.get()] { raw->unload(); });
}

void Module::gameCompleteAnimationAdded() {
    if (unloaded() || !_gameCompleteAnimation) return;
    // Its end can be listened for once its clip is there.
    listen(*_gameCompleteAnimation, Animation::ANIMATION_FINISHED, &Module::gameCompleteAnimationFinished);
    // Frozen once the animation has been added rather than when it is requested, so the game's
    // picture stays up while the file loads.
    freeze_graphics();
    const auto content = _gameCompleteAnimation->content();
    // The reward frame number goes to the animation as well, so the same setting steers this
    // animation and the mascot's reward.
    _gameCompleteAnimation->playAnimation("animation", rewardAnimationFrame(),
                                          content ? runtime::childClip(*content, "animation") : nullptr);
}

void Module::gameCompleteAnimationFinished(runtime::Event&) {
    if (auto* zobo = mascot()) zobo->sendZoboToFront();
    continueRightAnswerSequence();
}

void Module::zoboBackgroundAdded(runtime::Event&) {
    if (!_gameCompleteAnimation || !_graphics) return;
    // Above the backdrop, but under the mascot, whose options must stay within reach.
    if (const auto holder = _gameCompleteAnimation->outerClip();
        holder && holder->parent() == _graphics.get())
        _graphics->raiseToTop(*holder);
    // Raised after the animation, because the last clip raised ends on top.
    if (auto* zobo = mascot()) zobo->sendZoboToFront();
}

void Module::continueRightAnswerSequence() {
    if (unloaded()) return;
    // The mascot is tested here because showZoboRewardAnimation() uses it without a test of its
    // own.
    if (_moduleInitializer->SHOW_GAME_COMPLETE_ZOBO_REWARD_ANIMATION && mascot() &&
        rewardZoboAnimationIsDeserved(Defaults::REWARD_ANIMATION_ACCESS_MODE)) {
        showZoboRewardAnimation();
        return;
    }
    bonusAnimationFinished();
}

// The paths of a completed game meet here: no reward, a reward whose sounds have ended, or a
// reward the player clicked away. The menu bar gets its finishing states and its input back before
// the options open.
void Module::bonusAnimationFinished() {
    if (unloaded()) return;
    if (_windowMenu) {
        _windowMenu->setFinishButtonsStates();
        _windowMenu->unlockInput();
    }
    showZoboOptions(hasNextLevel());
}

// --- The mascot's reward ---

bool Module::rewardZoboAnimationIsDeserved(const std::string& mode) const {
    // Only the last level of a game that is not a bonus game earns it.
    const std::string& type = _moduleInitializer->MODULE_TYPE;
    // Checked ahead of the mode, so even STRAIGHT gives no reward in a bonus game or before the
    // last level.
    if (type == ModuleTypes::BONUS_GAME || hasNextLevel()) return false;
    const auto& id = _moduleInitializer->MODULE_ID;
    if (mode == AccessMode::STRAIGHT) return true;
    // The awarded mark, set by rewardSounds(), makes the reward a single event: a domain completed
    // and already awarded is refused. STRAIGHT has no such check, so it rewards again.
    if (mode == AccessMode::AFTER_DOMAIN_COMPLETION)
        return RewardsSystem::getDomainCompleted(id.indexDomeniu()) &&
               !RewardsSystem::getDomainAwarded(id.indexDomeniu());
    if (mode == AccessMode::AFTER_GAME_COMPLETION)
        return RewardsSystem::getGameCompleted(id.indexDomeniu(), id.indexJoc()) &&
               !RewardsSystem::getGameAwarded(id.indexDomeniu(), id.indexJoc());
    return false;
}

int Module::rewardAnimationFrame() const {
    const int frame = _moduleInitializer->REWARD_ANIMATION_MC_FRAME;
    // 0 means no frame was set, and the domain's index stands in for it.
    return frame != 0 ? frame : _moduleInitializer->MODULE_ID.indexDomeniu();
}

// Besides building the list, this marks the domain or game as awarded in the matching mode. It
// must therefore run after rewardZoboAnimationIsDeserved(), which would refuse from then on.
std::vector<std::string> Module::rewardSounds(const std::string& mode) {
    const auto prefixes = moduleSoundList("RIGHT_ANSWER_BONUS_PREFIX_SOUNDS_LIST");
    const auto rewards = moduleSoundList("RIGHT_ANSWER_BONUS_SOUNDS_LIST");
    // Needs a list with at least one entry; its callers check for that.
    const auto pick = [](const std::vector<std::string>& list) {
        return list[static_cast<std::size_t>(
            AnswerSoundRotation::randomIndex(static_cast<int>(list.size())))];
    };
    const int frame = rewardAnimationFrame();
    // Frames count from 1 and the list from 0, so frame 3 takes rewards[2]. A frame beyond the
    // list adds no reward sound, though a prefix may still play.
    const bool frameListed = frame >= 1 && frame <= static_cast<int>(rewards.size());
    // An empty entry carries only the common folder in front.
    const std::string bareFolder =
        Defaults::COMMON_SOUNDS_FOLDER_NAME + Defaults::OS_DEPENDENT_PATH_SEPARATOR;
    std::vector<std::string> sounds;
    const auto& id = _moduleInitializer->MODULE_ID;
    if (mode == AccessMode::STRAIGHT) {
        // This mode draws a reward at random, whatever the frame, and records no award.
        if (!rewards.empty()) sounds.push_back(pick(rewards));
    } else if (mode == AccessMode::AFTER_DOMAIN_COMPLETION) {
        if (!prefixes.empty()) sounds.push_back(pick(prefixes));
        if (frameListed) sounds.push_back(rewards[static_cast<std::size_t>(frame - 1)]);
        RewardsSystem::setDomainAwarded(id.indexDomeniu());
    } else if (mode == AccessMode::AFTER_GAME_COMPLETION) {
        if (!prefixes.empty()) sounds.push_back(pick(prefixes));
        // Entries without a file name of their own are left out, so a game with no reward sound
        // gets the prefix alone.
        if (frameListed && rewards[static_cast<std::size_t>(frame - 1)] != bareFolder &&
            !rewards[static_cast<std::size_t>(frame - 1)].empty())
            sounds.push_back(rewards[static_cast<std::size_t>(frame - 1)]);
        RewardsSystem::setGameAwarded(id.indexDomeniu(), id.indexJoc());
    }
    return sounds;
}

void Module::rewardContinued(runtime::Event&) {
    // Taken off first, so a second click cannot run the closing steps again.
    unlisten(*_zoboStates, ZoboStates::CONTINUE_SEQUENCE, &Module::rewardContinued);
    bonusAnimationFinished();
}

void Module::showZoboRewardAnimation() {
    freeze_graphics();
    const auto& id = _moduleInitializer->MODULE_ID;
    // Credits one reward to the domain, separately from the awarded mark that rewardSounds() sets.
    if (Defaults::ENABLE_REWARDS_SYSTEM) RewardsSystem::domainRewardEarned(id.indexDomeniu(), 1);
    auto* zobo = mascot();
    zobo->showBonusAnimation(rewardAnimationFrame());
    const auto sounds = rewardSounds(Defaults::REWARD_ANIMATION_ACCESS_MODE);
    if (Defaults::WAIT_FOR_CLICK_AFTER_ZOBO_REWARD) {
        // The end of the sounds starts nothing here; the flow waits for the mascot's
        // CONTINUE_SEQUENCE.
        playFlowSound(sounds, {});
        listen(*_zoboStates, ZoboStates::CONTINUE_SEQUENCE, &Module::rewardContinued);
    } else {
        playFlowSound(sounds, [this] { bonusAnimationFinished(); });
    }
}

void Module::nextExercise() {
    if (unloaded()) return;
    _helpVars.reset();
    clearVerificationStates();
    dispatchEvent(ModuleEvent(ModuleEvent::NEXT_EXERCISE_SOUND_STARTED));
    // A listener of the event above may have unloaded the module, in which case the sound must not
    // start.
    if (unloaded()) return;
    playFlowSound({moduleSound("NEXT_EXERCISE_FILENAME")}, [this] {
        dispatchEvent(ModuleEvent(ModuleEvent::NEXT_EXERCISE));
        if (unloaded()) return;
        // Moves on only after the sound, so until then _currentExercise still names the exercise
        // just closed.
        ++_currentExercise;
        auto& exercises = _moduleInitializer->exercises();
        // The number has just been raised, hence the 2: going from 1 to 2 reads entry 0. A
        // negative result turns into a huge unsigned value, so the check below catches it too.
        const auto index = static_cast<std::size_t>(_currentExercise - 2);
        if (index >= exercises.size()) return;
        const ExerciseInitializer& exercise = exercises[index];
        // Time that ran out is reset even if the exercise does not ask for it; otherwise the new
        // exercise would begin with none left.
        if (auto* timer = hourglass();
            timer && (exercise.resetTime || flow_.lastEvaluationResult == ExerciseFlowState::TIME_EXPIRED))
            timer->resetTime();
        // With lives still at 0, the first wrong answer of the new exercise would find
        // allLivesLost() true and end it at once.
        if (auto* lives = livesCompanion(); lives && (lives->lives() == 0 || exercise.resetLives))
            lives->resetLives();
        // An existing task is kept and given the new sounds; one is created only if there is none.
        if (_moduleTask)
            _moduleTask->setTaskSoundsList(exercise.taskSoundList);
        else
            createModuleTask(exercise.taskSoundList);
    });
    if (auto* zobo = mascot()) zobo->showSpeakingState();
}

// --- End options ---

void Module::showZoboOptions(bool showNextButton) {
    if (unloaded()) return;
    if (_moduleInitializer->START_CUSTOM_MODULE_SEQUENCE && Defaults::CUSTOM_MODULE_SEQUENCE) {
        // The sequence held from before may be the same object, and its old listener would then
        // open the options a second time.
        if (_moduleSequence) _moduleSequence->removeAllListeners();
        _moduleSequence = Defaults::CUSTOM_MODULE_SEQUENCE;
        // Attached before start(), so a sequence that finishes at once is still heard.
        // showNextButton is captured by value and outlives this call.
        listen(*_moduleSequence, ModuleSequence::SEQUENCE_FINISHED,
               [this, showNextButton](runtime::Event&) { continueZoboOptions(showNextButton); });
        _moduleSequence->start(_graphics, _zoboStates, _moduleInitializer);
        return;
    }
    continueZoboOptions(showNextButton);
}

void Module::continueZoboOptions(bool showNextButton) {
    auto* zobo = mascot();
    if (unloaded() || !zobo) return;
    freeze_graphics();
    addZoboOptionsListeners();
    // addZoboOptionsListeners() sends an event, and its listeners may have unloaded the module.
    if (unloaded()) return;
    // On a last level the exit option takes the place of the next-level button, whatever
    // showNextButton says.
    if (!hasNextLevel() && Defaults::ENABLE_ZOBOSTATES_EXIT_OPTION)
        zobo->showOptions(false, _replayOptionMode, true);
    else
        zobo->showOptions(showNextButton, _replayOptionMode, false);
}

// Swaps the game's live clips for one still picture, leaving the mascot and the animation in
// place. The animation, the reward and the options all call it; the flag lets the first call do
// the work and the rest return.
void Module::freeze_graphics() {
    if (flow_.graphicsFrozen || !_graphics) return;
    flow_.graphicsFrozen = true;
    auto* stage = _graphics->stage();
    const auto holder = _zoboStates ? _zoboStates->outerClip() : nullptr;
    const auto animation = _gameCompleteAnimation ? _gameCompleteAnimation->outerClip() : nullptr;
    // Hidden while the snapshot is taken, or the still would carry a second, motionless copy of
    // them behind the live ones.
    if (_zoboStates) _zoboStates->hide();
    if (_gameCompleteAnimation) _gameCompleteAnimation->hide();
    std::shared_ptr<runtime::Bitmap> still;
    if (stage && stage->snapshotProvider()) {
        const auto& native = runtime::Runtime::current().native();
        // Without a known screen size the stage's own size is used, which makes the scale about 1.
        const int width =
            native.screenWidth() > 0 ? native.screenWidth() : static_cast<int>(stage->stageWidth());
        const int height =
            native.screenHeight() > 0 ? native.screenHeight() : static_cast<int>(stage->stageHeight());
        runtime::Matrix toDevice;
        // The snapshot is taken in device pixels and then shown at stage size: a screen 2048 wide
        // over a stage of 1024 gives a scale of 2, and setWidth() below brings the picture back to
        // 1024.
        toDevice.a = width / stage->stageWidth();
        toDevice.d = height / stage->stageHeight();
        still =
            runtime::Bitmap::create(stage->snapshot(*_graphics, toDevice, width, height, 0xFFFFFF, 1), true);
        still->setWidth(stage->stageWidth());
        still->setHeight(stage->stageHeight());
    }
    if (_zoboStates) _zoboStates->show();
    if (_gameCompleteAnimation) _gameCompleteAnimation->show();
    if (auto* zobo = mascot()) zobo->sendZoboToFront();
    // Only the mascot stays; the game's own clips leave the screen, stopped and hidden.
    for (int i = 0; i < _graphics->numChildren();) {
        auto* child = _graphics->getChildAt(i);
        if ((holder && child == holder.get()) || (animation && child == animation.get())) {
            ++i;
            continue;
        }
        // Stopped, with the clips inside it, while the child is still in the list; the pointer is
        // not used after the removal.
        if (auto* clip = dynamic_cast<runtime::MovieClip*>(child)) Utils::stopClipInDepth(*clip);
        child->setVisible(false);
        _graphics->removeChildAt(i);
    }
    if (still) {
        // The still goes to the bottom, then the animation and last the mascot are raised, which
        // leaves the mascot on top.
        _graphics->addChildAt(still, 0);
        if (animation && animation->parent() == _graphics.get()) _graphics->raiseToTop(*animation);
        if (holder && holder->parent() == _graphics.get()) _graphics->raiseToTop(*holder);
    }
}

void Module::addZoboOptionsListeners() {
    if (flow_.zoboOptionsListenersAdded || !_zoboStates) return;
    listen(*_zoboStates, ZoboStates::REPLAY_LEVEL, &Module::replayLevelOrModule);
    listen(*_zoboStates, ZoboStates::CHOOSE_ANOTHER_GAME, &Module::loadHomeModule);
    listen(*_zoboStates, ZoboStates::PLAY_NEXT_LEVEL, &Module::loadNextLevel);
    listen(*_zoboStates, ModuleEvent::LOAD_EXIT_MODULE, &Module::zoboAskedToExit);
    // Set before the event goes out, so a listener that leads back here does not attach everything
    // twice.
    flow_.zoboOptionsListenersAdded = true;
    dispatchEvent(ModuleEvent(ModuleEvent::ZOBO_OPTIONS_LISTENERS_ADDED));
}

void Module::removeZoboOptionsListeners() {
    if (!_zoboStates) return;
    unlisten(*_zoboStates, ZoboStates::REPLAY_LEVEL, &Module::replayLevelOrModule);
    unlisten(*_zoboStates, ZoboStates::CHOOSE_ANOTHER_GAME, &Module::loadHomeModule);
    unlisten(*_zoboStates, ZoboStates::PLAY_NEXT_LEVEL, &Module::loadNextLevel);
    flow_.zoboOptionsListenersAdded = false;
}

void Module::replayLevelOrModule(runtime::Event&) {
    // Detached before the request is sent, so one opening of the options yields one of these three
    // requests.
    removeZoboOptionsListeners();
    dispatchEvent(ModuleEvent(ModuleEvent::REPLAY_OPTION_PRESSED));
}

void Module::loadHomeModule(runtime::Event&) {
    removeZoboOptionsListeners();
    dispatchEvent(ModuleEvent(ModuleEvent::LOAD_HOME_MODULE));
}

void Module::loadNextLevel(runtime::Event&) {
    removeZoboOptionsListeners();
    dispatchEvent(ModuleEvent(ModuleEvent::LOAD_NEXT_MODULE));
}

void Module::zoboAskedToExit(runtime::Event&) {
    // Passes the mascot's request on as the module's own event, for those who listen to the module
    // and not to the mascot.
    dispatchEvent(ModuleEvent(ModuleEvent::LOAD_EXIT_MODULE));
}

} // namespace zobolegs
