#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/SectionModule.hpp"
#include "specialized/alarmClock/AlarmClockRules.hpp"
#include "specialized/clockHands/DraggableClock.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {
class AudioObject;
}

namespace alarmclock {

// How the three levels differ.
struct LevelTraits {
    int level = 1;
    bool snoring = true; // the old man snores until the alarm rings
    bool minuteSnapping = false;
    bool rooster = false;                // level 1: the rooster crows and the window opens after the ring
    bool rabbit = false;                 // level 2: the rabbit wakes after the ring
    std::vector<std::string> praise;     // exercises 1 to 4; empty: the framework's rotating list
    std::vector<std::string> lastPraise; // exercise 5
    std::vector<std::string> regret;     // empty: the framework's rotating list
};

// An alarm-clock level: five exercises in which the child sets the alarm clock's hands to the time the
// task speaks and presses verify; a right time rings the alarm and plays a little scene, a wrong one
// makes the clock sigh before the right time is shown. The hours are drawn without repeats, in a new
// order each time the level is built.
class AlarmClockLevel : public zobolegs::GameModule {
public:
    static inline const std::string RING = "d2_21_zc.mp3";
    static inline const std::string SIGH = "d2_11_oftat.mp3";
    static inline const std::string CROW = "d2_21_cocos.mp3";
    static inline const std::string SNORING = "d2_21_sforait.mp3";
    static inline const std::string NEXT_EXERCISE = "common\\alt_exercitiu.mp3";
    static inline const std::string CLOCK_CHANNEL = "ceasAudioChannel";
    static inline const std::string SNORING_CHANNEL = "sforaitAudioChannel";
    static constexpr int EXERCISES = 5;

    AlarmClockLevel(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                    std::shared_ptr<zobolegs::WindowMenu> menu, LevelTraits traits);
    ~AlarmClockLevel() override;

    void unload() override;
    void activityPaused(runtime::Event&) override;
    void activityResumed(runtime::Event&) override;

    int iteratie() const { return iteratie_; }
    const Exercise& exercise() const { return exercise_; }
    const std::vector<int>& arrOre() const { return arrOre_; }
    const std::shared_ptr<clockhands::DraggableClock>& clock() const { return clock_; }
    bool timeBol() const { return timeBol_; }

protected:
    // The verify button is accepted once the hand has been grabbed in this exercise.
    bool inputIsValid() override { return clock_ && clock_->clockTimeChanged(); }
    void showAnswer() override;

private:
    void graphicsAddedToStage();
    void startVerify();
    void ringEnded();
    void crowEnded();
    void praise();
    void afterPraise();
    void nextExerciseSoundEnded();
    void nextExercise(bool afterRightAnswer);
    void timeExpired();
    void startAfresh();
    void speak();
    std::optional<std::vector<std::string>> pick(const std::vector<std::string>& list) const;
    void moduleUILoaded();
    void taskInterrupted();
    void incarcaJoc();
    void snoreAgain();
    void stopSnoring();
    void frame(const std::string& clip, int frame);

    LevelTraits traits_;
    std::shared_ptr<clockhands::DraggableClock> clock_;
    std::shared_ptr<zobolegs::AudioObject> soundS;
    std::shared_ptr<zobolegs::AudioObject> soundCeasC;
    std::shared_ptr<zobolegs::AudioObject> soundCocos;
    std::shared_ptr<zobolegs::AudioObject> soundAltEx;
    std::vector<int> arrOre_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    bool _firstRun = true;
    int iteratie_ = 0;
    Exercise exercise_;
    bool timeBol_ = false;
    bool taskSwitched_ = false;
    // Whether the next-exercise sound now playing follows a right answer (else a shown answer).
    bool nextAfterRightAnswer_ = false;
};

} // namespace alarmclock
