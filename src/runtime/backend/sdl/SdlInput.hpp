#pragma once

#include <SDL.h>

#include <cstdint>

namespace runtime {

class InputRouter;

// Turns SDL's input events into stage input. Window pixels map to the 800 × 600 stage on each
// axis (x * 800 / width, y * 600 / height); touch comes as SDL's finger events (normalised
// coordinates) and SDL's mouse events made up from touch are ignored. AC Back, Menu and End keys
// become the runtime's BACK, MENU and END; typed text goes to the focused field.
class SdlInput {
public:
    explicit SdlInput(InputRouter& input) : input_(input) {}

    // The window's size in the units of SDL's mouse coordinates.
    void setWindowSize(int width, int height);
    // Returns whether the event was input (and was fed to the router).
    bool handle(const SDL_Event& event);

private:
    double stageX(double windowX) const { return windowX * 800.0 / width_; }
    double stageY(double windowY) const { return windowY * 600.0 / height_; }

    InputRouter& input_;
    int width_ = 800, height_ = 600;
};

// The runtime's key code of an SDL key (0 for keys it has no code for), and the character a key
// event carries (0 for none).
std::uint32_t keyCodeOf(SDL_Keycode key);
std::uint32_t charCodeOf(SDL_Keycode key, Uint16 modifiers);

} // namespace runtime
