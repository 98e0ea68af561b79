#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/FinalEmoticonsAndRewardChoice.hpp"

#include <array>
#include <memory>
#include <string>

namespace playingHistoryLoader {

// Asks whether to keep what was played so far: yes keeps the stored history, no clears it through the
// rewards facade; either answer then loads the next module. It also holds the run's emoticon counters.
class ModuleCode : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "playingHistoryLoader::ModuleCode";
    static inline const std::string YES = "bt_da";
    static inline const std::string NO = "bt_nu";

    // How often each of the four emoticons was picked in this run (emoticon n at n - 1); never stored.
    // The end-of-level sequence, which raises them, keeps them under the game's own layer.
    static inline std::array<int, 4>& collectedEmoticons =
        zobolegs::FinalEmoticonsAndRewardChoice::collectedEmoticons;

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void UILoaded();
    void buttonClicked(runtime::Event& event);

    bool answered_ = false;
};

} // namespace playingHistoryLoader
