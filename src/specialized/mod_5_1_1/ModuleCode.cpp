#include "specialized/mod_5_1_1/ModuleCode.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "specialized/mod_5_1_1/LiveClock.hpp"

#include <utility>

namespace mod_5_1_1 {

using zobolegs::Defaults;

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : GameModule(std::move(settings), std::move(menu)) {
    using E = zobolegs::ModuleEvent;
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAddedToStage);
    addEventListener(E::MODULE_UI_LOADED, this, &ModuleCode::UILoaded);
}

std::shared_ptr<runtime::MovieClip> ModuleCode::clip(const std::string& name) const {
    auto* object = _graphics ? _graphics->getChildByName(name) : nullptr;
    return object ? std::dynamic_pointer_cast<runtime::MovieClip>(object->shared()) : nullptr;
}

runtime::TextField* ModuleCode::field(const std::string& name) const {
    return _graphics ? dynamic_cast<runtime::TextField*>(_graphics->getChildByName(name)) : nullptr;
}

void ModuleCode::graphicsAddedToStage() {
    if (!_graphics) return;
    // The scenery of the hour, as the main menu last found it.
    if (const auto decor = clip("decor")) decor->gotoAndStop(Defaults::TIMP_ZI ? 1 : 2);
    if (Defaults::ALARMA_ON) {
        if (const auto button = clip("bt_alarma")) button->gotoAndStop(2);
        if (auto* hour = field("txtOra")) hour->setText(shownAlarmText(Defaults::ORA_ALARMA.value_or("")));
        if (auto* minute = field("txtMin"))
            minute->setText(shownAlarmText(Defaults::MIN_ALARMA.value_or("")));
    }
    updateCeas();
    clockTicks_.start(scope(), [this] { updateCeas(); });
}

void ModuleCode::updateCeas() {
    const HandAngles angles = handAnglesAt(runtime::Runtime::current().native().now());
    if (const auto hours = clip("mcOre")) hours->setRotation(angles.hour);
    if (const auto minutes = clip("mcMin")) minutes->setRotation(angles.minute);
    if (const auto seconds = clip("mcSec")) seconds->setRotation(angles.second);
}

void ModuleCode::UILoaded() {
    if (const auto clipOfButton = clip("bt_alarma")) {
        // Its frames show whether the alarm is armed, so the button does not show its states; it answers
        // the press, which the hover countdown never sends.
        const auto button = addGameButton(clipOfButton, false, true);
        button->setUseScriptedRolloverStyle(true);
        button->setDisabledAlpha(1);
        listen(*button, zobolegs::ButtonEvents::PRESSED, &ModuleCode::selecteazaButoane);
    }
    // Stops whatever sounds on the channel, a ring still going on included.
    _soundCeas = zobolegs::AudioObject::create({TICKING_SOUND}, true, CLOCK_CHANNEL, false, TICKING_VOLUME);
    listen(*_soundCeas, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::replaySoundCeas);
}

void ModuleCode::replaySoundCeas() {
    // A missing file ends its round at once; the sound object answers a replay of nothing with a debug
    // line instead of another round, so this loop cannot spin.
    if (_soundCeas) _soundCeas->playSequenceFromIndex(0);
}

void ModuleCode::selecteazaButoane() {
    const auto button = clip("bt_alarma");
    if (Defaults::ALARMA_ON) {
        Defaults::ALARMA_ON = false;
        if (button) button->gotoAndStop(1);
        return;
    }
    Defaults::ALARMA_ON = true;
    if (button) button->gotoAndStop(2);
    const auto* hour = field("txtOra");
    const auto* minute = field("txtMin");
    Defaults::ORA_ALARMA = storedAlarmText(hour ? hour->text() : "");
    Defaults::MIN_ALARMA = storedAlarmText(minute ? minute->text() : "");
}

void ModuleCode::unload() {
    _unload();
    // The scope has taken the listeners and the per-frame update away; the ticking ends with the screen.
    if (_soundCeas) {
        _soundCeas->unload();
        _soundCeas.reset();
    }
}

} // namespace mod_5_1_1
