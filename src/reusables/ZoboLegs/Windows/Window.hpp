#pragma once

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

class Button;

// A visual object that owns a list of buttons: it finds them by name and locks, unlocks and unloads them
// together with itself. Every module shows its graphics in one.
//
// addButton, removeButton, lockInput and unlockInput need the window's content and raise the content
// error before it has arrived. unload works in any state.
class Window : public VisualObject {
public:
    explicit Window(ConstructionKey key, VisualObjectInitializerPtr initializer);
    ~Window() override;

    static std::shared_ptr<Window> create(VisualObjectInitializerPtr initializer) {
        return make<Window>(std::move(initializer));
    }

    // The menu bar shown with the window; remembered only.
    void setWindowMenu(const std::shared_ptr<VisualObject>& menu) { windowMenu_ = menu; }
    std::shared_ptr<VisualObject> windowMenu() const { return windowMenu_.lock(); }

    // Appends the button (a button registered twice is listed twice); with addGraphics its content clip
    // also becomes a child of the window's content.
    void addButton(std::shared_ptr<Button> button, bool addGraphics = false);
    // With removeGraphics the button's content clip leaves the window's content (it must be a child of
    // it); then the button's first entry leaves the list. The button is not unloaded.
    void removeButton(const std::shared_ptr<Button>& button, bool removeGraphics = false);
    // The first listed button of that name, or null.
    std::shared_ptr<Button> getButtonByName(const std::string& name) const;
    const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }

    // Every listed button in list order, then the window itself.
    void lockInput() override;
    void unlockInput() override;
    // Unloads every listed button in list order, then the window; the list is kept.

protected:
    void unloading() override;

private:
    std::vector<std::shared_ptr<Button>> buttons_;
    std::weak_ptr<VisualObject> windowMenu_;
};

using WindowPtr = std::shared_ptr<Window>;

} // namespace zobolegs
