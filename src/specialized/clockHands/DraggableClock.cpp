/*
 * Turns pointer input on the minute hand's tip into rotations of both hands and a time text. A
 * press starts listening for moves over the whole graphics; a move passes the clips' rotations
 * through ClockHands and writes the results back; a release, over the tip or outside it, stops the
 * listening. The clips hold the real state, and hands_ is a working copy refreshed from them
 * before a move. Clips missing from the graphics leave null members, which the methods skip. The
 * clock must be armed before a drag can start.
 */
#include "specialized/clockHands/DraggableClock.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

namespace clockhands {

namespace {

// Gives null for a null parent, an absent name or a child of another type, so lookups can be
// chained without checks between them.
template <class T>
std::shared_ptr<T> childOf(const runtime::DisplayObjectContainer* parent, const std::string& name) {
    auto* object = parent ? parent->getChildByName(name) : nullptr;
    return object ? std::dynamic_pointer_cast<T>(object->shared()) : nullptr;
}

std::shared_ptr<zobolegs::VisualObject> wrap(const std::shared_ptr<runtime::MovieClip>& clip) {
    if (!clip) return nullptr;
    auto object = zobolegs::VisualObject::create(zobolegs::VisualObjectInitializer::create(clip));
    // Locked input neither dims nor blurs the scene or the tip.
    object->setDisabledAlpha(1);
    return object;
}

} // namespace

std::shared_ptr<DraggableClock> DraggableClock::create(std::shared_ptr<runtime::MovieClip> graphics,
                                                       HandSettings settings) {
    return std::make_shared<DraggableClock>(std::move(graphics), settings);
}

DraggableClock::DraggableClock(std::shared_ptr<runtime::MovieClip> graphics, HandSettings settings)
    : settings_(settings), graphics_(std::move(graphics)) {
    theArrow_ = childOf<runtime::MovieClip>(graphics_.get(), "theArrow");
    // The tip is looked up inside theArrow_, so theArrow_ must be found first.
    varf_ = childOf<runtime::MovieClip>(theArrow_.get(), "varf");
    mc2_ = childOf<runtime::MovieClip>(graphics_.get(), "mc2");
    txtOra_ = childOf<runtime::TextField>(graphics_.get(), "txtOra");
    graficsVO = wrap(graphics_);
    sageataVO = wrap(varf_);
    soundML = zobolegs::AudioObject::create({HAND_SOUND}, false, HAND_CHANNEL);
    if (theArrow_) hands_.minuteRotation = theArrow_->rotation();
    if (mc2_) hands_.hourRotation = mc2_->rotation();
}

DraggableClock::~DraggableClock() = default;

double DraggableClock::minuteRotation() const {
    return theArrow_ ? theArrow_->rotation() : hands_.minuteRotation;
}

double DraggableClock::hourRotation() const {
    return mc2_ ? mc2_->rotation() : hands_.hourRotation;
}

void DraggableClock::arm() {
    if (unloaded()) return;
    // Read before startExercise, which leaves the rotations alone when the settings do not reset
    // them; with a reset both become 0 and writeBack puts the clips on 12.
    hands_.minuteRotation = minuteRotation();
    hands_.hourRotation = hourRotation();
    hands_.startExercise(settings_);
    if (settings_.resetAtExerciseStart) {
        writeBack();
        if (txtOra_) txtOra_->setText("12:00");
    }
    _clockTimeChanged = false;
    // armed_ keeps repeated calls from adding the listeners twice; the previous angle, the changed
    // flag and any reset are still redone on each call.
    if (sageataVO && !armed_) {
        using E = zobolegs::InputEvent;
        listen(*sageataVO, E::PRESSED, &DraggableClock::grabmc);
        listen(*sageataVO, E::RELEASED, &DraggableClock::dropmc);
        listen(*sageataVO, E::RELEASED_OUTSIDE, &DraggableClock::objectDroppedOutside);
        sageataVO->setUseHandCursor(true);
    }
    armed_ = true;
}

void DraggableClock::disarm() {
    if (!sageataVO || !armed_) return;
    using E = zobolegs::InputEvent;
    unlisten(*sageataVO, E::PRESSED, &DraggableClock::grabmc);
    unlisten(*sageataVO, E::RELEASED, &DraggableClock::dropmc);
    unlisten(*sageataVO, E::RELEASED_OUTSIDE, &DraggableClock::objectDroppedOutside);
    armed_ = false;
}

void DraggableClock::startAfresh() {
    hands_.previousMinuteArrowAngle = settings_.previousAngleAfterReset;
    _clockTimeChanged = false;
}

void DraggableClock::lock() {
    for (const auto& object : {graficsVO, sageataVO})
        if (object) object->lockInput();
    if (sageataVO) sageataVO->setUseHandCursor(false);
}

void DraggableClock::unlock() {
    for (const auto& object : {graficsVO, sageataVO})
        if (object) object->unlockInput();
    if (sageataVO) sageataVO->setUseHandCursor(true);
}

void DraggableClock::grabmc() {
    if (grabBol || !graficsVO) return;
    // Moves are heard on the whole graphics rather than on the tip, so the hand keeps following a
    // pointer that has slipped off the tip.
    listen(*graficsVO, zobolegs::InputEvent::MOVE, &DraggableClock::rotate);
    grabBol = true;
    // Set by the press itself, so a tap without any move already counts as a change.
    _clockTimeChanged = true;
}

void DraggableClock::dropmc() {
    release();
}

void DraggableClock::objectDroppedOutside() {
    release();
}

void DraggableClock::release() {
    if (!grabBol) return;
    if (graficsVO) unlisten(*graficsVO, zobolegs::InputEvent::MOVE, &DraggableClock::rotate);
    grabBol = false;
}

// With the previous angle 0 and the hour hand on 12, a pointer straight to the right of the pivot
// gives a minute rotation of 90; the hour hand turns 90 / 12 = 7.5, the readings are 0 and 15, and
// the display says 12:15.
void DraggableClock::rotate() {
    if (!theArrow_ || !graphics_) return;
    if (soundML) soundML->play();
    const runtime::Point pointer = graphics_->mousePosition();
    // The hands turn from what the clips hold, so a hand put by other code moves on from there.
    hands_.minuteRotation = theArrow_->rotation();
    hands_.hourRotation = hourRotation();
    hands_.move(pointer.x - theArrow_->x(), pointer.y - theArrow_->y(), settings_);
    writeBack();
    if (settings_.digitalDisplay && txtOra_) txtOra_->setText(hands_.display());
}

void DraggableClock::writeBack() {
    if (theArrow_) theArrow_->setRotation(hands_.minuteRotation);
    if (mc2_) mc2_->setRotation(hands_.hourRotation);
}

void DraggableClock::showHands(bool visible) {
    for (const auto& hand : {theArrow_, mc2_})
        if (hand) hand->setVisible(visible);
}

// Brings the rotations into (−180, 180], so 270 is stored as −90. The text is taken as given, and
// the previous angle and the last readings stay as they were.
void DraggableClock::setHands(double hourRotation, double minuteRotation, const std::string& display) {
    hands_.hourRotation = heldRotation(hourRotation);
    hands_.minuteRotation = heldRotation(minuteRotation);
    writeBack();
    if (txtOra_) txtOra_->setText(display);
}

void DraggableClock::unload() {
    if (!beginUnload(this)) return;
    // Goes through the members' addresses, because resetting copies of the pointers would leave
    // the members set.
    for (auto* object : {&graficsVO, &sageataVO})
        if (*object) {
            (*object)->unload();
            object->reset();
        }
    if (soundML) {
        soundML->unload();
        soundML.reset();
    }
}

} // namespace clockhands
