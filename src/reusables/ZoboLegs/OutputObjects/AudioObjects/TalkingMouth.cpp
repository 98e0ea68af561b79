/*
 * Turns a loudness envelope into a list of mouth shapes, one per envelope step, and moves a clip
 * to match the playback position. follow() supplies the sound and its track, and must come before
 * speak(), which starts a repeating task. Each tick looks up the shape at the current position and
 * touches the clip only when it changes.
 */
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/TalkingMouth.hpp"

#include "runtime/display/MovieClip.hpp"
#include "runtime/media/SoundChannel.hpp"
#include "runtime/media/SoundSystem.hpp"
#include "runtime/media/SpeechEnvelope.hpp"

#include <algorithm>
#include <cmath>

namespace zobolegs {

namespace {

MouthShape wanted(int level, int peak) {
    // With a peak of -10, levels below -32 are closed, -32 to -18 half open and -17 up open. With
    // a peak of -30 the fixed -50 limit closes the mouth before the relative one (-52) does.
    if (level < MouthTrack::QUIET_DB || level < peak - MouthTrack::PAUSE_BELOW_PEAK_DB)
        return MouthShape::Closed;
    return level >= peak - MouthTrack::OPEN_BELOW_PEAK_DB ? MouthShape::Open : MouthShape::Half;
}

} // namespace

MouthTrack::MouthTrack(const runtime::SpeechEnvelope& envelope) : stepMs_(envelope.stepMs()) {
    const int peak = envelope.peak();
    MouthShape shape = MouthShape::Closed;
    // Lets the very first step change shape, since 0 - (-90) already meets the hold.
    double since = -HOLD_MS;
    for (std::size_t i = 0; i < envelope.levels().size(); ++i) {
        const double t = static_cast<double>(i) * stepMs_;
        const MouthShape want = wanted(envelope.levels()[i], peak);
        if (want != shape && t - since >= HOLD_MS) {
            shape = want;
            since = t;
        }
        shapes_.push_back(shape);
    }
}

MouthShape MouthTrack::at(double ms) const {
    // Written this way round so that NaN also gives a closed mouth.
    if (!(ms >= 0)) return MouthShape::Closed;
    const auto index = static_cast<std::size_t>(std::floor(ms / stepMs_));
    return index < shapes_.size() ? shapes_[index] : MouthShape::Closed;
}

TalkingMouth::~TalkingMouth() {
    rest();
}

void TalkingMouth::follow(std::shared_ptr<runtime::SoundChannel> playback,
                          std::shared_ptr<const runtime::SpeechEnvelope> envelope) {
    playback_ = std::move(playback);
    track_ = envelope ? std::make_unique<MouthTrack>(*envelope) : nullptr;
    if (speaking()) update();
}

bool TalkingMouth::speak(runtime::WeakRef<runtime::SoundSystem> system,
                         const std::shared_ptr<runtime::MovieClip>& clip, std::string animateLabel,
                         std::string staticLabel) {
    // The old task must go first: its id is overwritten below and could not be cancelled
    // afterwards.
    rest();
    if (!track_ || !playback_ || !clip || !system) return false;
    system_ = system;
    clip_ = clip;
    animateLabel_ = std::move(animateLabel);
    staticLabel_ = std::move(staticLabel);
    // Makes the first show() move the clip even when the shape equals the one left from before.
    shown_ = false;
    task_ = system->scheduler().callEvery(FRAME_MS, [self = runtime::WeakRef<TalkingMouth>(this)] {
        if (TalkingMouth* mouth = self.get()) mouth->update();
    });
    update();
    return true;
}

void TalkingMouth::rest() {
    if (task_ != 0)
        if (runtime::SoundSystem* system = system_.get()) system->scheduler().cancel(task_);
    task_ = 0;
}

void TalkingMouth::update() {
    if (!playback_ || !track_ || clip_.expired()) {
        rest();
        return;
    }
    // A playback that ended stays at its end, where the track is closed.
    show(track_ ? track_->at(playback_->positionMs()) : MouthShape::Closed);
}

void TalkingMouth::show(MouthShape shape) {
    const auto clip = clip_.lock();
    if (!clip || (shown_ && shape == current_)) return;
    shown_ = true;
    current_ = shape;
    if (shape == MouthShape::Closed || !clip->hasLabel(animateLabel_)) {
        clip->gotoAndStop(shape == MouthShape::Closed ? staticLabel_ : animateLabel_);
        return;
    }
    // An animate label on frame 5 gives 5 for half open and 6 for open, capped at the clip's last
    // frame.
    const int frame = clip->frameOfLabel(animateLabel_) + (shape == MouthShape::Open ? 1 : 0);
    clip->gotoAndStop(std::min(frame, clip->totalFrames()));
}

} // namespace zobolegs
