#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"
#include "reusables/ZoboLegs/utils/EachLocalSecond.hpp"

#include <memory>
#include <string>

namespace zobolegs {
class AudioObject;
}

namespace runtime {
class TextField;
}

namespace mod_5_1_1 {

// The live clock: hands that follow the local time, a ticking that goes on while the screen is shown,
// and the alarm the child sets by typing an hour and a minute and pressing the alarm button (pressed
// again, it disarms). The alarm is kept in Defaults and rung by the menu bar on whatever screen is shown.
// Nothing is verified or scored here.
class ModuleCode : public zobolegs::GameModule {
public:
    static inline const std::string CLASS_NAME = "mod_5_1_1::ModuleCode";
    static inline const std::string TICKING_SOUND = "d2_zc.mp3";
    static inline const std::string CLOCK_CHANNEL = "ceasAudioChannel";
    static constexpr double TICKING_VOLUME = 0.2;

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);

    void unload() override;
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    const std::shared_ptr<zobolegs::AudioObject>& soundCeas() const { return _soundCeas; }

protected:
    void showAnswer() override { answerShown(); }
    std::shared_ptr<runtime::DisplayObjectContainer> getPrintMC() override { return _graphics; }

private:
    void graphicsAddedToStage();
    void UILoaded();
    void updateCeas();
    void selecteazaButoane();
    void replaySoundCeas();
    std::shared_ptr<runtime::MovieClip> clip(const std::string& name) const;
    runtime::TextField* field(const std::string& name) const;

    std::shared_ptr<zobolegs::AudioObject> _soundCeas;
    // The clock's hands move once a second.
    zobolegs::EachLocalSecond clockTicks_;
};

} // namespace mod_5_1_1
