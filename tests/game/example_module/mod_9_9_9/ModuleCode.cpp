#include "game/example_module/mod_9_9_9/ModuleCode.hpp"

#include "game/example_module/mod_9_9_9/Initializer.hpp"
#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/time/Tween.hpp"

namespace mod_9_9_9 {

using zobolegs::ModuleEvent;

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : GameModule(std::move(settings), std::move(menu)) {
    // The module's own notices: listened to on itself, they go with it.
    addEventListener(ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::uiLoaded);
    addEventListener(ModuleEvent::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE, this, &ModuleCode::taskSpoken);
}

const Initializer& ModuleCode::settings() const {
    return static_cast<const Initializer&>(*_moduleInitializer);
}

void ModuleCode::uiLoaded() {
    // Another object's events: through the scope, so they end with the module.
    if (const auto board = getButtonByName("bt_a"))
        listen(*board, zobolegs::ButtonEvents::PRESSED, &ModuleCode::boardPressed);

    // The picture fades in; the tween is held until it completes or the module ends.
    const auto picture = _graphics;
    auto fadeIn = std::make_shared<runtime::Tween>(
        runtime::Runtime::current().tweens(),
        std::vector<runtime::TweenProperty>{{[picture](double alpha) { picture->setAlpha(alpha); }, 0.3, 1}},
        1000);
    scope().holdUntil(fadeIn, {runtime::Tween::COMPLETE}, [tween = fadeIn.get()] { tween->stop(); });
    fadeIn->start();
}

void ModuleCode::taskSpoken() {
    const auto board = getButtonByName("bt_a");
    if (!board) return;
    callEvery(settings().blinkIntervalMs,
              [clip = board->visualObject()] { clip->setAlpha(clip->alpha() < 1 ? 1 : 0.6); });
    // A one-off sound nobody keeps: it plays to its end, or to the module's.
    callLater(settings().hintDelayMs, [] { zobolegs::AudioObject::create({"aparitie.mp3"}, true); });
}

void ModuleCode::boardPressed() {
    // Back to the menu: the loader unloads this module (inside this handler) and loads the home module.
    dispatchEvent(ModuleEvent(ModuleEvent::LOAD_HOME_MODULE));
}

} // namespace mod_9_9_9
