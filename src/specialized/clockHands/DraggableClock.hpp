#pragma once

#include "runtime/core/Owner.hpp"
#include "specialized/clockHands/DraggableHands.hpp"

#include <memory>

namespace runtime {
class MovieClip;
class TextField;
} // namespace runtime

namespace zobolegs {
class AudioObject;
class VisualObject;
} // namespace zobolegs

namespace clockhands {

// The analog clock of a module's graphics that the child sets by dragging the minute hand by its tip
// (`theArrow` with its tip `varf`; the hour hand `mc2`; the display `txtOra`), with the hand sound while
// it moves. A module builds one when its graphics are on the stage, arms it for each exercise, locks it
// while paused and unloads it with itself.
class DraggableClock : public runtime::Owner, public std::enable_shared_from_this<DraggableClock> {
public:
    static inline const std::string HAND_SOUND = "d2_21_ml.mp3";
    static inline const std::string HAND_CHANNEL = "miscareLimbiAudioChannel";

    static std::shared_ptr<DraggableClock> create(std::shared_ptr<runtime::MovieClip> graphics,
                                                  HandSettings settings);
    DraggableClock(std::shared_ptr<runtime::MovieClip> graphics, HandSettings settings);
    ~DraggableClock() override;

    // A new exercise: the hands on 12 where the settings say, the tip listening, the drag measured afresh.
    void arm();
    // Before the next exercise is armed.
    void disarm();
    // A new exercise begins: the previous angle as the settings say, the hand not yet grabbed.
    void startAfresh();
    void lock();
    void unlock();
    void unload();

    // The hand has been grabbed since the exercise began (the verify button waits for it).
    bool clockTimeChanged() const { return _clockTimeChanged; }
    bool held() const { return grabBol; }
    int rotateOra() const { return hands_.rotateOra; }
    int rotateMin() const { return hands_.rotateMin; }
    // The rotations the clips hold now.
    double minuteRotation() const;
    double hourRotation() const;

    // Both hands shown or hidden together.
    void showHands(bool visible);
    // Puts the hands and the display as given (a shown answer).
    void setHands(double hourRotation, double minuteRotation, const std::string& display);

    const std::shared_ptr<runtime::MovieClip>& minuteHand() const { return theArrow_; }
    const std::shared_ptr<runtime::MovieClip>& tip() const { return varf_; }
    const std::shared_ptr<zobolegs::AudioObject>& handSound() const { return soundML; }

private:
    void grabmc();
    void dropmc();
    void objectDroppedOutside();
    void rotate();
    void release();
    void writeBack();

    HandSettings settings_;
    ClockHands hands_;
    std::shared_ptr<runtime::MovieClip> graphics_;
    std::shared_ptr<runtime::MovieClip> theArrow_;
    std::shared_ptr<runtime::MovieClip> varf_;
    std::shared_ptr<runtime::MovieClip> mc2_;
    std::shared_ptr<runtime::TextField> txtOra_;
    std::shared_ptr<zobolegs::VisualObject> graficsVO;
    std::shared_ptr<zobolegs::VisualObject> sageataVO;
    std::shared_ptr<zobolegs::AudioObject> soundML;
    bool grabBol = false;
    bool _clockTimeChanged = false;
    bool armed_ = false;
};

} // namespace clockhands
