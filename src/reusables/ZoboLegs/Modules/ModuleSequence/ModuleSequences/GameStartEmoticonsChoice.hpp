#pragma once

#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequence.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/time/Tween.hpp"

#include <array>
#include <memory>
#include <string>

namespace zobolegs {

class AudioObject;
class Button;
class Window;

// Before a game's task: a window of four emoticons opens over the game, its own Zobo invites the child
// to pick one, and the picked emoticon flies into Zobo with a touch of magic; then the window closes and
// the task begins. The latest pick of the run stays in choosenEmoticon.
class GameStartEmoticonsChoice : public ModuleSequence {
public:
    static inline const std::string CLASS_NAME = "ModuleSequences::GameStartEmoticonsChoice";
    static constexpr int EMOTICONS = 4;
    static inline const std::string INVITATION = "c_initex.mp3";
    static inline const std::string CHOSEN = "aparitie.mp3";
    static inline const std::string MAGIC = "magic.mp3";
    static constexpr double FLY_MS = 1000;
    static constexpr double FLY_SCALE = 0.15;
    static constexpr double FLY_BELOW_ZOBO = 100;

    // 0 until the first pick of the run, then 1 to 4.
    static inline int choosenEmoticon = 0;
    // The rollover sound of emoticon k (1 to 4).
    static std::string emoticonSound(int k) { return "c_e" + std::to_string(k) + ".mp3"; }

    GameStartEmoticonsChoice();
    ~GameStartEmoticonsChoice() override;

    bool buttonsEnabled() const { return buttonsEnabled_; }
    const std::shared_ptr<Window>& window() const { return window_; }

protected:
    void endRun() override;

private:
    void showEmoticonsWindow();
    void windowOnStage();
    void enableChoice();
    void windowClicked();
    void emoticonClicked(runtime::Event& event);
    void flyEnded();
    void magicEnded();
    void stopListeningToWindowClicks();
    std::shared_ptr<runtime::MovieClip> windowChild(const std::string& name) const;
    void setZoboFrame(int frame) const;

    std::shared_ptr<Window> window_;
    std::array<std::shared_ptr<Button>, EMOTICONS> buttons_{};
    std::shared_ptr<AudioObject> invitation_;
    std::shared_ptr<AudioObject> effect_;
    std::shared_ptr<runtime::MovieClip> flying_;
    std::shared_ptr<runtime::Tween> tween_;
    runtime::ListenerId windowClick_ = 0;
    bool buttonsEnabled_ = false;
};

} // namespace zobolegs
