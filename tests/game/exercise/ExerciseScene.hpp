#pragma once

#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/FloatingTools/CompanionClasses.hpp"
#include "reusables/ZoboLegs/FloatingTools/GameLives.hpp"
#include "reusables/ZoboLegs/FloatingTools/Hourglass.hpp"
#include "reusables/ZoboLegs/FloatingTools/RewardStatus.hpp"
#include "reusables/ZoboLegs/FloatingTools/ZoboStates.hpp"
#include "reusables/ZoboLegs/RewardsSystem/MarksAndRewardsPlayingHistory.hpp"
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "reusables/ZoboLegs/RewardsSystem/StoredPlayingHistory.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <functional>
#include <string>
#include <vector>

namespace tests {

// A game module that judges by a table: its input is valid or not, each verification target right or
// wrong as `answers` says, and its shown answer is reported on screen at once.
class QuizModule : public TestModule {
public:
    static inline const std::string CLASS_NAME = "tests::QuizModule";
    using TestModule::TestModule;

    bool valid = true;
    std::vector<bool> answers;
    std::vector<int> judged;
    int validityAsked = 0;
    int answersShown = 0;

    zobolegs::ZoboStates* zobo() const { return dynamic_cast<zobolegs::ZoboStates*>(_zoboStates.get()); }
    zobolegs::GameLives* lives() const { return dynamic_cast<zobolegs::GameLives*>(_livesSystem.get()); }
    zobolegs::Hourglass* timer() const { return dynamic_cast<zobolegs::Hourglass*>(_timeSystem.get()); }
    zobolegs::RewardStatus* rewardStatus() const {
        return dynamic_cast<zobolegs::RewardStatus*>(_rewardsSystem.get());
    }

    using Module::answerShown;
    using Module::rightAnswer;
    using Module::verifyAnswer;
    using Module::wrongAnswer;

protected:
    bool inputIsValid() override {
        ++validityAsked;
        return valid;
    }
    bool answerIsCorrect(int index) override {
        judged.push_back(index);
        return answers.at(static_cast<std::size_t>(index));
    }
    void showAnswer() override {
        ++answersShown;
        answerShown();
    }
};

// 1.1.1 on "modules/board.anim" with the real mascot from its file, a verify slot, no task; the last
// level of its game unless a test gives it a next level. `tweak` runs at the end of its constructor.
struct Quiz : zobolegs::ModuleInitializer {
    static inline const std::string NAME = "tests::Quiz";
    static inline std::function<void(Quiz&)> tweak;
    Quiz();
};

} // namespace tests

// The module loader with the real companions and the progress store of a run without files.
class ExerciseScene : public ModuleScene {
protected:
    ExerciseScene();
    ~ExerciseScene() override;

    static std::vector<std::string> flowTypes();

    // The quiz, loaded and running, with the recorder cleared.
    tests::QuizModule& quiz();
    tests::QuizModule& module() { return dynamic_cast<tests::QuizModule&>(current()); }
    // What the recorder heard on the module, without the label.
    std::vector<std::string> moduleEvents() const;
    // The files started on the flow's channel, in order.
    std::vector<std::string> flowSounds() const;
    std::vector<std::string> soundsOn(const std::string& channel) const;
    // Long enough for every sound of a flow to end (the narration runs a few seconds a file).
    void playFlow() { settle(30000); }
    int mascotFrame() { return module().zobo()->stateFrame(); }
    // A press at the centre of a clip of the mascot's options.
    void pressOption(const std::string& name);
    // An hourglass file whose "hourglass" clip has that many frames, under data/graphics/modules.
    std::string hourglassFile(int frames);

    runtime::DesktopWrapper wrapper{runtime::DesktopWrapper::Presence::Absent};
};
