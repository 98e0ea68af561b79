#include "game/example_module/mod_9_9_9/ModuleCode.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "reusables/ZoboLegs/utils/ClassRef.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/time/Tween.hpp"

namespace mod_9_9_9 {

using zobolegs::AudioObject;
using zobolegs::AudioObjectEvents;
using zobolegs::InputEvent;

void Initializer::registerClass() {
    zobolegs::ClassRegistry<example::ModuleSettings>::add<Initializer>(CLASS_NAME);
}

std::shared_ptr<example::ModuleLogic> Initializer::start(runtime::DisplayObjectContainer& container) {
    return ModuleCode::create(*this, container);
}

ModuleCode::ModuleCode(ConstructionKey, const Initializer& settings,
                       runtime::DisplayObjectContainer& container)
    : settings_(settings), container_(container) {}

std::shared_ptr<ModuleCode> ModuleCode::create(const Initializer& settings,
                                               runtime::DisplayObjectContainer& container) {
    auto module = std::make_shared<ModuleCode>(ConstructionKey{}, settings, container);
    module->start();
    return module;
}

ModuleCode::~ModuleCode() {
    unload();
}

void ModuleCode::start() {
    // What the module lets go of while it still runs (the narration) is held by its scope. The module
    // loader does this for every module; a module started by hand does it itself.
    runtime::Runtime::current().setCurrentScope(&scope());

    board_ = runtime::MovieClip::create();
    board_->graphics().beginFill(0x3366CC);
    board_->graphics().drawRect(0, 0, 100, 100);
    board_->graphics().endFill();
    container_.addChild(board_);
    next_ = zobolegs::VisualObject::create(zobolegs::VisualObjectInitializer::create(board_));
    listen(*next_, InputEvent::CLICK, &ModuleCode::onNextClicked);

    // A one-off narration: nobody keeps it, it plays to its end (or to the module's).
    auto narration = AudioObject::create(settings_.narration, true);
    listen(*narration, AudioObjectEvents::SEQUENCE_COMPLETE,
           [this](runtime::Event&) { settings_.report("narrated"); });

    callLater(settings_.hintDelayMs, [this] { settings_.report("hint"); });
    callEvery(settings_.blinkIntervalMs, [this] { settings_.report("blink"); });

    // The board fades in; the tween is held until it completes or the module ends.
    auto board = board_;
    auto fadeIn = std::make_shared<runtime::Tween>(
        runtime::Runtime::current().tweens(),
        std::vector<runtime::TweenProperty>{{[board](double alpha) { board->setAlpha(alpha); }, 0, 1}}, 2000);
    listen(*fadeIn, runtime::Tween::COMPLETE, [this](runtime::Event&) { settings_.report("faded in"); });
    scope().holdUntil(fadeIn, {runtime::Tween::COMPLETE}, [tween = fadeIn.get()] { tween->stop(); });
    fadeIn->start();
}

void ModuleCode::onNextClicked() {
    settings_.report("next");
    unload(); // from inside its own handler: the rest of this handler still runs on a live object
    settings_.report("after unload");
}

void ModuleCode::unload() {
    if (!beginUnload(this)) return;
    // The scope has ended: listeners, tasks, the tween and the narration are gone. What remains is
    // what the module owns outright.
    if (next_) next_->unload();
    if (board_ && board_->parent() == &container_) container_.removeChild(*board_);
    settings_.report("unloaded");
}

} // namespace mod_9_9_9
