#pragma once

#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequence.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/ChoiceWindow.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/EmoticonFlight.hpp"
#include "runtime/core/OwnerScope.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

class AudioObject;
class Window;

// At the end of a level, before Zobo's end options: the child says with an emoticon how the level felt
// and Zobo answers from that feeling and the one picked at the start; then the child picks a kind of
// reward (a thing, a sound, an animation) and is shown one of that kind. Each reward comes once in a
// round of ten, and every reward shown is counted in the marks file.
class FinalEmoticonsAndRewardChoice : public ModuleSequence {
public:
    static inline const std::string CLASS_NAME = "ModuleSequences::FinalEmoticonsAndRewardChoice";
    static constexpr int EMOTICONS = 4;
    static constexpr int REWARD_TYPES = 3;
    static constexpr int OBJECT_REWARD = 1;
    static constexpr int SOUND_REWARD = 2;
    static constexpr int ANIMATION_REWARD = 3;
    static inline const std::string INTRO = "c_finex.mp3";
    static inline const std::string MAGIC = "magic.mp3";
    static inline const std::string BACK_CHANNEL = "backAudioChannel";
    static inline const std::string ONCE_CHANNEL = "sndObChannel";
    static inline const std::string ANIMATIONS_FOLDER = "rewards_animations";

    static inline const std::vector<int> REWARDS_OBJECTS_INDEXES{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static inline const std::vector<int> REWARDS_SOUNDS_INDEXES = REWARDS_OBJECTS_INDEXES;
    static inline const std::vector<int> REWARDS_ANIMATIONS_INDEXES = REWARDS_OBJECTS_INDEXES;
    // The rewards of each kind not yet shown in the current round, for the whole run.
    static inline std::vector<int> _rewardsObjectsIndexes;
    static inline std::vector<int> _rewardsSoundsIndexes;
    static inline std::vector<int> _rewardsAnimationsIndexes;
    // How often each emoticon (n at n - 1) was picked in this run, at either end of a level; never stored.
    static inline std::array<int, EMOTICONS> collectedEmoticons{};

    FinalEmoticonsAndRewardChoice();
    ~FinalEmoticonsAndRewardChoice() override;

    // Draws a reward from the pool (u in [0, 1)), which starts a new round of ten once emptied.
    static int drawReward(std::vector<int>& pool, double u);
    // The graphics file of animation reward n.
    static std::string animationFile(int n);

    bool buttonsEnabled() const { return emoticons_.buttonsEnabled() || rewardTypes_.buttonsEnabled(); }
    const ChoiceWindow& emoticonsWindow() const { return emoticons_; }
    const ChoiceWindow& rewardsWindow() const { return rewardTypes_; }
    const std::shared_ptr<Window>& choosenRewardWindow() const { return _choosenRewardWindow; }
    const std::string& emoCorelationSound() const { return emoCorelationSound_; }
    int choosenReward() const { return _choosenReward; }
    int choosenRewardNumber() const { return rewardNumber_; }

protected:
    void endRun() override { clearRun(); }

private:
    void showEmoticonsWindow();
    void emoticonChosen(int emoticon);
    void prepareAnswer(int emoticon);
    void magicEnded();
    void answerEnded();

    void showRewardChoiceWindow();
    std::string rewardChoiceOnStage();
    void rewardTypeChosen(int type);

    void showChoosenRewardWindow();
    void showObjectOrSoundReward();
    void showAnimationReward();
    void loadRewardWindow(const std::string& file);
    void rewardWindowOnStage();
    void introEnded();
    void repeatBackSound();
    void sequenceFinished();
    // Ends the sequence early when one of its windows cannot be shown, so the end options still come.
    void giveUp();

    void clearRun();
    void showZoboOverlay();

    ChoiceWindow emoticons_;
    EmoticonFlight flight_;
    ChoiceWindow rewardTypes_;
    std::shared_ptr<Window> _choosenRewardWindow;
    std::shared_ptr<AudioObject> _choosenRewardIntroSound;
    std::shared_ptr<AudioObject> answer_;
    std::shared_ptr<AudioObject> _sndBackAnim;
    std::shared_ptr<AudioObject> _sndObAnim;
    std::string emoCorelationSound_;
    int _choosenReward = 0;
    int rewardNumber_ = 0;
    bool listensToRewardClicks_ = false;
    // What the current run listens to; let go of when the run ends, so nothing of it outlives the run.
    runtime::OwnerScope run_;
};

} // namespace zobolegs
