/*
 * Asks for the child's feeling as one sequence step. showEmoticonsWindow hides the mascot and
 * opens the window, a pick is recorded and handed to flight_, and the end of the flight closes the
 * window, shows the mascot again and calls nextHandler. flight_ is built from emoticons_, so
 * emoticons_ must stay declared before it.
 */
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/GameStartEmoticonsChoice.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"

namespace zobolegs {

std::vector<ChoiceWindow::Choice> GameStartEmoticonsChoice::emoticonChoices() {
    std::vector<ChoiceWindow::Choice> choices;
    for (int k = 1; k <= EMOTICONS; ++k)
        choices.push_back({"bt" + std::to_string(k), emoticonSound(k)});
    return choices;
}

GameStartEmoticonsChoice::GameStartEmoticonsChoice()
    : emoticons_(
          emoticonChoices(), [] { return INVITATION; }, [this](int k) { emoticonChosen(k); }),
      flight_(emoticons_, [this] { magicEnded(); }) {
    emoticons_.setKeepChosenLook(true);
    emoticons_.setOnIntroStarted([this] { showZoboSpeaking(); });
    addSequenceItem([this] { showEmoticonsWindow(); });
}

GameStartEmoticonsChoice::~GameStartEmoticonsChoice() = default;

void GameStartEmoticonsChoice::showEmoticonsWindow() {
    if (_zoboStates) _zoboStates->hide();
    emoticons_.open(Defaults::EMOTICONS_WINDOW_FILENAME, _container);
}

void GameStartEmoticonsChoice::showZoboSpeaking() {
    if (auto* zobo = dynamic_cast<IZoboStates*>(_zoboStates.get())) zobo->showSpeakingState();
}

void GameStartEmoticonsChoice::emoticonChosen(int emoticon) {
    // Stored before the flight starts, so the pick stands even if the run ends while the emoticon
    // is still flying.
    choosenEmoticon = emoticon;
    flight_.start(emoticon, _container);
}

void GameStartEmoticonsChoice::magicEnded() {
    emoticons_.close();
    if (_zoboStates) _zoboStates->show();
    nextHandler();
}

void GameStartEmoticonsChoice::endRun() {
    // The flight works on the window, so it is stopped before the window closes.
    flight_.stop();
    emoticons_.close();
}

} // namespace zobolegs
