/*
 * Keeps a second visual object, the symbol, in step with the button's state. Four listeners on the
 * button's own events enable or disable it, and they are registered only while a symbol is held:
 * setSymbolMC() and unloading() both remove them before letting the symbol go.
 */
#include "reusables/ZoboLegs/Buttons/MenuButton.hpp"

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"

namespace zobolegs {

MenuButton::MenuButton(ConstructionKey key, VisualObjectInitializerPtr initializer,
                       std::shared_ptr<runtime::MovieClip> statesClip)
    : Button(key, std::move(initializer), std::move(statesClip)) {}

MenuButton::~MenuButton() = default;

void MenuButton::setSymbolMC(std::shared_ptr<runtime::MovieClip> symbolClip) {
    if (symbol_) {
        // Needed before the swap because follow(true) below registers the same four handlers
        // again.
        follow(false);
        symbol_->unload();
        symbol_.reset();
    }
    symbol_ = VisualObject::create(VisualObjectInitializer::create(std::move(symbolClip)));
    follow(true);
    // The listeners report only later changes, so the present state has to be applied directly.
    if (enabled())
        symbol_->enable();
    else
        symbol_->disable();
}

void MenuButton::follow(bool on) {
    using E = VisualObjectEvents;
    if (on) {
        addEventListener(E::INPUT_LOCKED, this, &MenuButton::symbolToDisabled);
        addEventListener(E::INPUT_UNLOCKED, this, &MenuButton::symbolToNormal);
        addEventListener(E::DISABLED, this, &MenuButton::symbolToDisabled);
        addEventListener(E::ENABLED, this, &MenuButton::symbolToNormal);
    } else {
        removeEventListener(E::INPUT_LOCKED, this, &MenuButton::symbolToDisabled);
        removeEventListener(E::INPUT_UNLOCKED, this, &MenuButton::symbolToNormal);
        removeEventListener(E::DISABLED, this, &MenuButton::symbolToDisabled);
        removeEventListener(E::ENABLED, this, &MenuButton::symbolToNormal);
    }
}

void MenuButton::symbolToNormal(runtime::Event&) {
    if (symbol_) symbol_->enable();
}

void MenuButton::symbolToDisabled(runtime::Event&) {
    if (symbol_) symbol_->disable();
}

void MenuButton::unloading() {
    if (symbol_) {
        // The symbol is released before Button::unloading(), so events sent from there no longer
        // reach it.
        follow(false);
        symbol_->unload();
        symbol_.reset();
    }
    Button::unloading();
}

} // namespace zobolegs
