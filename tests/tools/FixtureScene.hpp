#pragma once

#include "runtime/anim/AnimLoader.hpp"
#include "runtime/backend/App.hpp"

#include <memory>
#include <string>
#include <vector>

namespace scene {

// A fixture scene on the stage of an App: the root clip of an .anim file, whose children named
// "bt_..." become buttons (button mode, a soft shadow glow) that report a click by writing
// "clicked NAME" to standard output and to the trace, and may then end the program.
class FixtureScene {
public:
    FixtureScene(runtime::App& app, const std::string& animPath, bool quitOnClick);
    ~FixtureScene();

    bool loaded() const { return loader_.loaded(); }
    const std::vector<std::string>& clicks() const { return clicks_; }

private:
    void show();

    runtime::App& app_;
    runtime::AnimLoader loader_;
    bool quitOnClick_;
    std::vector<std::string> clicks_;
};

} // namespace scene
