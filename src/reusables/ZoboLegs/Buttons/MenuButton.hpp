#pragma once

#include "reusables/ZoboLegs/Buttons/Button.hpp"

namespace zobolegs {

// A button of a menu-bar slot that carries a symbol picture. The symbol lies beside the slot's states
// clip, so the states clip's looks do not reach it; it takes its own looks from the button: disabled while
// the button is disabled or locked, normal when it is enabled or unlocked.
class MenuButton : public Button {
public:
    MenuButton(ConstructionKey key, VisualObjectInitializerPtr initializer,
               std::shared_ptr<runtime::MovieClip> statesClip = nullptr);
    ~MenuButton() override;

    static std::shared_ptr<MenuButton> create(VisualObjectInitializerPtr initializer,
                                              std::shared_ptr<runtime::MovieClip> statesClip = nullptr) {
        return make<MenuButton>(std::move(initializer), std::move(statesClip));
    }

    // Wraps the clip (already on screen) as the symbol, which from now on follows the button; an earlier
    // symbol stops following and is unloaded (its clip stays where it is). The new symbol takes the look of
    // the button's present state at once.
    void setSymbolMC(std::shared_ptr<runtime::MovieClip> symbolClip);
    const VisualObjectPtr& symbol() const { return symbol_; }

protected:
    void unloading() override;

private:
    void follow(bool on);
    void symbolToNormal(runtime::Event&);
    void symbolToDisabled(runtime::Event&);

    VisualObjectPtr symbol_;
};

using MenuButtonPtr = std::shared_ptr<MenuButton>;

} // namespace zobolegs
