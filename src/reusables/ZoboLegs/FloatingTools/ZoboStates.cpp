/*
 * Drives an animated character whose states are frames of one clip. Most show methods set the
 * patience timer, move the clip to a frame, stop sounds left from earlier states and may start a
 * new one. The timer runs only for the waiting state; when it expires, the bored state appears and
 * a frame watcher starts the count again once the clip is back on the waiting frame.
 */
#include "reusables/ZoboLegs/FloatingTools/ZoboStates.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Input/InputActivityDetector.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Stage.hpp"

namespace zobolegs {

ZoboStates::ZoboStates(ConstructionKey key, std::shared_ptr<FloatingToolInitializer> settings,
                       bool inputActivityDetectorEnabled)
    : FloatingTool(key, settings, "ZoboStates") {
    // settings is read again after the base class has received it, so it is passed on as a copy
    // and must not be null. Without a stage there is no detector, and the patience calls do
    // nothing.
    runtime::Stage* stage = settings->container ? settings->container->stage() : nullptr;
    if (Defaults::ENABLE_ZOBO_PATIENCE_LIMIT && inputActivityDetectorEnabled && stage) {
        detector_ = std::make_unique<InputActivityDetector>(Defaults::ZOBO_PATIENCE_TIME_LIMIT, *stage);
        listen(*detector_, InputActivityDetector::INACTIVITY_LIMIT_REACHED, &ZoboStates::showBoringState);
    }
}

ZoboStates::~ZoboStates() = default;

// Art loaded from a file sits one level down, as the first child of the root; art without a
// filename is the root itself. The result is null when that first child is not a MovieClip.
std::shared_ptr<runtime::MovieClip> ZoboStates::content() const {
    auto root = FloatingTool::content();
    const bool fromFile = !floatingToolInitializer()->filename().value_or("").empty();
    if (!fromFile || !root || root->numChildren() == 0) return root;
    return std::dynamic_pointer_cast<runtime::MovieClip>(root->childPtrAt(0));
}

void ZoboStates::graphicsLoaded(runtime::Event& event) {
    FloatingTool::graphicsLoaded(event);
    if (const auto clip = content()) listen(*clip, TIME_TO_KNOCK, &ZoboStates::onKnock);
}

// --- States ---

int ZoboStates::stateFrame() const {
    // 0 stands for no content.
    const auto clip = content();
    return clip ? clip->currentFrame() : 0;
}

// The mouth exists only on the speaking frame, at speaking, body, gura. It is handed out only with
// both the "play" and "stop" labels, so callers can jump to either.
std::shared_ptr<runtime::MovieClip> ZoboStates::speakingMouth() const {
    const auto clip = content();
    if (!clip || clip->currentFrame() != ZOBO_SPEAKING_FRAME) return nullptr;
    const auto state = runtime::childClip(*clip, "speaking");
    const auto body = state ? runtime::childClip(*state, "body") : nullptr;
    auto mouth = body ? runtime::childClip(*body, "gura") : nullptr;
    return mouth && mouth->hasLabel("play") && mouth->hasLabel("stop") ? mouth : nullptr;
}

void ZoboStates::startPatienceTimer() {
    if (detector_) detector_->start();
}

void ZoboStates::stopPatienceTimer() {
    if (detector_) detector_->stop();
}

void ZoboStates::goToState(int frame) {
    if (const auto clip = content()) clip->gotoAndStop(frame);
}

// Covers four sounds. The right-answer sound is not among them, which is why showRightAnswerState
// may start it before calling this.
void ZoboStates::silence() {
    for (const auto* sound : {&wrongAnswerSound_, &timeExpiredSound_, &boredSound_, &bonusSound_})
        if (*sound) (*sound)->stop();
}

std::shared_ptr<AudioObject> ZoboStates::stateSound(const std::string& name, double volume,
                                                    const std::string& channel) {
    // An empty name means no sound. Callers keep their previous sound object when they get null.
    if (name.empty() || unloaded()) return nullptr;
    return AudioObject::create({name}, true, channel, false, volume);
}

void ZoboStates::showSpeakingState() {
    stopPatienceTimer();
    goToState(ZOBO_SPEAKING_FRAME);
    silence();
}

void ZoboStates::showWaitingState() {
    startPatienceTimer();
    goToState(ZOBO_WAITING_FRAME);
    silence();
}

void ZoboStates::showJoyfullState() {
    stopPatienceTimer();
    goToState(ZOBO_JOYFULL_FRAME);
    silence();
}

void ZoboStates::showRightAnswerState(const std::optional<std::string>& sound) {
    stopPatienceTimer();
    if (auto started = stateSound(sound.value_or(RIGHT_ANSWER_SOUND), RIGHT_ANSWER_SOUND_VOLUME))
        rightAnswerSound_ = std::move(started);
    goToState(RIGHT_ANSWER_FRAME);
    silence();
}

void ZoboStates::showWrongAnswerState(const std::optional<std::string>& sound) {
    stopPatienceTimer();
    goToState(WRONG_ANSWER_FRAME);
    silence();
    // No value means the module's default sound, while an empty string means silence. The sound
    // starts after silence(), which would otherwise stop it when it is stored in
    // wrongAnswerSound_.
    if (auto started = stateSound(sound.value_or(Module::moduleSound("WRONG_ANSWER_ZOBO_STATE_SOUND")),
                                  AudioObject::DEFAULT_VOLUME))
        wrongAnswerSound_ = std::move(started);
}

void ZoboStates::showTimeExpiredState(const std::optional<std::string>& sound) {
    stopPatienceTimer();
    goToState(TIME_EXPIRED_FRAME);
    silence();
    if (auto started = stateSound(sound.value_or(Module::moduleSound("TIME_EXPIRED_ZOBO_STATE_SOUND")),
                                  AudioObject::DEFAULT_VOLUME))
        timeExpiredSound_ = std::move(started);
}

// Does not call silence(), so sounds that are already playing go on.
void ZoboStates::showThinkingState() {
    stopPatienceTimer();
    goToState(THINKING_FRAME);
}

// --- Patience ---

void ZoboStates::showBoringState() {
    stopPatienceTimer();
    goToState(BORING_STATE_FRAME);
    // The flag allows one watcher at a time, however often the bored state is shown. The watcher
    // stays through other states until the waiting frame comes up.
    if (!watchingBoredState_)
        if (const auto clip = content()) {
            watchingBoredState_ = true;
            listen(*clip, runtime::DisplayEvent::ENTER_FRAME, &ZoboStates::watchForWaitingFrame);
        }
    silence();
}

void ZoboStates::watchForWaitingFrame(runtime::Event&) {
    const auto clip = content();
    if (!clip || clip->currentFrame() != ZOBO_WAITING_FRAME) return;
    unlisten(*clip, runtime::DisplayEvent::ENTER_FRAME, &ZoboStates::watchForWaitingFrame);
    watchingBoredState_ = false;
    // Back to waiting, by the animation's end or by a state change: a fresh count begins.
    startPatienceTimer();
}

// The clip itself sends the knock, so the sound keeps time with the animation.
void ZoboStates::onKnock(runtime::Event&) {
    if (auto started = stateSound(Module::moduleSound("ZOBO_BORED_STATE_SOUND"), AudioObject::DEFAULT_VOLUME))
        boredSound_ = std::move(started);
}

void ZoboStates::sendZoboToFront() {
    const auto holder = outerClip();
    if (!holder) return;
    if (auto* parent = holder->parent()) parent->raiseToTop(*holder);
}

// --- Unload ---

void ZoboStates::unloading() {
    // The backdrop hangs in another container, so it must be taken out by hand. That container is
    // held weakly and may already be gone.
    if (const auto backdrop = backgroundParent_.lock())
        if (auto* clip = backdrop->getChildByName("background")) backdrop->removeChild(*clip);
    watchingBoredState_ = false;
    // Done while the clip is still there, before the base class unloads.
    goToState(ZOBO_SPEAKING_FRAME);
    for (const auto& button : optionButtons_)
        button->unload();
    optionButtons_.clear();
    if (detector_) detector_->unload();
    if (background_) background_->unload();
    for (auto* sound :
         {&bonusSound_, &wrongAnswerSound_, &timeExpiredSound_, &boredSound_, &chooseOptionSound_})
        if (*sound) (*sound)->unload();
    for (const auto& label : optionLabels_)
        label->unload();
    optionLabels_.clear();
    FloatingTool::unloading();
}

} // namespace zobolegs
