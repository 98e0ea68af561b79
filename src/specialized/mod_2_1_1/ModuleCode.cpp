/*
 * Runs a dial puzzle in which clips never trade places, only the frames they show. Once the
 * graphics are on stage, the clips are collected and given a deranged set of numerals; drags then
 * swap frames between two clips. Verification compares each clip's frame with the numeral of its
 * index, and its end starts a ring or a sigh whose completion reports the result. The clip, place
 * and numeral lists share one index order, which all the checks rely on.
 */
#include "specialized/mod_2_1_1/ModuleCode.hpp"

#include "reusables/ZoboLegs/DraggableObjects/DraggableObjectEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/time/Tween.hpp"
#include "specialized/mod_2_1_1/DialRules.hpp"
#include "specialized/mod_2_1_1/Initializer.hpp"

#include <cmath>
#include <utility>

namespace mod_2_1_1 {

using zobolegs::AudioObject;
using zobolegs::AudioObjectEvents;
using zobolegs::DraggableObjectEvent;
using E = zobolegs::ModuleEvent;

namespace {

// Same order as Initializer::numeralClipNames() and correctNumerals(), so that an index from
// placeOf() picks the right place.
const std::vector<std::string> placeNames{"drop_1", "drop_2", "drop_4",  "drop_5",
                                          "drop_7", "drop_8", "drop_10", "drop_11"};

} // namespace

// arrOre starts as a copy of the correct numerals, so shuffling it leaves the shared list intact.
ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : GameModule(std::move(settings), std::move(menu)), arrOre(brokendial::correctNumerals()) {
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAddedToStage);
    addEventListener(E::MODULE_ACTIVITY_PAUSED, this, &ModuleCode::activityPaused);
    addEventListener(E::MODULE_ACTIVITY_RESUMED, this, &ModuleCode::activityResumed);
    addEventListener(DraggableObjectEvent::OBJECT_DRAG_STARTED, this, &ModuleCode::dragStarted);
    addEventListener(DraggableObjectEvent::OBJECT_DROPPED, this, &ModuleCode::dropped);
    addEventListener(DraggableObjectEvent::OBJECT_DROPPED_OUTSIDE, this, &ModuleCode::droppedOutside);
    addEventListener(E::VERIFICATION_SEQUENCE_FINISHED, this, &ModuleCode::verificationFinished);
}

ModuleCode::~ModuleCode() = default;

// Gives null when there are no graphics, no child of that name, or a child that is not a
// MovieClip; callers test for it.
std::shared_ptr<runtime::MovieClip> ModuleCode::child(const std::string& name) const {
    auto* object = _graphics ? _graphics->getChildByName(name) : nullptr;
    return object ? std::dynamic_pointer_cast<runtime::MovieClip>(object->shared()) : nullptr;
}

// A null clip gives -1 even though arrMcOre may itself hold nulls for missing children.
int ModuleCode::indexOf(const runtime::DisplayObject* clip) const {
    for (std::size_t i = 0; i < arrMcOre.size(); ++i)
        if (clip && arrMcOre[i].get() == clip) return static_cast<int>(i);
    return -1;
}

void ModuleCode::graphicsAddedToStage() {
    if (!_graphics) return;
    arrMcOre.clear();
    arrDropC.clear();
    // Missing children are stored as null rather than skipped, which keeps the later indices
    // aligned.
    for (const auto& name : Initializer::numeralClipNames())
        arrMcOre.push_back(child(name));
    for (const auto& name : placeNames)
        arrDropC.push_back(child(name));
    brokendial::derange(arrOre, [](std::vector<int>& list) { zobolegs::Utils::shuffleArray(list); });
    // The frame number is the numeral: a clip stopped on frame 7 shows 7, so currentFrame() is the
    // puzzle's whole state.
    for (std::size_t i = 0; i < arrMcOre.size(); ++i)
        if (arrMcOre[i]) arrMcOre[i]->gotoAndStop(arrOre[i]);
    soundRing_ = AudioObject::create({RING}, false);
    soundSigh_ = AudioObject::create({SIGH}, false);
}

// A missing clip reports 0, which is none of the movable numerals.
std::vector<int> ModuleCode::shownNumerals() const {
    std::vector<int> shown;
    for (const auto& clip : arrMcOre)
        shown.push_back(clip ? clip->currentFrame() : 0);
    return shown;
}

// Remembers the dragged clip so that putBackAmongTargets() can undo the removal when the drag
// ends, whichever way it ends.
void ModuleCode::dragStarted(runtime::Event& event) {
    const auto* drag = event.as<DraggableObjectEvent>();
    if (!drag) return;
    dragged_ = std::dynamic_pointer_cast<runtime::MovieClip>(drag->dragObject);
    if (!dragged_) return;
    // A numeral is no target for itself.
    for (const auto& name : Initializer::numeralClipNames())
        removeDropObject(name, *dragged_);
}

void ModuleCode::putBackAmongTargets() {
    if (!dragged_) return;
    // Clearing dragged_ while taking its value makes a second call do nothing, so a drop followed
    // by a pause does not register the clip twice.
    const auto numeral = std::exchange(dragged_, nullptr);
    for (const auto& name : Initializer::numeralClipNames())
        addDropObject(name, numeral);
}

void ModuleCode::dropped(runtime::Event& event) {
    const auto* drop = event.as<DraggableObjectEvent>();
    // Done before any early return, or the clip would stay out of the other numerals' target
    // lists.
    putBackAmongTargets();
    if (!drop) return;
    const int from = indexOf(drop->dragObject.get());
    const int to = indexOf(drop->dropObject.get());
    if (from < 0) return;
    const auto draggable = getDraggableObject(arrMcOre[static_cast<std::size_t>(from)]->name());
    // The clips keep their places; only the numerals they show change over.
    if (to >= 0 && to != from) {
        // Both references are valid: indexOf() returns an index only for a non-null clip.
        auto& a = *arrMcOre[static_cast<std::size_t>(from)];
        auto& b = *arrMcOre[static_cast<std::size_t>(to)];
        // The first frame is saved before it is overwritten. If the carried clip shows 4 and the
        // target shows 1, they end up showing 1 and 4.
        const int carried = a.currentFrame();
        a.gotoAndStop(b.currentFrame());
        b.gotoAndStop(carried);
        // Counts swaps, not right answers; inputIsValid() needs at least one before it accepts the
        // input.
        ++_objectsDropped;
    }
    // The dragged clip goes back whether or not a swap took place, since its position must keep
    // matching its index.
    if (draggable) draggable->sendToInitialPosition();
}

void ModuleCode::droppedOutside(runtime::Event&) {
    putBackAmongTargets();
}

void ModuleCode::activityPaused(runtime::Event&) {
    // A drag ended by the pause (the time ran out) ends without a drop: the numeral goes home and must
    // be a target again.
    putBackAmongTargets();
}

// An index outside the list, or one whose clip is missing, counts as wrong. Index 4 is right only
// when drag_7 is on frame 7.
bool ModuleCode::answerIsCorrect(int index) {
    if (index < 0 || index >= static_cast<int>(arrMcOre.size())) return false;
    const auto& clip = arrMcOre[static_cast<std::size_t>(index)];
    return clip && clip->currentFrame() == brokendial::correctNumerals()[static_cast<std::size_t>(index)];
}

void ModuleCode::verificationFinished() {
    if (_allAnswersAreCorrect) {
        for (const auto& clip : arrMcOre)
            if (clip) clip->setVisible(false);
        if (const auto nas = child("nas")) nas->setVisible(false);
        if (const auto ceas = child("ceas")) ceas->gotoAndStop(2);
        // The listener is attached before play() so that the completion cannot be missed.
        listen(*soundRing_, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::ringEnded);
        soundRing_->play();
        return;
    }
    if (const auto ceas = child("ceas")) ceas->gotoAndStop(3);
    listen(*soundSigh_, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::sighEnded);
    soundSigh_->play();
}

void ModuleCode::ringEnded() {
    // Unhooked first, so that this handler is not left attached to the sound after the result is
    // reported.
    unlisten(*soundRing_, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::ringEnded);
    for (const auto& clip : arrMcOre)
        if (clip) clip->setVisible(true);
    if (const auto nas = child("nas")) nas->setVisible(true);
    if (const auto ceas = child("ceas")) ceas->gotoAndStop(1);
    if (const auto cifre = child("cifre")) cifre->play();
    // round(r × 2): the middle praise comes up twice as often as each end one.
    const double r = runtime::Runtime::current().random().next();
    // For r from 0 to 1 the index stays within 0 to 2: 0.2 gives 0, 0.5 gives 1 and 0.8 gives 2.
    rightAnswer(std::vector<std::string>{PRAISE[static_cast<std::size_t>(std::floor(r * 2 + 0.5))]});
}

void ModuleCode::sighEnded() {
    unlisten(*soundSigh_, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::sighEnded);
    wrongAnswer();
}

// Moves each clip to the place of the numeral it shows, not to the place of its own index. A clip
// on frame 4 goes to drop_4 whichever clip it is, so the frames need no change.
void ModuleCode::showAnswer() {
    AudioObject::create({ANSWER_SHOWN}, true);
    totalCounter = 0;
    tweensStarted_ = 0;
    for (const auto& clip : arrMcOre) {
        if (!clip) continue;
        ++tweensStarted_;
        const int place = brokendial::placeOf(clip->currentFrame());
        const auto target = place >= 0 ? arrDropC[static_cast<std::size_t>(place)] : nullptr;
        const runtime::Point from{clip->x(), clip->y()};
        // Without a known place the clip tweens from its position to that same position, so it
        // still completes and is counted.
        const runtime::Point to = target ? runtime::Point{target->x(), target->y()} : from;
        // The tween's setter holds the clip weakly, so a running tween does not keep it alive and
        // skips it once it is gone.
        const std::weak_ptr<runtime::MovieClip> moving = clip;
        runtime::TweenProperty progress;
        progress.set = [moving, from, to](double t) {
            if (const auto c = moving.lock())
                c->setPosition(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        };
        progress.from = 0;
        progress.to = 1;
        auto tween = std::make_shared<runtime::Tween>(runtime::Runtime::current().tweens(),
                                                      std::vector<runtime::TweenProperty>{progress},
                                                      SHOW_ANSWER_TWEEN_MS);
        // The stop callback captures a plain pointer, so it adds no ownership of the tween; the
        // shared pointer goes to scope().
        runtime::Tween* raw = tween.get();
        scope().holdUntil(tween, {runtime::Tween::COMPLETE}, [raw] { raw->stop(); });
        listen(*tween, runtime::Tween::COMPLETE, [this](runtime::Event&) { tweenArrived(); });
        tween->start();
    }
    // With no clips to move, no completion would ever arrive, so the end is reported here.
    if (tweensStarted_ == 0) answerShown();
}

void ModuleCode::tweenArrived() {
    if (++totalCounter == tweensStarted_) answerShown();
}

std::shared_ptr<runtime::DisplayObjectContainer> ModuleCode::getPrintMC() {
    return _graphics;
}

// Resetting each pointer lets a repeated call pass over sounds already unloaded.
void ModuleCode::unload() {
    _unload();
    for (auto* sound : {&soundRing_, &soundSigh_})
        if (*sound) {
            (*sound)->unload();
            sound->reset();
        }
}

} // namespace mod_2_1_1
