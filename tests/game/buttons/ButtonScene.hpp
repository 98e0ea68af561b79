#pragma once

#include "game/defaults/ConfiguredGame.hpp"
#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Buttons/ButtonTrigger.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioChannels.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayTestSupport.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/media/SoundRecorder.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Buttons on the headless stage. The hover countdown comes from the compiled common graphics of the
// build (TIKOLO_DATA_DIR); sounds are named relative to the fixtures folder:
//   "game/buttons/silence-8000ms.mp3", "game/buttons/silence-5000ms.mp3", "sound/silence-200ms.mp3".
// The pointer is driven through the input router and the clock by advance().
class ButtonScene : public ConfiguredGame {
protected:
    static inline const std::string kSound8s = "game/buttons/silence-8000ms.mp3";
    static inline const std::string kSound5s = "game/buttons/silence-5000ms.mp3";

    ButtonScene() {
        switchSeparatorAsStartUpDoes();
        run_.setApplicationFolder(std::filesystem::path(TIKOLO_DATA_DIR).parent_path().string());
        zobolegs::Defaults::SOUND_FILES_PATH = "";
        run_.setSound(std::make_unique<runtime::HeadlessSoundSystem>(run_.scheduler(), TIKOLO_FIXTURES_DIR));
        run_.sound().setObserver(&sounds);

        runtime::testing::LibraryBuilder lib("buttons.anim");
        lib.box("Plate", 80, 80);
        lib.clip("ButtonClip", 3).children.push_back(runtime::testing::placement("Plate", "", 1, 3));
        library_ = lib.build();
    }
    ~ButtonScene() override { run_.sound().setObserver(nullptr); }

    // An 80 × 80 three-frame clip with its top left at (x, y) on the stage.
    std::shared_ptr<runtime::MovieClip> buttonClip(const std::string& name, double x = 300, double y = 300) {
        auto clip = library_->instantiateClip("ButtonClip");
        clip->setName(name);
        clip->setPosition(x, y);
        run_.stage().addChild(clip);
        return clip;
    }
    zobolegs::ButtonPtr makeButton(const std::string& name = "bt", double x = 300, double y = 300) {
        return zobolegs::Button::create(zobolegs::VisualObjectInitializer::create(buttonClip(name, x, y)));
    }

    void pointerTo(double x, double y) { run_.input().pointerMove(x, y); }
    void pointerAway() { run_.input().pointerMove(5, 595); }

    double now() { return run_.clock().nowMs(); }
    // Records "<type>" for each of the types, on the button (through its visual-object listening).
    void record(zobolegs::Button& button, const std::vector<std::string>& types) {
        for (const auto& type : types)
            button.addEventListener(type, [this](runtime::Event& e) { log.push_back(e.type()); });
    }
    int startsOn(const std::string& channel) const {
        return static_cast<int>(std::ranges::count_if(sounds.lines, [&](const std::string& line) {
            return line.find(" start " + channel + " ") != std::string::npos;
        }));
    }

    SoundRecorder sounds{run_.clock()};
    std::vector<std::string> log;

private:
    std::shared_ptr<runtime::SymbolLibrary> library_;
};
