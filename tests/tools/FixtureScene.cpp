/*
 * Shows the root clip of an .anim file once its loader reports completion, and wires the clip's
 * buttons at that moment. A failed load prints the message and requests exit code 3 instead. The
 * destructor takes the clip off its parent again.
 */
#include "FixtureScene.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/backend/headless/Trace.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputEvents.hpp"

#include <filesystem>
#include <iostream>

namespace scene {

using namespace runtime;

FixtureScene::FixtureScene(App& app, const std::string& animPath, bool quitOnClick)
    : app_(app), loader_(std::filesystem::path(animPath).parent_path().string()), quitOnClick_(quitOnClick) {
    // Both listeners are in place before load is called, so no outcome can be missed.
    loader_.addEventListener(AnimLoader::COMPLETE, [this](Event&) { show(); });
    loader_.addEventListener(AnimLoader::IO_ERROR, [this](Event& e) {
        std::cerr << e.as<AnimErrorEvent>()->message() << std::endl;
        app_.requestExit(3);
    });
    loader_.load(std::filesystem::path(animPath).filename().string());
}

FixtureScene::~FixtureScene() {
    // Without content, or with content that has no parent, there is nothing to detach.
    if (const auto& content = loader_.content(); content && content->parent())
        content->parent()->removeChild(*content);
}

void FixtureScene::show() {
    auto& content = *loader_.content();
    app_.runtime().stage().addChild(loader_.content());
    for (const auto& child : content.children()) {
        // A match at position 0 is a prefix test: "x_bt_a" is skipped.
        if (child->name().rfind("bt_", 0) != 0) continue;
        child->setButtonMode(true);
        child->setFilters({GlowFilter{0x000000, 0.35, 12, 12, 1.2, 2}});
        const std::string name = child->name();
        child->addEventListener(MouseEvent::CLICK, [this, name](Event&) {
            clicks_.push_back(name);
            std::cout << "clicked " << name << std::endl;
            app_.trace().write("clicked " + name);
            if (quitOnClick_) app_.requestExit(0);
        });
    }
    app_.trace().write("scene-shown " + loader_.name());
}

} // namespace scene
