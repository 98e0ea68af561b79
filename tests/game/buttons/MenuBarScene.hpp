#pragma once

#include "game/buttons/ButtonScene.hpp"
#include "runtime/anim/AnimCache.hpp"

#include <filesystem>

// The compiled menu bar of the build on the stage: slots "button_1".."button_5" (centred at x 52, 136,
// 220, 304, 388, y 548; child "states") and "volume_button" (11 frames, child "states", centred at
// (740, 546)), and its library with the symbols HomeSymbol … ExitSymbol. Sounds come from the build's
// data folder, so the background music is the real one.
class MenuBarScene : public ButtonScene {
protected:
    MenuBarScene() {
        const std::filesystem::path data = TIKOLO_DATA_DIR;
        run_.setSound(
            std::make_unique<runtime::HeadlessSoundSystem>(run_.scheduler(), data.parent_path().string()));
        run_.sound().setObserver(&sounds);
        zobolegs::Defaults::SOUND_FILES_PATH = "data/sound/";
        library = runtime::SymbolLibrary::create(
            runtime::readAnimFile((data / "graphics/common/windowMenu.anim").string(), "windowMenu.anim"));
        bar = library->instantiateRoot();
        run_.stage().addChild(bar);
    }

    std::shared_ptr<runtime::MovieClip> child(runtime::DisplayObjectContainer& parent,
                                              const std::string& name) {
        auto* found = parent.getChildByName(name);
        return found ? std::dynamic_pointer_cast<runtime::MovieClip>(found->shared()) : nullptr;
    }
    std::shared_ptr<runtime::MovieClip> slot(int index) {
        return child(*bar, "button_" + std::to_string(index));
    }

    std::shared_ptr<runtime::SymbolLibrary> library;
    std::shared_ptr<runtime::MovieClip> bar;
};
