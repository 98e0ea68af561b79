/*
 * Keeps two positions in step: the frame shown and the index in _soundSequence, where page k has
 * sound k - 1. When a narration ends by itself, nextInfoFrame only turns the page, as the sequence
 * moves on alone; nextInfo turns the page the same way and then starts the narration too. prevInfo
 * and replayAnimation set both positions themselves. startInfo creates the sequence, and until
 * then the page methods return without doing anything.
 */
#include "reusables/ZoboLegs/Modules/SpecializedModules/InfoModule.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenuEvent.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"

#include <algorithm>

namespace zobolegs {

InfoModule::InfoModule(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu)
    : Module(std::move(settings), std::move(windowMenu)) {
    addEventListener(ModuleEvent::MODULE_UI_LOADED, this, &InfoModule::startInfo);
    // With task sounds as well, each end of one and a tapped-away task act as the next button.
    addEventListener(ModuleEvent::MODULE_TASK_SOUND_COMPLETE, this, &InfoModule::nextInfo);
    addEventListener(ModuleEvent::MODULE_TASK_INTERRUPTED, this, &InfoModule::nextInfo);
    if (hasReplaySlot() && _windowMenu)
        listen(*_windowMenu, WindowMenuEvent::REPLAY_TASK_BUTTON_CLICK, &InfoModule::replayAnimation);
}

// Decides both whether the constructor listens to the menu and whether _unload stops listening, so
// the two must keep using the same test. Null entries in the button list are skipped.
bool InfoModule::hasReplaySlot() const {
    const auto buttons = _moduleInitializer->menu_buttons();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const auto& button) { return button && button->name == MenuButtons::REPLAY_TASK; });
}

int InfoModule::pageCount() const {
    // A timeline of 6 frames gives 5 pages. No graphics, or a single frame, gives 0 and so no
    // narration files.
    return _graphics ? std::max(0, _graphics->totalFrames() - 1) : 0;
}

std::vector<std::string> InfoModule::narrationFiles() const {
    std::vector<std::string> files;
    for (int page = 1; page <= pageCount(); ++page)
        files.push_back(_soundNamePrefix + std::to_string(page) + ".mp3");
    return files;
}

// Null when there is no mascot or it lacks this interface, so callers test the result.
IZoboStates* InfoModule::infoMascot() const {
    return dynamic_cast<IZoboStates*>(_zoboStates.get());
}

void InfoModule::setButtonEnabled(const std::string& name, bool enabled) {
    if (const auto button = getButtonByName(name)) {
        if (enabled)
            button->enable();
        else
            button->disable();
    }
}

// A button that is absent counts as not disabled, so callers have nothing to enable.
bool InfoModule::buttonDisabled(const std::string& name) const {
    const auto button = getButtonByName(name);
    return button && !button->enabled();
}

void InfoModule::startInfo() {
    _soundSequence = AudioObject::create(narrationFiles(), true);
    if (auto* mascot = infoMascot()) mascot->showSpeakingState();
    listen(*_soundSequence, AudioObjectEvents::SOUND_COMPLETE, &InfoModule::nextInfoFrame);
    if (const auto next = getButtonByName(NEXT_BUTTON))
        listen(*next, ButtonEvents::PRESSED, &InfoModule::nextInfo);
    if (const auto prev = getButtonByName(PREV_BUTTON)) {
        listen(*prev, ButtonEvents::PRESSED, &InfoModule::prevInfo);
        // Page 1 has nothing before it; nextInfoFrame enables the button again.
        prev->disable();
    }
    resumeActivity();
    if (_windowMenu) _windowMenu->disableButton(MenuButtons::REPLAY_TASK);
}

void InfoModule::nextInfoFrame() {
    if (!_graphics || !_soundSequence) return;
    if (buttonDisabled(PREV_BUTTON)) setButtonEnabled(PREV_BUTTON, true);
    const int shown = _graphics->currentFrame();
    const int lastPage = pageCount();
    // With 5 pages, the step from page 4 to 5 disables next at once on iOS. Elsewhere that step
    // leaves it enabled, and it is disabled by the following call, made with page 5 already shown.
    if (Defaults::TARGET_OS == OperatingSystem::IOS) {
        // Next is disabled on arriving at the last page.
        if (shown < lastPage - 1) {
            _graphics->gotoAndStop(shown + 1);
        } else {
            setButtonEnabled(NEXT_BUTTON, false);
            if (shown != lastPage) _graphics->gotoAndStop(shown + 1);
        }
    } else if (shown < lastPage) {
        _graphics->gotoAndStop(shown + 1);
    } else {
        setButtonEnabled(NEXT_BUTTON, false);
    }
    // No sound playing is taken as the end of the narration, which is also what makes the replay
    // slot available.
    if (!_soundSequence->isPlaying()) {
        if (auto* mascot = infoMascot()) mascot->showWaitingState();
        dispatchEvent(ModuleEvent(INFO_SOUND_SEQUENCE_FINISHED));
        if (_windowMenu) _windowMenu->enableButton(MenuButtons::REPLAY_TASK);
    } else if (auto* mascot = infoMascot()) {
        mascot->showSpeakingState();
    }
    // A listener to the event sent above may have unloaded the module.
    if (unloaded()) return;
    dispatchEvent(ModuleEvent(INFO_SOUND_FINISHED));
}

void InfoModule::nextInfo() {
    if (!_graphics || !_soundSequence) return;
    // Registered before the page turns, so the frame built by that turn is caught.
    sendWhenFrameBuilt(NEXT_INFO);
    nextInfoFrame();
    if (unloaded()) return;
    // Before any narration has started there is none to count from: the page now shown speaks.
    const int started = _soundSequence->currentSoundIndex();
    // If the narration of page 2 (index 1) was the last started, index 2 plays. If none has
    // started and the turn went from page 1 to 2, index 1 plays.
    const int index = started < 0 ? _graphics->currentFrame() - 1 : started + 1;
    if (auto* mascot = infoMascot()) mascot->showSpeakingState();
    _soundSequence->playSequenceFromIndex(index);
    if (unloaded()) return;
    dispatchEvent(ModuleEvent(NEXT_INFO));
}

// Counts from the page shown, not from the last sound started: from page 3 it goes to page 2 and
// plays index 1.
void InfoModule::prevInfo() {
    if (!_graphics || !_soundSequence) return;
    const int shown = _graphics->currentFrame();
    if (shown <= 1) return;
    sendWhenFrameBuilt(PREV_INFO);
    if (auto* mascot = infoMascot()) mascot->showSpeakingState();
    if (buttonDisabled(NEXT_BUTTON)) setButtonEnabled(NEXT_BUTTON, true);
    _graphics->gotoAndStop(shown - 1);
    if (shown - 1 == 1) setButtonEnabled(PREV_BUTTON, false);
    // The narration of the page now shown: the one before the last started while page and narration
    // go together, and still the right one when nothing has started yet.
    _soundSequence->playSequenceFromIndex(shown - 2);
    if (unloaded()) return;
    dispatchEvent(ModuleEvent(PREV_INFO));
}

// Puts page, narration and both buttons back to their state at the start. The replay slot stays
// off until nextInfoFrame finds the narration over.
void InfoModule::replayAnimation() {
    if (!_graphics || !_soundSequence) return;
    if (_windowMenu) _windowMenu->disableButton(MenuButtons::REPLAY_TASK);
    if (auto* mascot = infoMascot()) mascot->showWaitingState();
    _soundSequence->playSequenceFromIndex(0);
    _graphics->gotoAndStop(1);
    setButtonEnabled(PREV_BUTTON, false);
    setButtonEnabled(NEXT_BUTTON, true);
}

void InfoModule::sendWhenFrameBuilt(const std::string& type) {
    // Only one type is held: a second call before the frame is built replaces the first, so a
    // quick next then previous sends only PREV_INFO from here.
    pendingFrameEvent_ = type;
    listen(*_graphics, runtime::DisplayEvent::FRAME_CONSTRUCTED, &InfoModule::frameBuilt);
}

void InfoModule::frameBuilt() {
    // The listener and the pending type are both cleared before the dispatch, so a handler that
    // turns the page again can set up a new send without losing it.
    unlisten(*_graphics, runtime::DisplayEvent::FRAME_CONSTRUCTED, &InfoModule::frameBuilt);
    const std::string type = std::exchange(pendingFrameEvent_, {});
    if (!type.empty()) dispatchEvent(ModuleEvent(type));
}

void InfoModule::_unload() {
    // A repeated call must not unload the sound or the base a second time.
    if (unloaded()) return;
    if (_soundSequence) _soundSequence->unload();
    if (_windowMenu && hasReplaySlot())
        unlisten(*_windowMenu, WindowMenuEvent::REPLAY_TASK_BUTTON_CLICK, &InfoModule::replayAnimation);
    Module::_unload();
}

} // namespace zobolegs
