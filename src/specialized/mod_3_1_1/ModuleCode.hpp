#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"
#include "specialized/clockHands/DraggableClock.hpp"
#include "specialized/mod_3_1_1/TestRules.hpp"
#include "specialized/mod_3_1_1/TestScore.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class MovieClip;
class TextField;
} // namespace runtime

namespace zobolegs {
class AudioObject;
}

namespace mod_3_1_1 {

// The ten-question test: each question either writes a time in the two fields for the child to set on
// the clock's hands, or shows it with two fixed hands for the child to type into the fields. One try
// per question: a wrong answer shows the right one and the test moves on. Each right answer adds ten
// points to the child's stored score; every hundred points a celebration plays; a right tenth answer
// ends with a rating by the number of right answers.
class ModuleCode : public zobolegs::GameModule {
public:
    static inline const std::string CLASS_NAME = "mod_3_1_1::ModuleCode";
    static inline const std::string NEXT_QUESTION = "common\\alt_exercitiu.mp3";
    static constexpr int QUESTIONS = 10;

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    ~ModuleCode() override;

    void unload() override;
    void activityPaused(runtime::Event&) override;
    void activityResumed(runtime::Event&) override;

    int iteratie() const { return iteratie_; }
    int rightAnswers() const { return _rightAnswers; }
    const clocktest::Question& question() const { return question_; }
    const std::vector<int>& arrOre() const { return arrOre_; }
    const std::shared_ptr<clockhands::DraggableClock>& clock() const { return clock_; }
    const std::optional<clocktest::TestScore>& score() const { return score_; }

protected:
    bool inputIsValid() override;
    void showAnswer() override;
    std::shared_ptr<runtime::DisplayObjectContainer> getPrintMC() override;

private:
    void graphicsAddedToStage();
    void moduleUILoaded();
    void taskInterrupted();
    void startAfresh();
    void startVerify();
    void incarcaJoc();
    void loadTip1();
    void loadTip2();
    void raspunsCorect();
    void celebrate();
    void afterPraise();
    void announceNextQuestion();
    void altExercitiu();
    void fieldPressed(runtime::Event& event);
    void setFieldsEditable(bool editable);
    void showFixedHands(bool visible);
    void speak();
    void wait();
    // The hour (1 to 12) and minute the draggable hands read.
    std::pair<int, int> handReadings() const;

    std::shared_ptr<clockhands::DraggableClock> clock_;
    std::shared_ptr<zobolegs::AudioObject> soundAltEx;
    std::optional<clocktest::TestScore> score_;
    std::shared_ptr<runtime::TextField> txtOra_, txtMin_, txtI_, txtP_;
    std::shared_ptr<runtime::MovieClip> limba_mica_, limba_mare_, mcAnimP_;
    std::vector<int> arrOre_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    bool _firstRun = true;
    bool taskSwitched_ = false;
    int iteratie_ = 0;
    int _rightAnswers = 0;
    clocktest::Question question_;
};

} // namespace mod_3_1_1
