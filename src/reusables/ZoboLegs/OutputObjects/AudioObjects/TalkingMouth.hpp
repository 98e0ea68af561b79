#pragma once

#include "runtime/core/Lifetime.hpp"
#include "runtime/time/Scheduler.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace runtime {
class MovieClip;
class SoundChannel;
class SoundSystem;
class SpeechEnvelope;
} // namespace runtime

namespace zobolegs {

enum class MouthShape { Closed, Half, Open };

// How open a talking mouth is at each moment of a sentence, read from the sentence's loudness envelope:
// closed where it is quiet (its pauses, before and after it), open on its loudest sounds, half open in
// between. A shape is held for at least HOLD_MS, so the mouth moves about as fast as syllables come
// (at most 11 changes a second) instead of flickering.
class MouthTrack {
public:
    static constexpr double HOLD_MS = 90;
    // Quieter than the sentence's loudest moment by this much, or than QUIET_DB: a pause.
    static constexpr int PAUSE_BELOW_PEAK_DB = 22;
    static constexpr int QUIET_DB = -50;
    // Within this much of the loudest moment: the mouth is wide open.
    static constexpr int OPEN_BELOW_PEAK_DB = 7;

    explicit MouthTrack(const runtime::SpeechEnvelope& envelope);

    // Closed before the start and after the end of the sentence.
    MouthShape at(double ms) const;
    double stepMs() const { return stepMs_; }
    const std::vector<MouthShape>& shapes() const { return shapes_; }

private:
    double stepMs_;
    std::vector<MouthShape> shapes_;
};

// Moves a talking clip's mouth with the sound that plays. The clip shows its static frame for a closed
// mouth, its animate frame for a half-open one and the frame after that for an open one; it is moved on
// every frame while the sound plays, and stays where it is otherwise.
class TalkingMouth {
public:
    static constexpr double FRAME_MS = 40;

    TalkingMouth() = default;
    TalkingMouth(const TalkingMouth&) = delete;
    TalkingMouth& operator=(const TalkingMouth&) = delete;
    ~TalkingMouth();

    // The sound now playing (each new sound of a list), with its envelope (nullptr: none).
    void follow(std::shared_ptr<runtime::SoundChannel> playback,
                std::shared_ptr<const runtime::SpeechEnvelope> envelope);
    // Starts moving `clip` with the sound followed. False when that sound has no envelope: the caller
    // shows its animate frame as it always did.
    bool speak(runtime::WeakRef<runtime::SoundSystem> system, const std::shared_ptr<runtime::MovieClip>& clip,
               std::string animateLabel, std::string staticLabel);
    // Stops moving the clip (the caller shows its static frame).
    void rest();
    bool speaking() const { return task_ != 0; }

    const runtime::Lifetime& lifetime() const { return lifetime_; }

private:
    void update();
    void show(MouthShape shape);

    std::shared_ptr<runtime::SoundChannel> playback_;
    std::unique_ptr<MouthTrack> track_;
    std::weak_ptr<runtime::MovieClip> clip_;
    std::string animateLabel_;
    std::string staticLabel_;
    runtime::WeakRef<runtime::SoundSystem> system_;
    runtime::TaskId task_ = 0;
    bool shown_ = false;
    MouthShape current_ = MouthShape::Closed;
    runtime::Lifetime lifetime_;
};

} // namespace zobolegs
