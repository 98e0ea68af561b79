#pragma once

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

class AudioObject;
class InputActivityDetector;

// The mascot beside a module's graphics: one clip whose frames are its states (speaking, waiting,
// right and wrong answer, time expired, the end options, bored, joyful, bonus, thinking). Each state
// operation puts the clip on its frame and plays the state's sound. While the mascot waits its
// patience timer counts; after the limit without input it turns bored and knocks, its knocking
// animation asking for the knock sound with the bubbling "TIME_TO_KNOCK" and ending by sending the
// clip back to the waiting frame, where a fresh count begins.
//
// At the end of a game it offers the end options as buttons of its own clip over a translucent
// backdrop, each press sending one of the events below.
class ZoboStates : public FloatingTool, public IZoboStates {
public:
    static inline const std::string REPLAY_LEVEL = "replayLevel";
    static inline const std::string PLAY_NEXT_LEVEL = "playNextLevel";
    static inline const std::string CHOOSE_ANOTHER_GAME = "chooseAnotherGame";
    static inline const std::string CONTINUE_SEQUENCE = "continueSequence";
    static inline const std::string BACKGROUND_ADDED = "backgroundAdded";
    static inline const std::string JOYFULL_ANIMATION_FINISHED = "joyfullAnimationFinished";
    // Sent by knocking clips inside the state clip, bubbling.
    static inline const std::string TIME_TO_KNOCK = "TIME_TO_KNOCK";
    // Sent on the mascot in the store mode on a desktop build that has no store page to open.
    static inline const std::string LOAD_EXIT_MODULE = "loadExitModule";

    static constexpr int ZOBO_SPEAKING_FRAME = 1;
    static constexpr int ZOBO_WAITING_FRAME = 2;
    static constexpr int RIGHT_ANSWER_FRAME = 3;
    static constexpr int WRONG_ANSWER_FRAME = 4;
    static constexpr int TIME_EXPIRED_FRAME = 5;
    static constexpr int OPTIONS_PREV_FRAME = 6;
    static constexpr int OPTIONS_NEXT_FRAME = 7;
    static constexpr int BORING_STATE_FRAME = 8;
    static constexpr int ZOBO_JOYFULL_FRAME = 9;
    static constexpr int BONUS_ANIMATION_FRAME = 10;
    static constexpr int THINKING_FRAME = 12;

    static inline const std::string STATE_CHANNEL = "zoboStateAnimation";
    static inline const std::string REWARD_CHANNEL = "rewardAnimation";
    static inline const std::string RIGHT_ANSWER_SOUND = "rightSound.mp3";
    static constexpr double RIGHT_ANSWER_SOUND_VOLUME = 0.1;
    static constexpr unsigned BACKGROUND_COLOR = 0x3366CC;
    static constexpr double BACKGROUND_ALPHA = 0.65;
    // The maker's page the store mode opens, by target system.
    static inline std::string ANDROID_STORE_PAGE = "https://play.google.com/store/apps/dev?id=tikolo";
    static inline std::string IOS_STORE_PAGE = "https://apps.apple.com/developer/tikolo";
    static inline std::string MAC_PRODUCTS_PAGE = "https://tikolo.example/produse";

    ZoboStates(ConstructionKey key, std::shared_ptr<FloatingToolInitializer> settings,
               bool inputActivityDetectorEnabled = true);
    ~ZoboStates() override;

    // The state clip: the first child of the loaded file, or the adopted clip.
    std::shared_ptr<runtime::MovieClip> content() const override;

    void showSpeakingState() override;
    void showWaitingState() override;
    void showJoyfullState();
    void showRightAnswerState(const std::optional<std::string>& sound = std::nullopt) override;
    void showWrongAnswerState(const std::optional<std::string>& sound = std::nullopt) override;
    void showTimeExpiredState(const std::optional<std::string>& sound = std::nullopt) override;
    void showThinkingState();
    void showBoringState();
    void showOptions(bool showNextLevelButton, bool replayGameFromTheStart,
                     bool chooseAnotherGameFromMarket = false) override;
    void showBonusAnimation(int frame) override;
    // Half the stage high, centred on the stage.
    void scaleToCenter();
    void sendZoboToFront() override;

    void startPatienceTimer() override;
    void stopPatienceTimer() override;
    int stateFrame() const override;
    std::shared_ptr<runtime::MovieClip> speakingMouth() const override;
    InputActivityDetector* inputActivityDetector() const { return detector_.get(); }
    const std::vector<ButtonPtr>& optionButtons() const { return optionButtons_; }

protected:
    void graphicsLoaded(runtime::Event& event) override;
    void unloading() override;

private:
    void goToState(int frame);
    void silence();
    std::shared_ptr<AudioObject> stateSound(const std::string& name, double volume,
                                            const std::string& channel = STATE_CHANNEL);
    void onKnock(runtime::Event&);
    void watchForWaitingFrame(runtime::Event&);
    void createOptionButtons();
    ButtonPtr optionButton(const std::string& name);
    void onOptionPressed(runtime::Event& event);
    void releaseChooseSound();
    void attachOptionLabels();
    void storeAction();
    void addBackground();
    void onBackgroundPressed(runtime::Event&);
    runtime::DisplayObjectContainer* moduleGraphics() const;
    runtime::MovieClip* mouth() const;

    std::unique_ptr<InputActivityDetector> detector_;
    bool watchingBoredState_ = false;
    std::shared_ptr<AudioObject> rightAnswerSound_;
    std::shared_ptr<AudioObject> wrongAnswerSound_;
    std::shared_ptr<AudioObject> timeExpiredSound_;
    std::shared_ptr<AudioObject> boredSound_;
    std::shared_ptr<AudioObject> bonusSound_;
    std::shared_ptr<AudioObject> chooseOptionSound_;
    std::vector<ButtonPtr> optionButtons_;
    std::vector<std::shared_ptr<AudioObject>> optionLabels_;
    bool replayGameFromTheStart_ = false;
    bool chooseAnotherGameFromMarket_ = false;
    int bonusFrame_ = 1;
    std::shared_ptr<VisualObject> background_;
    std::weak_ptr<runtime::DisplayObjectContainer> backgroundParent_;
    bool waitingForContinue_ = false;
};

} // namespace zobolegs
