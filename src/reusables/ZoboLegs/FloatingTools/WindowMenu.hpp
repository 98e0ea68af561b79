#pragma once

#include "reusables/ZoboLegs/Buttons/MenuButton.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtonInitializer.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

class AlarmRing;
class VolumeButton;

// The menu bar: five slots and a volume button from "common/windowMenu.anim", built once by the loader
// and handed each module's list of slots. Each named slot shows its button's symbol (scaled to 0.6 of the
// slot), speaks its button's name on roll-over and reports a press as a WindowMenuEvent of its button.
//
// "floatingToolConstructed" goes out once per list, as soon as every named slot shows its symbol: for a
// bar already built that is inside setMenuButtons (listen first), for the first list after the slots'
// hover triggers are ready; an empty list, or one of only empty slots, sends it at the end of the apply.
class WindowMenu : public FloatingTool {
public:
    using MenuList = std::vector<std::shared_ptr<MenuButtonInitializer>>;

    static constexpr double SYMBOL_TO_BUTTON_RATIO = 0.6;
    static constexpr int NUMBER_OF_MENU_BUTTONS = 5;
    static inline const std::string SYMBOL_NAME = "buttonSymbol";
    // The name that means the volume button in enableButton and disableButton.
    static inline const std::string VOLUME = "volume";

    WindowMenu(ConstructionKey key, std::shared_ptr<runtime::DisplayObjectContainer> container,
               MenuList menuButtons, bool showVolume, bool showMenuBarAtCreation);
    ~WindowMenu() override;

    static std::shared_ptr<WindowMenu> create(std::shared_ptr<runtime::DisplayObjectContainer> container,
                                              MenuList menuButtons, bool showVolume = true,
                                              bool showMenuBarAtCreation = true) {
        return make<WindowMenu>(std::move(container), std::move(menuButtons), showVolume,
                                showMenuBarAtCreation);
    }

    // A symbol of size (w, h) in a slot whose states clip is (slotWidth, slotHeight): wider than the whole
    // slot, it takes 0.6 of the slot's width; otherwise 0.6 of its height (and may then be wider).
    static runtime::Point symbolSize(double w, double h, double slotWidth, double slotHeight);

    void setMenuButtons(MenuList menuButtons, bool showVolume, bool showMenuBar = true);
    // Each listed slot enabled as its enabledAtStart says (an empty slot stays disabled), locked, its
    // look refreshed.
    void setStartButtonsStates();
    // Each listed slot enabled as its enabledAtFinish says; locks stay.
    void setFinishButtonsStates();
    // The five slots and the volume button; the bar itself announces nothing.
    void lockInput() override;
    void unlockInput() override;
    void enableButton(const std::string& name);
    void disableButton(const std::string& name);
    // The slot showing that button's symbol, or null.
    MenuButtonPtr getMenuButtonByName(const std::string& name) const;
    const std::shared_ptr<VolumeButton>& volumeButton() const { return volumeButton_; }
    const std::array<MenuButtonPtr, NUMBER_OF_MENU_BUTTONS>& slotButtons() const { return slots_; }
    const MenuList& menuButtons() const { return list_; }
    // The alarm check, from the bar's ready step on.
    const std::shared_ptr<AlarmRing>& alarmRing() const { return alarmRing_; }

    void playBackgroundMusic();
    void pauseBackgroundMusic();
    void stopBackgroundMusic();
    void fadeOutBackgroundMusic(int intervalMs, double lowVolume);
    void fadeInBackgroundMusic(int intervalMs, double highVolume = std::numeric_limits<double>::quiet_NaN());

protected:
    void graphicsLoaded(runtime::Event& event) override;
    // The slot buttons and the volume button go with the bar.
    void unloading() override;

private:
    static std::shared_ptr<FloatingToolInitializer>
    settingsFor(std::shared_ptr<runtime::DisplayObjectContainer> c);
    std::shared_ptr<runtime::MovieClip> clip(const std::string& name) const;
    std::shared_ptr<runtime::MovieClip> slotClip(int slot) const;
    void createMenuButtonsInstances();
    void checkTriggersLoadStatus(runtime::Event& event);
    void slotReady(int slot);
    void updateMenuButtonsSymbols();
    // A slot with no button shows the art's empty socket instead of a disabled plate.
    void showSlotEmpty(int slot, bool empty);
    void addSymbol(int slot, const std::string& symbolClass);
    void symbolAddedToButton(int slot);
    void removeAllButtonsSymbols(const MenuList& next);
    void makeVolumeButton();
    void showVolumeButton(bool show);
    void menuButtonClicked(runtime::Event& event);
    void buttonTriggerStarted(runtime::Event& event);
    void buttonStateChanged(runtime::Event& event);
    int slotOf(const runtime::Event& event) const;

    MenuList list_;
    bool showVolume_;
    bool showMenuBarAtCreation_;
    std::array<MenuButtonPtr, NUMBER_OF_MENU_BUTTONS> slots_{};
    std::array<std::string, NUMBER_OF_MENU_BUTTONS> symbolClasses_{};
    int readySlots_ = 0;
    std::optional<double> namedDisabledAlpha_;
    bool slotsBuilt_ = false;
    std::shared_ptr<VolumeButton> volumeButton_;
    std::shared_ptr<AlarmRing> alarmRing_;
};

using WindowMenuPtr = std::shared_ptr<WindowMenu>;

} // namespace zobolegs
