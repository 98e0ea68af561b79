/*
 * Moves the picked button's clip out of the choice window into the module's container and tweens
 * it to the window's Zobo. start() sets the tween going, its end calls landed(), which shows and
 * sounds the magic, and the end of that sound reaches the owner's callback. The choice window is
 * held by reference, so it must be alive whenever start() or landed() runs.
 */
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/EmoticonFlight.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/ChoiceWindow.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "runtime/Runtime.hpp"

#include <vector>

namespace zobolegs {

EmoticonFlight::EmoticonFlight(const ChoiceWindow& window, OnMagicEnded onMagicEnded)
    : window_(window), onMagicEnded_(std::move(onMagicEnded)) {}

EmoticonFlight::~EmoticonFlight() {
    stop();
}

void EmoticonFlight::start(int chosen, const std::shared_ptr<runtime::MovieClip>& container) {
    effect_ = AudioObject::create({CHOSEN});
    const auto& button = window_.button(chosen);
    flying_ = button ? button->content() : nullptr;
    const auto zobo = window_.child("zobo");
    // Landing directly still brings the magic and the callback after it, so the sequence is not
    // left waiting.
    if (!flying_ || !container || !zobo) {
        landed();
        return;
    }
    // Both points are worked out before addChild() gives the clip a new parent, which would change
    // what its local origin maps to.
    const auto from = container->globalToLocal(flying_->localToGlobal({0, 0}));
    const auto target = container->globalToLocal(zobo->parent()->localToGlobal({zobo->x(), zobo->y()}));
    container->addChild(flying_);
    flying_->setPosition(from.x, from.y);
    const double fromScale = flying_->scaleX();
    const std::weak_ptr<runtime::MovieClip> moving = flying_;
    runtime::TweenProperty progress;
    // With from (200, 300), target (600, 100) and scale 1, t = 0.5 gives x 400, y 300 + (200 -
    // 300) * 0.5 = 250 and scale 0.575.
    progress.set = [moving, from, target, fromScale](double t) {
        const auto clip = moving.lock();
        if (!clip) return;
        clip->setPosition(from.x + (target.x - from.x) * t,
                          from.y + (target.y + FLY_BELOW_ZOBO - from.y) * t);
        clip->setScaleX(fromScale + (FLY_SCALE - fromScale) * t);
        clip->setScaleY(fromScale + (FLY_SCALE - fromScale) * t);
    };
    progress.from = 0;
    progress.to = 1;
    tween_ = std::make_shared<runtime::Tween>(runtime::Runtime::current().tweens(),
                                              std::vector<runtime::TweenProperty>{progress}, FLY_MS);
    tween_->watchTarget(flying_->lifetime());
    run_.listen(*tween_, runtime::Tween::COMPLETE, this, &EmoticonFlight::landed);
    tween_->start();
}

void EmoticonFlight::landed() {
    if (tween_) tween_->stop();
    effect_ = AudioObject::create({MAGIC});
    run_.listen(*effect_, AudioObjectEvents::SEQUENCE_COMPLETE, this, &EmoticonFlight::magicEnded);
    if (const auto magic = window_.child("magie")) {
        magic->setAlpha(1);
        magic->gotoAndPlay(2);
    }
    dropFlyingEmoticon();
}

void EmoticonFlight::magicEnded() {
    if (onMagicEnded_) onMagicEnded_();
}

// Also works for a clip still in its button, as when start() found no Zobo.
void EmoticonFlight::dropFlyingEmoticon() {
    if (flying_ && flying_->parent()) flying_->parent()->removeChild(*flying_);
    flying_.reset();
}

void EmoticonFlight::stop() {
    // What the flight listens to may outlive it (a sound's channel holds the sound while it fades).
    run_.releaseAll();
    if (tween_) tween_->stop();
    tween_.reset();
    dropFlyingEmoticon();
    if (effect_) effect_->unload();
    effect_.reset();
}

} // namespace zobolegs
