#include "specialized/playingHistoryLoader/ModuleCode.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "runtime/core/Log.hpp"

#include <exception>

namespace playingHistoryLoader {

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::UILoaded);
}

void ModuleCode::UILoaded() {
    for (const auto& [name, sound] : {std::pair{YES, "common/da.mp3"}, std::pair{NO, "common/nu.mp3"}}) {
        const auto button = getButtonByName(name);
        if (!button) {
            runtime::debugLog("playingHistoryLoader: the question has no " + name);
            continue;
        }
        listen(*button, zobolegs::ButtonEvents::CLICK, &ModuleCode::buttonClicked);
        button->setRollOverSoundFileName(sound);
    }
}

void ModuleCode::buttonClicked(runtime::Event& event) {
    const auto* button = dynamic_cast<const zobolegs::VisualObject*>(event.target());
    // One answer only: the next module is already on its way.
    if (!button || answered_) return;
    answered_ = true;
    if (button->name() == NO) {
        // Both progress files are replaced together or both stay as they were; the child goes on either
        // way, with the history cleared for this run.
        try {
            zobolegs::RewardsSystem::resetPlayingHistory();
        } catch (const std::exception& error) {
            runtime::debugLog(std::string("playingHistoryLoader: the history could not be cleared: ") +
                              error.what());
        }
    }
    dispatchEvent(zobolegs::ModuleEvent(zobolegs::ModuleEvent::LOAD_NEXT_MODULE));
}

} // namespace playingHistoryLoader
