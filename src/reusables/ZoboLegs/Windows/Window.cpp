/*
 * Keeps a window's buttons in the order they were added and passes locking, unlocking and
 * unloading on to them before the window's own turn. A button's place in the list and its clip's
 * place in the content are handled separately, so either can exist without the other.
 */
#include "reusables/ZoboLegs/Windows/Window.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"

#include <algorithm>

namespace zobolegs {

Window::Window(ConstructionKey key, VisualObjectInitializerPtr initializer)
    : VisualObject(key, std::move(initializer)) {}

Window::~Window() = default;

void Window::addButton(std::shared_ptr<Button> button, bool addGraphics) {
    _enforceContentAvailability();
    if (!button) return;
    if (addGraphics) {
        // A button that has no clip yet is still listed, but its graphics are not added later.
        if (const auto clip = button->visualObject()) content()->addChild(clip);
    }
    buttons_.push_back(std::move(button));
}

void Window::removeButton(const std::shared_ptr<Button>& button, bool removeGraphics) {
    _enforceContentAvailability();
    if (!button) return;
    if (removeGraphics) {
        if (const auto clip = button->visualObject()) content()->removeChild(*clip);
    }
    const auto it = std::ranges::find(buttons_, button);
    // Takes out one entry only: a button added twice stays listed once and is still locked and
    // unloaded with the window.
    if (it != buttons_.end()) buttons_.erase(it);
}

std::shared_ptr<Button> Window::getButtonByName(const std::string& name) const {
    // Entries are used unchecked because addButton turns null away.
    const auto it =
        std::ranges::find_if(buttons_, [&](const auto& button) { return button->name() == name; });
    return it != buttons_.end() ? *it : nullptr;
}

void Window::lockInput() {
    _enforceContentAvailability();
    // Goes through a copy, so a button that changes the list while being locked cannot upset the
    // loop.
    for (const auto& button : std::vector(buttons_))
        button->lockInput();
    VisualObject::lockInput();
}

void Window::unlockInput() {
    _enforceContentAvailability();
    for (const auto& button : std::vector(buttons_))
        button->unlockInput();
    VisualObject::unlockInput();
}

void Window::unloading() {
    // A window dropped before its graphics arrived (its owner left early) is still unloaded in full:
    // raising here would leave the load running and the buttons alive.
    for (const auto& button : std::vector(buttons_))
        button->unload();
    VisualObject::unloading();
}

} // namespace zobolegs
