/*
 * Sorts each SDL event by type and hands it to the router as pointer, touch, key or text input,
 * with positions already in stage units. Mouse positions depend on the last window size accepted,
 * so a resize has to be reported before the mouse events that follow it. Key events pass through
 * two stateless lookups, one for the key's code and one for its character. The boolean result
 * tells the event loop whether the event was claimed here, which includes some events that are
 * dropped on purpose.
 */
#include "runtime/backend/sdl/SdlInput.hpp"

#include "runtime/input/InputRouter.hpp"
#include "runtime/input/Keys.hpp"

namespace runtime {

// A size with a zero or negative side is ignored and the last good one stays, so stageX and stageY
// never divide by zero.
void SdlInput::setWindowSize(int width, int height) {
    if (width > 0 && height > 0) width_ = width, height_ = height;
}

std::uint32_t keyCodeOf(SDL_Keycode key) {
    // SDL numbers the letters, the digits and F1 to F12 consecutively, so an offset from the first
    // is enough: SDLK_c gives Keys::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return Keys::A + std::uint32_t(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Keys::NUMBER_0 + std::uint32_t(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Keys::F1 + std::uint32_t(key - SDLK_F1);
    switch (key) {
    case SDLK_AC_BACK:
        return Keys::BACK;
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return Keys::MENU;
    case SDLK_END:
        return Keys::END;
    case SDLK_AC_SEARCH:
        return Keys::SEARCH;
    case SDLK_BACKSPACE:
        return Keys::BACKSPACE;
    case SDLK_TAB:
        return Keys::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Keys::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Keys::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Keys::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return Keys::ALTERNATE;
    case SDLK_ESCAPE:
        return Keys::ESCAPE;
    case SDLK_SPACE:
        return Keys::SPACE;
    case SDLK_PAGEUP:
        return Keys::PAGE_UP;
    case SDLK_PAGEDOWN:
        return Keys::PAGE_DOWN;
    case SDLK_HOME:
        return Keys::HOME;
    case SDLK_LEFT:
        return Keys::LEFT;
    case SDLK_UP:
        return Keys::UP;
    case SDLK_RIGHT:
        return Keys::RIGHT;
    case SDLK_DOWN:
        return Keys::DOWN;
    case SDLK_INSERT:
        return Keys::INSERT;
    case SDLK_DELETE:
        return Keys::DELETE_KEY;
    default:
        return 0;
    }
}

std::uint32_t charCodeOf(SDL_Keycode key, Uint16 modifiers) {
    // Letters come before the printable range below, which also contains them and would return
    // them in lower case whatever the modifiers.
    if (key >= SDLK_a && key <= SDLK_z) {
        // Shift and Caps Lock cancel each other: C with one of them gives 'A' + 2 = 67, with both
        // or neither 99.
        const bool capital = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
        return std::uint32_t(capital ? 'A' + (key - SDLK_a) : key);
    }
    if (key >= SDLK_SPACE && key < 127) return std::uint32_t(key);
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_DELETE:
        return 127;
    default:
        return 0;
    }
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Claimed but not forwarded: the same touch already arrives as finger events, and would
        // otherwise count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        input_.pointerMove(stageX(event.motion.x), stageY(event.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) return true;
        // For the right button only the press is forwarded; its release is claimed silently.
        if (event.button.button == SDL_BUTTON_RIGHT) {
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input_.secondaryDown(stageX(event.button.x), stageY(event.button.y));
            return true;
        }
        if (event.button.button != SDL_BUTTON_LEFT) return true;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input_.pointerDown(stageX(event.button.x), stageY(event.button.y));
        else
            input_.pointerUp(stageX(event.button.x), stageY(event.button.y));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window, so its pixel size plays no part: x = 0.25
        // is stage x 200.
        const double x = event.tfinger.x * 800.0, y = event.tfinger.y * 600.0;
        const auto id = static_cast<std::int64_t>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) input_.touchBegin(id, x, y);
        if (event.type == SDL_FINGERMOTION) input_.touchMove(id, x, y);
        if (event.type == SDL_FINGERUP) input_.touchEnd(id, x, y);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keysym& key = event.key.keysym;
        const std::uint32_t code = keyCodeOf(key.sym);
        // A key without a code is claimed, yet the router sees neither its press nor its release.
        if (code == 0) return true;
        KeyModifiers modifiers;
        modifiers.shift = (key.mod & KMOD_SHIFT) != 0;
        modifiers.ctrl = (key.mod & KMOD_CTRL) != 0;
        modifiers.alt = (key.mod & KMOD_ALT) != 0;
        if (event.type == SDL_KEYDOWN)
            input_.keyDown(code, charCodeOf(key.sym, key.mod), modifiers);
        else
            input_.keyUp(code, charCodeOf(key.sym, key.mod), modifiers);
        return true;
    }
    case SDL_TEXTINPUT:
        input_.textInput(event.text.text);
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            input_.pointerLeave();
            return true;
        }
        // Other window events are left to the caller.
        return false;
    default:
        return false;
    }
}

} // namespace runtime
