/*
 * Runs a windowed App on events queued by hand and checks that an exception in one listener stays
 * with that listener. The setup callback registers the listeners and fills SDL's queue, and the
 * App's event loop then delivers the events until the quit.
 */
#include "runtime/Runtime.hpp"
#include "runtime/backend/App.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Stage.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtime {
namespace {

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    // SDL copies the event into its queue, so the local one may go out of scope.
    SDL_PushEvent(&event);
}

// The window's own events (a resize, focus coming and going) reach the game's listeners; one that
// fails stops alone and the window goes on to the next event.
TEST(WindowEventErrors, AFailingResizeOrFocusListenerStopsAloneAndTheWindowGoesOn) {
    App app(AppOptions::parse({"--windowed", "--size", "320x240"}));
    std::vector<std::string> heard;
    const int code = app.run([&](App& a) {
        Stage& stage = a.runtime().stage();
        for (const auto& type : {DisplayEvent::RESIZE, DisplayEvent::DEACTIVATE, DisplayEvent::ACTIVATE}) {
            stage.addEventListener(type, [&heard](Event& e) { heard.push_back("first " + e.type()); });
            // The failing listener sits between two recording ones, so a "last" entry shows that
            // delivery continued past the exception.
            stage.addEventListener(type, [](Event& e) { throw Error("broken " + e.type()); });
            stage.addEventListener(type, [&heard](Event& e) { heard.push_back("last " + e.type()); });
        }
        // Drops events already queued, such as those from opening the window, which could add
        // entries to heard.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        // Queued last, so the three window events are handled before the loop ends.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first resize", "last resize", "first deactivate",
                                               "last deactivate", "first activate", "last activate"}));
    // The messages are kept in the order the events were delivered.
    EXPECT_EQ(app.runtime().errors(),
              (std::vector<std::string>{"broken resize", "broken deactivate", "broken activate"}));
}

} // namespace
} // namespace runtime
