// The module base's answer check: the verify button (or a time-out) freezes input, the game says
// whether there is anything to judge, each target is marked right or wrong with a glow and a short
// sound, and the verdict goes on to the right- or wrong-answer sequence.
#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

namespace zobolegs {

namespace {
const std::string ANSWER_IS_CORRECT_ERROR = "Module.answerIsCorect() este o metoda abstracta care trebuie "
                                            "definita folosind override in clasa modului.";
} // namespace

void Module::verifyAnswer() {
    startVerificationSequence();
}

bool Module::answerIsCorrect(int) {
    throw runtime::Error(ANSWER_IS_CORRECT_ERROR);
}

std::shared_ptr<AudioObject> Module::playFlowSound(std::vector<std::string> names,
                                                   std::function<void()> then) {
    // An empty list has nothing to load, so it is started by hand and reports its end on a later turn.
    const bool nothing = names.empty();
    auto sound = AudioObject::create(std::move(names), !nothing, AudioObject::DEFAULT_CHANNEL, false,
                                     AudioObject::DEFAULT_VOLUME);
    AudioObject* raw = sound.get();
    // Unloading the module silences a flow sound that still plays.
    scope().holdUntil(sound, {AudioObjectEvents::SEQUENCE_COMPLETE}, [raw] { raw->unload(); });
    // A sentence the mascot speaks moves his mouth; which state he stands in is known only once it starts.
    listen(*sound, AudioObjectEvents::PLAY_SOUND, [this, raw](runtime::Event&) {
        if (auto* zobo = mascot()) raw->setSoundAnimatedClip(zobo->speakingMouth());
    });
    listen(*sound, AudioObjectEvents::SEQUENCE_COMPLETE,
           [this, raw, then = std::move(then)](runtime::Event&) {
               // Dropping the listener ends this handler's captures: take what is needed first.
               Module* self = this;
               const auto next = then;
               self->scope().unlistenAll(*raw);
               raw->unload();
               if (next) next();
           });
    if (nothing) sound->play();
    return sound;
}

std::string Module::moduleSound(const std::string& entryName) {
    const SoundValue* value =
        moduleSounds() ? moduleSounds()->getSoundsNames(entryName) : DefaultSounds::byName(entryName);
    return value && value->isText() ? value->asText() : std::string();
}

std::vector<std::string> Module::moduleSoundList(const std::string& entryName) const {
    const SoundValue* value =
        moduleSounds() ? moduleSounds()->getSoundsNames(entryName) : DefaultSounds::byName(entryName);
    return value && value->isList() ? value->asList() : std::vector<std::string>();
}

void Module::startVerificationSequence() {
    if (unloaded()) return;
    pauseActivity();
    if (inputIsValid()) {
        _allAnswersAreCorrect = true;
        dispatchEvent(ModuleEvent(ModuleEvent::VERIFICATION_SEQUENCE_STARTED));
        flow_.currentVerificationItem = 0;
        if (!unloaded() && verificationTargetClips()) judgeNextTarget();
        return;
    }
    const auto& settings = _moduleInitializer->VERIFICATION_SEQUENCE;
    const std::string sound = settings.invalidInputFilename.empty() ? moduleSound("INVALID_INPUT_FILENAME")
                                                                    : settings.invalidInputFilename;
    playFlowSound({sound}, [this] {
        if (auto* zobo = mascot()) zobo->showWaitingState();
        resumeActivity();
        dispatchEvent(ModuleEvent(ModuleEvent::INVALID_INPUT_SOUND_FINISHED));
    });
    if (auto* zobo = mascot()) zobo->showSpeakingState();
}

void Module::judgeNextTarget() {
    const auto targets =
        verificationTargetClips().value_or(std::vector<std::shared_ptr<runtime::MovieClip>>{});
    const auto& settings = _moduleInitializer->VERIFICATION_SEQUENCE;
    while (flow_.currentVerificationItem < static_cast<int>(targets.size())) {
        const int index = flow_.currentVerificationItem++;
        const auto& clip = targets[static_cast<std::size_t>(index)];
        if (!clip) {
            // A name the graphics do not hold: nothing to mark and nothing to judge.
            const auto& names = settings.targetClips();
            const std::string name = names && index < static_cast<int>(names->size())
                                         ? (*names)[static_cast<std::size_t>(index)]
                                         : std::to_string(index);
            runtime::debugLog("Module : the verification target " + name +
                              " is not on the module graphics; it is skipped");
            continue;
        }
        const bool right = answerIsCorrect(index);
        clip->setFilters({right ? settings.rightAnswerGlow : settings.wrongAnswerGlow});
        if (!right) _allAnswersAreCorrect = false;
        playFlowSound({moduleSound(right ? "SHORT_RIGHT_ANSWER_FILENAME" : "SHORT_WRONG_ANSWER_FILENAME")},
                      [this] {
                          dispatchEvent(ModuleEvent(ModuleEvent::VERIFICATION_SOUND_COMPLETE));
                          if (!unloaded()) judgeNextTarget();
                      });
        return;
    }
    dispatchEvent(ModuleEvent(ModuleEvent::VERIFICATION_SEQUENCE_FINISHED));
    if (unloaded() || settings.preventDefaultSequenceEnd) return;
    if (_allAnswersAreCorrect)
        rightAnswer();
    else
        wrongAnswer();
}

void Module::clearVerificationStates() {
    if (const auto targets = verificationTargetClips())
        for (const auto& clip : *targets)
            if (clip) clip->setFilters({});
}

} // namespace zobolegs
