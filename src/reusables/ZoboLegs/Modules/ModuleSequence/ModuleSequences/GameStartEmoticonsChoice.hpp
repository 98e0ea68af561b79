#pragma once

#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequence.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/ChoiceWindow.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/EmoticonFlight.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

class Window;

// Before a game's task: a window of four emoticons opens over the game, its own Zobo invites the child
// to pick one, and the picked emoticon flies into Zobo with a touch of magic; then the window closes and
// the task begins. The latest pick of the run stays in choosenEmoticon.
class GameStartEmoticonsChoice : public ModuleSequence {
public:
    static inline const std::string CLASS_NAME = "ModuleSequences::GameStartEmoticonsChoice";
    static constexpr int EMOTICONS = 4;
    static inline const std::string INVITATION = "c_initex.mp3";

    // 0 until the first pick of the run, then 1 to 4.
    static inline int choosenEmoticon = 0;
    // The rollover sound of emoticon k (1 to 4).
    static std::string emoticonSound(int k) { return "c_e" + std::to_string(k) + ".mp3"; }
    // The emoticon buttons "bt1" to "bt4" of the emoticons window, each saying its word when touched.
    static std::vector<ChoiceWindow::Choice> emoticonChoices();

    GameStartEmoticonsChoice();
    ~GameStartEmoticonsChoice() override;

    bool buttonsEnabled() const { return emoticons_.buttonsEnabled(); }
    const std::shared_ptr<Window>& window() const { return emoticons_.window(); }

protected:
    void endRun() override;

private:
    void showEmoticonsWindow();
    void showZoboSpeaking();
    void emoticonChosen(int emoticon);
    void magicEnded();

    ChoiceWindow emoticons_;
    EmoticonFlight flight_;
};

} // namespace zobolegs
