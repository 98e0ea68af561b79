/*
 * Closes a level in three steps: the child picks an emoticon, then a kind of reward, then sees
 * that reward. A picked emoticon sets off a chain of callbacks, from the flight through the
 * magic's sound to the spoken answer, whose end calls nextHandler(). Each later window takes its
 * predecessor off the screen once it has appeared itself. _choosenReward carries the picked kind
 * into the last step, where rewardNumber_ is drawn. A click on the reward ends the sequence
 * through nextHandler(), while a window that fails to load goes to giveUp(), which ends it at
 * once.
 */
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/FinalEmoticonsAndRewardChoice.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/GameStartEmoticonsChoice.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/RewardChoiceSounds.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/input/InputEvents.hpp"

#include <cmath>

namespace zobolegs {

namespace {

// Pushed in type order, so the number ChoiceWindow reports is the type itself: t = 2 gives
// bt_reward_2 with c_rec2.mp3 and comes back as 2.
std::vector<ChoiceWindow::Choice> rewardTypeChoices() {
    std::vector<ChoiceWindow::Choice> choices;
    for (int t = 1; t <= FinalEmoticonsAndRewardChoice::REWARD_TYPES; ++t)
        choices.push_back({"bt_reward_" + std::to_string(t), "c_rec" + std::to_string(t) + ".mp3"});
    return choices;
}

double nextRandom() {
    return runtime::Runtime::current().random().next();
}

std::shared_ptr<runtime::MovieClip> childOf(const std::shared_ptr<Window>& window, const std::string& name) {
    const auto content = window ? window->content() : nullptr;
    auto* found = content ? content->getChildByName(name) : nullptr;
    return found ? std::dynamic_pointer_cast<runtime::MovieClip>(found->shared()) : nullptr;
}

// A pool that still holds numbers is left alone, so draws already made stay made.
void fillIfEmpty(std::vector<int>& pool, const std::vector<int>& all) {
    if (pool.empty()) pool = all;
}

} // namespace

FinalEmoticonsAndRewardChoice::FinalEmoticonsAndRewardChoice()
    : emoticons_(
          GameStartEmoticonsChoice::emoticonChoices(), [] { return INTRO; },
          [this](int k) { emoticonChosen(k); }),
      flight_(emoticons_, [this] { magicEnded(); }),
      rewardTypes_(
          rewardTypeChoices(), [this] { return rewardChoiceOnStage(); },
          [this](int t) { rewardTypeChosen(t); }) {
    fillIfEmpty(_rewardsObjectsIndexes, REWARDS_OBJECTS_INDEXES);
    fillIfEmpty(_rewardsSoundsIndexes, REWARDS_SOUNDS_INDEXES);
    fillIfEmpty(_rewardsAnimationsIndexes, REWARDS_ANIMATIONS_INDEXES);
    emoticons_.setKeepChosenLook(true);
    emoticons_.setOnLoadError([this] { giveUp(); });
    rewardTypes_.setOnLoadError([this] { giveUp(); });
    addSequenceItem([this] { showEmoticonsWindow(); });
    addSequenceItem([this] { showRewardChoiceWindow(); });
    addSequenceItem([this] { showChoosenRewardWindow(); });
}

FinalEmoticonsAndRewardChoice::~FinalEmoticonsAndRewardChoice() {
    clearRun();
}

int FinalEmoticonsAndRewardChoice::drawReward(std::vector<int>& pool, double u) {
    if (pool.empty()) pool = REWARDS_OBJECTS_INDEXES;
    // Maps u from 0 to 1 onto an index: with 4 numbers left, u = 0.6 gives floor(2.4) = 2, the
    // third. The min() covers u = 1, which would give 4, one past the end.
    const auto i = std::min(pool.size() - 1, static_cast<std::size_t>(std::floor(u * pool.size())));
    const int n = pool[i];
    // The drawn number leaves the pool, so the next draw picks among the others.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    if (pool.empty()) pool = REWARDS_OBJECTS_INDEXES;
    return n;
}

std::string FinalEmoticonsAndRewardChoice::animationFile(int n) {
    return ANIMATIONS_FOLDER + Defaults::OS_DEPENDENT_PATH_SEPARATOR + "animation_" + std::to_string(n) +
           ".anim";
}

// Brings the object back to its state before a run, from whatever point the run had reached, hence
// the null tests. The flight is stopped on its own because its emoticon sits in the container,
// where closing the window would not remove it. Reward pools and collectedEmoticons are left as
// they are, so they carry over to the next run.
void FinalEmoticonsAndRewardChoice::clearRun() {
    flight_.stop();
    emoticons_.close();
    rewardTypes_.close();
    if (_choosenRewardWindow) _choosenRewardWindow->unload();
    _choosenRewardWindow.reset();
    listensToRewardClicks_ = false;
    for (auto* sound : {&answer_, &_choosenRewardIntroSound, &_sndBackAnim, &_sndObAnim}) {
        if (*sound) (*sound)->unload();
        sound->reset();
    }
    run_.releaseAll();
    _choosenReward = 0;
    rewardNumber_ = 0;
}

void FinalEmoticonsAndRewardChoice::showZoboOverlay() {
    if (_zoboStates) _zoboStates->show();
}

// --- Step 1: how did the level feel? ---

void FinalEmoticonsAndRewardChoice::showEmoticonsWindow() {
    runtime::debugLog("showEmoticonsWindow");
    // What a run cut short by its module's unloading left behind.
    clearRun();
    if (_zoboStates) _zoboStates->hide();
    emoticons_.open(Defaults::EMOTICONS_WINDOW_FILENAME, _container);
}

void FinalEmoticonsAndRewardChoice::emoticonChosen(int emoticon) {
    // The answer has to exist before the flight starts, since magicEnded() returns without it and
    // the sequence would then wait for an answer that never plays.
    prepareAnswer(emoticon);
    flight_.start(emoticon, _container);
}

// Counts both the emoticon picked now and the one held by GameStartEmoticonsChoice, so the same
// pick in both places counts twice. Emoticon 3 is counted at index 2.
void FinalEmoticonsAndRewardChoice::prepareAnswer(int emoticon) {
    const int start = GameStartEmoticonsChoice::choosenEmoticon;
    ++collectedEmoticons.at(static_cast<std::size_t>(emoticon - 1));
    // The earlier pick is counted when it lies within 1 to EMOTICONS; a start of 0, for instance,
    // has no slot and is passed over.
    if (start >= 1 && start <= EMOTICONS) ++collectedEmoticons.at(static_cast<std::size_t>(start - 1));
    emoCorelationSound_ = RewardChoiceSounds::emoticonAnswer(start, emoticon, nextRandom());
    // Created with false and set going by magicEnded(), so the answer is spoken after the magic's
    // sound.
    answer_ = AudioObject::create({emoCorelationSound_}, false);
    run_.listen(*answer_, AudioObjectEvents::SEQUENCE_COMPLETE, this,
                &FinalEmoticonsAndRewardChoice::answerEnded);
}

void FinalEmoticonsAndRewardChoice::magicEnded() {
    if (!answer_) return;
    answer_->play();
    emoticons_.setZoboFrame(1);
}

void FinalEmoticonsAndRewardChoice::answerEnded() {
    emoticons_.setZoboFrame(2);
    // It stays on screen under the next window until that one has appeared.
    emoticons_.disable();
    nextHandler();
}

// --- Step 2: which kind of reward? ---

void FinalEmoticonsAndRewardChoice::showRewardChoiceWindow() {
    runtime::debugLog("showRewardChoiceWindow");
    rewardTypes_.open(Defaults::REWARDS_CHOICE_WINDOW_FILENAME, _container);
}

std::string FinalEmoticonsAndRewardChoice::rewardChoiceOnStage() {
    // The new window is now on the stage, so the one kept beneath it can go.
    emoticons_.close();
    int mark = 0;
    if (_moduleInitializer && _moduleInitializer->MODULE_ID.complete()) {
        const auto& id = _moduleInitializer->MODULE_ID;
        mark = RewardsSystem::getLevelMark(id.indexDomeniu(), id.indexJoc(), id.indexNivel());
    }
    return RewardChoiceSounds::markSentence(mark, nextRandom());
}

void FinalEmoticonsAndRewardChoice::rewardTypeChosen(int type) {
    // Stored before nextHandler(), which runs the next step at once and branches on it.
    _choosenReward = type;
    rewardTypes_.disable();
    nextHandler();
}

// --- Step 3: the reward ---

void FinalEmoticonsAndRewardChoice::showChoosenRewardWindow() {
    runtime::debugLog("showChoosenRewardWindow");
    if (_choosenReward == ANIMATION_REWARD)
        showAnimationReward();
    else
        loadRewardWindow(Defaults::CHOOSEN_REWARD_WINDOW_FILENAME);
}

void FinalEmoticonsAndRewardChoice::loadRewardWindow(const std::string& file) {
    auto settings = VisualObjectInitializer::create();
    settings->setFileToLoad(file);
    settings->setContainer(_container);
    _choosenRewardWindow = Window::create(settings);
    run_.listen(*_choosenRewardWindow, OutputObjectEvents::ADDED_TO_STAGE, this,
                &FinalEmoticonsAndRewardChoice::rewardWindowOnStage);
    run_.listen(*_choosenRewardWindow, OutputObjectEvents::LOAD_ERROR, this,
                &FinalEmoticonsAndRewardChoice::giveUp);
}

void FinalEmoticonsAndRewardChoice::rewardWindowOnStage() {
    _choosenRewardWindow->setUseHandCursor(true);
    const auto root = _choosenRewardWindow->content();
    if (_choosenReward == ANIMATION_REWARD) {
        rewardTypes_.close();
        _choosenRewardIntroSound->play();
        _sndBackAnim->play();
        _sndObAnim->play();
    } else {
        showObjectOrSoundReward();
    }
    if (root) {
        run_.listen(*root, runtime::MouseEvent::CLICK, this,
                    &FinalEmoticonsAndRewardChoice::sequenceFinished);
        listensToRewardClicks_ = true;
    }
}

void FinalEmoticonsAndRewardChoice::showObjectOrSoundReward() {
    // Frame 1 shows things, frame 2 sounds; going there builds its children at once.
    if (const auto root = _choosenRewardWindow->content()) root->gotoAndStop(_choosenReward);
    rewardTypes_.close();
    const bool object = _choosenReward == OBJECT_REWARD;
    if (!object)
        if (const auto zobo = childOf(_choosenRewardWindow, "zobo")) zobo->gotoAndStop(2);
    // One number picks both picture and words: a drawn 4 for an object shows frame 4 of recompensa
    // and says c_rec_o4.mp3.
    rewardNumber_ = drawReward(object ? _rewardsObjectsIndexes : _rewardsSoundsIndexes, nextRandom());
    const std::string said = (object ? "c_rec_o" : "c_rec_l") + std::to_string(rewardNumber_) + ".mp3";
    _choosenRewardIntroSound = AudioObject::create({MAGIC, said});
    run_.listen(*_choosenRewardIntroSound, AudioObjectEvents::SEQUENCE_COMPLETE, this,
                &FinalEmoticonsAndRewardChoice::introEnded);
    if (const auto reward = childOf(_choosenRewardWindow, "recompensa")) reward->gotoAndStop(rewardNumber_);
    RewardsSystem::rewardCollected(_choosenReward, rewardNumber_);
}

void FinalEmoticonsAndRewardChoice::introEnded() {
    if (const auto zobo = childOf(_choosenRewardWindow, "zobo")) zobo->gotoAndStop(2);
}

// The sounds are made before the window is loaded because rewardWindowOnStage() plays them without
// testing for null.
void FinalEmoticonsAndRewardChoice::showAnimationReward() {
    rewardNumber_ = drawReward(_rewardsAnimationsIndexes, nextRandom());
    _choosenRewardIntroSound =
        AudioObject::create({MAGIC, "c_rec_a" + std::to_string(rewardNumber_) + ".mp3"}, false);
    RewardsSystem::rewardCollected(ANIMATION_REWARD, rewardNumber_);
    const auto& sounds = RewardChoiceSounds::animationSounds(rewardNumber_);
    // The first name is the background, started again each time it ends; the others go to a second
    // object on their own channel and are not repeated. The list must hold at least one name. From
    // {a, b, c}, a repeats while b and c play once.
    _sndBackAnim = AudioObject::create({sounds.front()}, false, BACK_CHANNEL);
    run_.listen(*_sndBackAnim, AudioObjectEvents::SEQUENCE_COMPLETE, this,
                &FinalEmoticonsAndRewardChoice::repeatBackSound);
    _sndObAnim =
        AudioObject::create(std::vector<std::string>(sounds.begin() + 1, sounds.end()), false, ONCE_CHANNEL);
    loadRewardWindow(animationFile(rewardNumber_));
}

void FinalEmoticonsAndRewardChoice::repeatBackSound() {
    if (_sndBackAnim) _sndBackAnim->play();
}

// Handles the click on the reward. The flag lets one click through; a second call of nextHandler()
// would send SEQUENCE_FINISHED again.
void FinalEmoticonsAndRewardChoice::sequenceFinished() {
    if (!listensToRewardClicks_) return;
    listensToRewardClicks_ = false;
    if (const auto root = _choosenRewardWindow ? _choosenRewardWindow->content() : nullptr)
        run_.unlisten(*root, runtime::MouseEvent::CLICK, this,
                      &FinalEmoticonsAndRewardChoice::sequenceFinished);
    if (_choosenRewardIntroSound) _choosenRewardIntroSound->stop();
    if (_sndBackAnim) {
        // Unlistened before stop(): should stopping report SEQUENCE_COMPLETE, repeatBackSound()
        // would start the sound again.
        run_.unlisten(*_sndBackAnim, AudioObjectEvents::SEQUENCE_COMPLETE, this,
                      &FinalEmoticonsAndRewardChoice::repeatBackSound);
        _sndBackAnim->stop();
    }
    if (_sndObAnim) _sndObAnim->stop();
    if (_choosenRewardWindow) _choosenRewardWindow->unload();
    _choosenRewardWindow.reset();
    showZoboOverlay();
    nextHandler();
}

// Sends SEQUENCE_FINISHED itself instead of calling nextHandler(), which after a failure in the
// first or second step would open the next window. The overlay hidden in the first step is shown
// again here, as in sequenceFinished().
void FinalEmoticonsAndRewardChoice::giveUp() {
    runtime::debugLog("FinalEmoticonsAndRewardChoice: a window could not be shown; the level ends without "
                      "the reward choice");
    clearRun();
    showZoboOverlay();
    dispatchEvent(SEQUENCE_FINISHED);
}

} // namespace zobolegs
