// Runs the app shell on a fixture scene: tikolo-scene [app options] [--quit-on-click] [FILE.anim]
#include "FixtureScene.hpp"

#include "runtime/backend/App.hpp"

#include <exception>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    try {
        auto options = runtime::AppOptions::parse(argc, argv);
        std::string scenePath = TIKOLO_FIXTURES_DIR "/scenes/clock_scene.anim";
        bool quitOnClick = false;
        for (const auto& arg : options.rest) {
            // Among the arguments the app options left over, unknown ones starting with two dashes
            // throw; anything else is the scene path, and the last one given wins.
            if (arg == "--quit-on-click")
                quitOnClick = true;
            else if (arg.rfind("--", 0) == 0)
                throw std::runtime_error("tikolo-scene : unknown option " + arg);
            else
                scenePath = arg;
        }
        runtime::App app(options);
        std::unique_ptr<scene::FixtureScene> fixture;
        const int code = app.run([&](runtime::App& a) {
            fixture = std::make_unique<scene::FixtureScene>(a, scenePath, quitOnClick);
        });
        // The fixture refers to the app and detaches its clip on destruction, so it goes while the
        // app still exists.
        fixture.reset();
        return code;
    } catch (const std::exception& e) {
        // Code 2 marks an exception, apart from 3 for a failed scene load.
        std::cerr << e.what() << std::endl;
        return 2;
    }
}
