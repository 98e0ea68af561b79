/*
 * Feeds hand-built SDL events to an SdlInput and compares what listeners on the stage hear. The
 * fixture places one sprite and writes the mouse events reaching it, and the key presses reaching
 * the stage, as strings into heard_. Mouse positions come in window pixels and finger positions as
 * fractions of the window, and both must arrive in stage coordinates. Typed text is checked on a
 * focused text field instead.
 */
#include "runtime/backend/sdl/SdlInput.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/input/InputEvents.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/input/Keys.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace runtime {
namespace {

// The event starts zeroed, so fields not set here read as 0. A `which` of SDL_TOUCH_MOUSEID marks
// a mouse event that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x, e.button.y = y;
    e.button.which = which;
    return e;
}

// x and y run from 0 to 1 across the window, not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 100 × 100 target at stage (400, 300).
        target_->graphics().beginFill(0xFF0000);
        target_->graphics().drawRect(0, 0, 100, 100);
        target_->setPosition(400, 300);
        runtime_.stage().addChild(target_);
        for (const auto* type : {&MouseEvent::MOUSE_DOWN, &MouseEvent::MOUSE_UP, &MouseEvent::CLICK,
                                 &MouseEvent::RIGHT_MOUSE_DOWN}) {
            target_->addEventListener(*type, [this](Event& e) {
                const auto& m = *e.as<MouseEvent>();
                // The cast to int cuts the fraction off, so stage x 449.6 is recorded as 449.
                heard_.push_back(e.type() + " " + std::to_string(int(m.stageX)) + "," +
                                 std::to_string(int(m.stageY)));
            });
        }
        runtime_.stage().addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
            const auto& k = *e.as<KeyboardEvent>();
            heard_.push_back("key " + std::to_string(k.keyCode) + " " + std::to_string(k.charCode));
        });
        // The stage is 800 × 600, so x is scaled by 0.8 and y by 6/7: each axis has its own
        // factor.
        input_.setWindowSize(1000, 700);
    }

    // Declared before input_, which is built from this runtime's input router and has to be
    // destroyed before it.
    Runtime runtime_{Runtime::TimeKind::Virtual, 1};
    SdlInput input_{runtime_.input()};
    std::shared_ptr<Sprite> target_ = Sprite::create();
    std::vector<std::string> heard_;
};

TEST_F(SdlInputTest, WindowPixelsMapToTheStageOnEachAxis) {
    // Stage (450, 330) is window (562.5, 385) at 1000 × 700.
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 562, 385));
    // The release is one pixel to the right of the press: 562 × 0.8 = 449.6 and 563 × 0.8 = 450.4.
    // Both lie on the target, so a click still follows.
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 563, 385));
    EXPECT_EQ(heard_, (std::vector<std::string>{"mouseDown 449,330", "mouseUp 450,330", "click 450,330"}));
    // Just left of the target: window x 499 is stage 399.2.
    heard_.clear();
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 499, 385));
    EXPECT_TRUE(heard_.empty());
}

TEST_F(SdlInputTest, TheRightButtonOnlySendsItsOwnPressAndOtherButtonsNothing) {
    // All four events land on the target, where left-button events would be recorded as mouseDown,
    // mouseUp and click; only the right press may leave an entry.
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 562, 385, 0, SDL_BUTTON_RIGHT));
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 562, 385, 0, SDL_BUTTON_RIGHT));
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 562, 385, 0, SDL_BUTTON_MIDDLE));
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 562, 385, 0, SDL_BUTTON_MIDDLE));
    EXPECT_EQ(heard_, (std::vector<std::string>{"rightMouseDown 449,330"}));
}

TEST_F(SdlInputTest, TouchUsesFingersAndIgnoresTheMouseMadeFromThem) {
    // The position is on the target, so only the touch id can keep this press from being heard.
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 562, 385, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(heard_.empty());
    // Normalised (0.5625, 0.55) is stage (450, 330); a second finger does not act as the pointer.
    input_.handle(finger(SDL_FINGERDOWN, 7, 0.5625f, 0.55f));
    input_.handle(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    // Finger 8 comes and goes at stage (80, 60) while finger 7 is still down. Finger 7's own
    // release must still complete the click on the target.
    input_.handle(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    input_.handle(finger(SDL_FINGERUP, 7, 0.5625f, 0.55f));
    EXPECT_EQ(heard_, (std::vector<std::string>{"mouseDown 450,330", "mouseUp 450,330", "click 450,330"}));
}

TEST_F(SdlInputTest, DeviceKeysAndTypedText) {
    input_.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    input_.handle(key(SDL_KEYDOWN, SDLK_MENU));
    input_.handle(key(SDL_KEYDOWN, SDLK_END));
    // With shift held the character is "A", whose code 65 equals the key code. The device keys
    // above give no character, hence their 0.
    input_.handle(key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
    input_.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(heard_, (std::vector<std::string>{"key " + std::to_string(Keys::BACK) + " 0",
                                                "key " + std::to_string(Keys::MENU) + " 0",
                                                "key " + std::to_string(Keys::END) + " 0", "key 65 65",
                                                "key 13 13"}));

    auto field = TextField::create();
    field->setEditable(true);
    runtime_.stage().addChild(field);
    // The text event carries no position, so the focus decides which field receives it.
    runtime_.stage().setFocus(field.get());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // "ț" takes two bytes in UTF-8, so this also checks that a multi-byte character arrives whole.
    std::strcpy(text.text.text, "ța");
    input_.handle(text);
    EXPECT_EQ(field->text(), "ța");
}

} // namespace
} // namespace runtime
