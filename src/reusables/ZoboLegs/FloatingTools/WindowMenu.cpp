/*
 * Builds a bar of five slot buttons and a volume button on loaded art, and redraws the slots for
 * each list it is given. Once the art is there, graphicsLoaded creates the buttons, slotReady
 * counts them, and the fifth lets updateMenuButtonsSymbols draw the stored list. From then on
 * setMenuButtons clears the old symbols and draws the new list at once. List entry i, slots_[i]
 * and symbolClasses_[i] all describe one slot, so their indexes must stay in step. A press goes
 * from slot to list entry to table row and leaves as a WindowMenuEvent.
 */
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Buttons/VolumeButton.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/AlarmRing.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenuEvent.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"

#include <algorithm>

namespace zobolegs {

namespace {

// One row ties a button name to its symbol's library class, its roll-over sound and its click
// type. The strings are held by reference, so they must outlive the row; the sound is a pointer to
// member and needs a DefaultSounds object to be read.
struct SlotButton {
    const std::string& name;
    const char* symbol;
    const SoundValue DefaultSounds::*rollOver;
    const std::string& clickType;
};

const std::vector<SlotButton>& buttonTable() {
    using M = MenuButtons;
    using E = WindowMenuEvent;
    using S = DefaultSounds;
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    // A name without a row gets no symbol, and its press is not reported.
    static const std::vector<SlotButton> table = {
        {M::HOME, "HomeSymbol", &S::HOME_BUTTON_ROLLOVER_SOUND, E::HOME_BUTTON_CLICK},
        {M::BACK, "BackSymbol", &S::BACK_BUTTON_ROLLOVER_SOUND, E::BACK_BUTTON_CLICK},
        {M::HELP, "HelpSymbol", &S::HELP_BUTTON_ROLLOVER_SOUND, E::HELP_BUTTON_CLICK},
        {M::ABOUT, "AboutSymbol", &S::ABOUT_BUTTON_ROLLOVER_SOUND, E::ABOUT_BUTTON_CLICK},
        {M::VERIFY, "VerifySymbol", &S::VERIFY_BUTTON_ROLLOVER_SOUND, E::VERIFY_BUTTON_CLICK},
        {M::REPLAY_TASK, "ReplaySymbol", &S::REPLAY_TASK_BUTTON_ROLLOVER_SOUND, E::REPLAY_TASK_BUTTON_CLICK},
        {M::PRINT, "PrintSymbol", &S::PRINT_BUTTON_ROLLOVER_SOUND, E::PRINT_BUTTON_CLICK},
        {M::EXIT, "ExitSymbol", &S::EXIT_BUTTON_ROLLOVER_SOUND, E::EXIT_BUTTON_CLICK},
    };
    return table;
}

const SlotButton* lookUp(const std::string& name) {
    for (const auto& entry : buttonTable())
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace

// Static because it runs before the base class is constructed, when no member may be touched yet.
std::shared_ptr<FloatingToolInitializer>
WindowMenu::settingsFor(std::shared_ptr<runtime::DisplayObjectContainer> c) {
    auto settings = std::make_shared<FloatingToolInitializer>();
    settings->setFilename(Defaults::WINDOW_MENU_FILENAME);
    settings->container = std::move(c);
    return settings;
}

WindowMenu::WindowMenu(ConstructionKey key, std::shared_ptr<runtime::DisplayObjectContainer> container,
                       MenuList menuButtons, bool showVolume, bool showMenuBarAtCreation)
    : FloatingTool(key, settingsFor(std::move(container)), "WindowMenu", EventsClass::of<WindowMenuEvent>()),
      list_(std::move(menuButtons)), showVolume_(showVolume), showMenuBarAtCreation_(showMenuBarAtCreation) {}

WindowMenu::~WindowMenu() = default;

// Null also when there is no content, so one test in the callers covers a bar without art too.
std::shared_ptr<runtime::MovieClip> WindowMenu::clip(const std::string& name) const {
    const auto root = content();
    return root ? childClip(*root, name) : nullptr;
}

// Slots count from 0 in code and from 1 in the art: slot 0 is button_1 and slot 4 is button_5.
std::shared_ptr<runtime::MovieClip> WindowMenu::slotClip(int slot) const {
    return clip("button_" + std::to_string(slot + 1));
}

void WindowMenu::graphicsLoaded(runtime::Event& event) {
    // Hidden before the base step, so that whatever this step sets off comes after the hiding.
    if (!showMenuBarAtCreation_) hide();
    FloatingTool::graphicsLoaded(event);
    for (int slot = 0; slot < NUMBER_OF_MENU_BUTTONS; ++slot)
        if (const auto slotClipNow = slotClip(slot))
            if (const auto states = childClip(*slotClipNow, "states")) states->gotoAndStop(1);
    // With no volume button wanted, the art's own clip is still there and has to be hidden
    // directly.
    if (showVolume_)
        makeVolumeButton();
    else if (const auto volume = clip("volume_button"))
        volume->setVisible(false);
    createMenuButtonsInstances();
    // One ring per bar, and only with content to attach to. It also gets the container around the
    // bar's outer clip, or null when there is none.
    if (const auto bar = content(); bar && !alarmRing_) {
        alarmRing_ = AlarmRing::create();
        auto* holder = outerClip() ? outerClip()->parent() : nullptr;
        alarmRing_->start(*bar,
                          holder ? std::static_pointer_cast<runtime::DisplayObjectContainer>(holder->shared())
                                 : nullptr);
    }
}

void WindowMenu::makeVolumeButton() {
    const auto volume = clip("volume_button");
    // Reached from both graphicsLoaded and setMenuButtons, so an existing button is kept instead
    // of a second one being built on the same clip.
    if (!volume || volumeButton_) return;
    if (const auto states = childClip(*volume, "states")) states->gotoAndStop(1);
    volume->gotoAndStop(1);
    volumeButton_ = VolumeButton::create(VisualObjectInitializer::create(volume));
}

void WindowMenu::createMenuButtonsInstances() {
    // A slot whose clip is missing stays null and is never counted, so the ready step needs all
    // five clips in the art.
    readySlots_ = 0;
    for (int slot = 0; slot < NUMBER_OF_MENU_BUTTONS; ++slot) {
        const auto slotClipNow = slotClip(slot);
        if (!slotClipNow) continue;
        slots_[slot] = MenuButton::create(VisualObjectInitializer::create(slotClipNow),
                                          childClip(*slotClipNow, "states"));
        // With triggers on, a slot becomes ready when its own trigger reaches the stage, in
        // whatever order that happens. With them off, the loop below marks the slots ready once
        // all are created.
        if (Defaults::BUTTON_TRIGGER_ENABLED)
            listen(*slots_[slot], ButtonEvents::TRIGGER_ADDED_TO_STAGE, &WindowMenu::checkTriggersLoadStatus);
    }
    if (!Defaults::BUTTON_TRIGGER_ENABLED)
        for (int slot = 0; slot < NUMBER_OF_MENU_BUTTONS; ++slot)
            if (slots_[slot]) slotReady(slot);
}

void WindowMenu::checkTriggersLoadStatus(runtime::Event& event) {
    const int slot = slotOf(event);
    if (slot < 0) return;
    // Dropping the listener keeps a repeated event from counting one slot twice and reaching five
    // too early.
    unlisten(*slots_[slot], ButtonEvents::TRIGGER_ADDED_TO_STAGE, &WindowMenu::checkTriggersLoadStatus);
    slotReady(slot);
}

void WindowMenu::slotReady(int slot) {
    listen(*slots_[slot], InputEvent::PRESSED, &WindowMenu::menuButtonClicked);
    listen(*slots_[slot], ButtonEvents::TRIGGER_STARTED, &WindowMenu::buttonTriggerStarted);
    // Only the slot that brings the count to exactly five goes on. Until slotsBuilt_ is set,
    // setMenuButtons merely stores its list, so what gets drawn here is the latest list handed in.
    if (++readySlots_ != NUMBER_OF_MENU_BUTTONS) return;
    slotsBuilt_ = true;
    dispatchEvent(WindowMenuEvent::BUTTONS_CONSTRUCTED);
    updateMenuButtonsSymbols();
}

// Matches by identity. The cast makes both sides EventDispatcher pointers, the form in which the
// event names its target. Callers must test for -1 before they index slots_.
int WindowMenu::slotOf(const runtime::Event& event) const {
    for (int slot = 0; slot < NUMBER_OF_MENU_BUTTONS; ++slot)
        if (slots_[slot] &&
            static_cast<const runtime::EventDispatcher*>(slots_[slot].get()) == event.target())
            return slot;
    return -1;
}

void WindowMenu::showSlotEmpty(int slot, bool empty) {
    const auto slotClipNow = slotClip(slot);
    if (!slotClipNow || !slots_[static_cast<std::size_t>(slot)]) return;
    auto* socket = slotClipNow->getChildByName("empty");
    if (!socket) return;
    socket->setVisible(empty);
    if (const auto states = childClip(*slotClipNow, "states")) states->setVisible(!empty);
    // An empty slot is off for good: it keeps its socket's own look, not the dimmed, blurred one.
    auto& button = *slots_[static_cast<std::size_t>(slot)];
    // The usual disabled alpha is saved before 1 replaces it, and returns when the slot gets a
    // button again: 0.5 becomes 1 on emptying and 0.5 again on naming. Testing against 1 keeps a
    // second empty list from saving the 1 itself.
    if (empty && button.disabledAlpha() != 1) {
        namedDisabledAlpha_ = button.disabledAlpha();
        button.setDisabledAlpha(1);
    } else if (!empty && namedDisabledAlpha_) {
        button.setDisabledAlpha(*namedDisabledAlpha_);
    }
}

void WindowMenu::updateMenuButtonsSymbols() {
    // Entries past the fifth have no slot and are not drawn, while a short list leaves slots over:
    // with three entries count is 3, and slots 3 and 4 are shown empty and disabled by the last
    // loop.
    const std::size_t count = std::min<std::size_t>(list_.size(), NUMBER_OF_MENU_BUTTONS);
    for (std::size_t i = 0; i < NUMBER_OF_MENU_BUTTONS; ++i)
        showSlotEmpty(static_cast<int>(i), i >= count || list_[i]->name.empty());
    // The addSymbol call that completes the set reports the tool as constructed from inside this
    // loop, before the disabling loops below have run.
    for (std::size_t i = 0; i < count; ++i) {
        const auto* entry = lookUp(list_[i]->name);
        if (!entry || !slots_[i]) continue;
        slots_[i]->setRollOverSoundFileName((DefaultSounds::get().*(entry->rollOver)).asText());
        addSymbol(static_cast<int>(i), entry->symbol);
        if (Defaults::HIDE_UNUSED_MENU_BUTTONS) slots_[i]->show();
    }
    // This loop only disables. A named entry that starts enabled is skipped, and its button keeps
    // the state it had.
    for (std::size_t i = 0; i < count; ++i) {
        if (!slots_[i] || (!list_[i]->name.empty() && list_[i]->enabledAtStart)) continue;
        slots_[i]->disable();
        if (list_[i]->name.empty() && Defaults::HIDE_UNUSED_MENU_BUTTONS) slots_[i]->hide();
    }
    for (std::size_t i = count; i < NUMBER_OF_MENU_BUTTONS; ++i) {
        if (!slots_[i]) continue;
        slots_[i]->disable();
        if (Defaults::HIDE_UNUSED_MENU_BUTTONS) slots_[i]->hide();
    }
    // With no named entry addSymbol never runs and cannot report completion, so it is reported
    // here.
    const bool anyNamed = std::ranges::any_of(list_, [](const auto& e) { return !e->name.empty(); });
    if (!anyNamed) toolConstructed();
}

// Both sides scale by one factor, so the proportions hold. In an 80 by 60 slot, a 100 by 50 symbol
// is too wide: its width becomes 80 - 80 * 0.4 = 48 and its height 50 * 0.48 = 24. A 40 by 30
// symbol goes by height: 60 - 60 * 0.4 = 36, with width 40 * 1.2 = 48.
runtime::Point WindowMenu::symbolSize(double w, double h, double slotWidth, double slotHeight) {
    if (w > slotWidth && w > 0) {
        const double width = slotWidth - slotWidth * (1 - SYMBOL_TO_BUTTON_RATIO);
        return {width, h * (width / w)};
    }
    // A symbol without height keeps its size, which avoids a division by zero below.
    if (h <= 0) return {w, h};
    const double height = slotHeight - slotHeight * (1 - SYMBOL_TO_BUTTON_RATIO);
    return {w * (height / h), height};
}

void WindowMenu::addSymbol(int slot, const std::string& symbolClass) {
    auto symbol = getLibraryClass(symbolClass).instantiate();
    const auto slotClipNow = slotClip(slot);
    const auto states = childClip(*slotClipNow, "states");
    // The "states" clip is measured when there is one, since the slot clip can hold other
    // children, such as the empty socket.
    const double slotWidth = states ? states->width() : slotClipNow->width();
    const double slotHeight = states ? states->height() : slotClipNow->height();
    const auto size = symbolSize(symbol->width(), symbol->height(), slotWidth, slotHeight);
    symbol->setWidth(size.x);
    symbol->setHeight(size.y);
    symbol->setName(SYMBOL_NAME);
    // The bar is always on the stage, so the symbol arrives while it is added.
    slotClipNow->addChild(symbol);
    slots_[slot]->setSymbolMC(symbol);
    // Recorded before the completion check, so that getMenuButtonByName already finds this slot
    // when listeners hear that the bar is ready.
    symbolClasses_[slot] = symbolClass;
    symbolAddedToButton(slot);
}

void WindowMenu::symbolAddedToButton(int slot) {
    listen(*slots_[slot], ButtonEvents::BUTTON_STATE_CHANGED, &WindowMenu::buttonStateChanged);
    const auto symbol = childClip(*slotClip(slot), SYMBOL_NAME);
    if (const auto states = symbol ? childClip(*symbol, "states") : nullptr) states->gotoAndStop(1);
    // Runs after each added symbol and returns while a named slot still lacks one, so the last
    // symbol reports completion. With entries home, empty, exit, the call for slot 0 stops at slot
    // 2, and the call for slot 2 gets through.
    const std::size_t count = std::min<std::size_t>(list_.size(), NUMBER_OF_MENU_BUTTONS);
    for (std::size_t i = 0; i < count; ++i)
        if (!list_[i]->name.empty() && !slotClip(static_cast<int>(i))->getChildByName(SYMBOL_NAME)) return;
    toolConstructed();
}

void WindowMenu::buttonStateChanged(runtime::Event& event) {
    const int slot = slotOf(event);
    if (slot < 0) return;
    const auto slotClipNow = slotClip(slot);
    const auto symbol = childClip(*slotClipNow, SYMBOL_NAME);
    const auto symbolStates = symbol ? childClip(*symbol, "states") : nullptr;
    const auto states = childClip(*slotClipNow, "states");
    // The symbol follows the plate frame for frame: a plate on frame 3 puts the symbol's own
    // states clip on frame 3. A symbol without such a clip keeps its look.
    if (symbolStates && states) symbolStates->gotoAndStop(states->currentFrame());
}

// Works on the outgoing list, so it must run before list_ is replaced. Records are compared by
// pointer, not by name, and they are shared, so a blanked name is seen by everyone else who holds
// that record.
void WindowMenu::removeAllButtonsSymbols(const MenuList& next) {
    const std::size_t count = std::min<std::size_t>(list_.size(), NUMBER_OF_MENU_BUTTONS);
    for (std::size_t i = 0; i < count; ++i) {
        if (list_[i]->name.empty()) continue;
        // The records of the list that leaves are blanked (one handed in again keeps its name).
        if (std::ranges::find(next, list_[i]) == next.end()) list_[i]->name.clear();
        const auto slotClipNow = slotClip(static_cast<int>(i));
        if (auto* symbol = slotClipNow ? slotClipNow->getChildByName(SYMBOL_NAME) : nullptr)
            slotClipNow->removeChild(*symbol);
        // symbolAddedToButton listens anew for each symbol, so the old listener goes together with
        // the old symbol.
        if (slots_[i])
            unlisten(*slots_[i], ButtonEvents::BUTTON_STATE_CHANGED, &WindowMenu::buttonStateChanged);
        symbolClasses_[i].clear();
    }
}

void WindowMenu::setMenuButtons(MenuList menuButtons, bool showVolume, bool showMenuBar) {
    if (showMenuBar)
        show();
    else
        hide();
    removeAllButtonsSymbols(menuButtons);
    list_ = std::move(menuButtons);
    if (slotsBuilt_) updateMenuButtonsSymbols();
    showVolume_ = showVolume;
    // Without content only the flag is kept, and graphicsLoaded acts on it later.
    if (!contentAvailable()) return;
    // Made even when it is about to be hidden, because the background music calls work only
    // through this button.
    makeVolumeButton();
    showVolumeButton(showVolume);
}

void WindowMenu::showVolumeButton(bool visible) {
    if (!volumeButton_) return;
    if (visible)
        volumeButton_->show();
    else
        volumeButton_->hide();
}

void WindowMenu::setStartButtonsStates() {
    const std::size_t count = std::min<std::size_t>(list_.size(), NUMBER_OF_MENU_BUTTONS);
    for (std::size_t i = 0; i < count; ++i) {
        if (!slots_[i]) continue;
        // An empty slot stays disabled, whichever comes first of this and the end of the apply.
        if (list_[i]->enabledAtStart && !list_[i]->name.empty())
            slots_[i]->enable();
        else
            slots_[i]->disable();
        // Enabling and locking are separate: a slot enabled above still waits for unlockInput.
        slots_[i]->lockInput();
        slots_[i]->refreshVisualStyle();
    }
}

void WindowMenu::setFinishButtonsStates() {
    const std::size_t count = std::min<std::size_t>(list_.size(), NUMBER_OF_MENU_BUTTONS);
    for (std::size_t i = 0; i < count; ++i) {
        if (!slots_[i]) continue;
        if (list_[i]->enabledAtFinish)
            slots_[i]->enable();
        else
            slots_[i]->disable();
    }
}

void WindowMenu::lockInput() {
    for (const auto& slot : slots_)
        if (slot) slot->lockInput();
    if (volumeButton_) volumeButton_->lockInput();
}

void WindowMenu::unlockInput() {
    for (const auto& slot : slots_)
        if (slot) slot->unlockInput();
    if (volumeButton_) volumeButton_->unlockInput();
}

// Acts on the first entry with this name among the first five; a name that is not listed changes
// nothing. VOLUME is tested first, so a list entry with that name cannot be reached.
void WindowMenu::enableButton(const std::string& name) {
    if (name == VOLUME) {
        if (volumeButton_) volumeButton_->enable();
        return;
    }
    for (std::size_t i = 0; i < list_.size() && i < NUMBER_OF_MENU_BUTTONS; ++i)
        if (list_[i]->name == name) {
            if (slots_[i]) slots_[i]->enable();
            return;
        }
}

void WindowMenu::disableButton(const std::string& name) {
    if (name == VOLUME) {
        if (volumeButton_) volumeButton_->disable();
        return;
    }
    for (std::size_t i = 0; i < list_.size() && i < NUMBER_OF_MENU_BUTTONS; ++i)
        if (list_[i]->name == name) {
            if (slots_[i]) slots_[i]->disable();
            return;
        }
}

// Goes by the symbol a slot shows, not by list_. Until addSymbol has recorded a class for the
// slot, the result is null even for a listed name.
MenuButtonPtr WindowMenu::getMenuButtonByName(const std::string& name) const {
    for (int slot = 0; slot < NUMBER_OF_MENU_BUTTONS; ++slot) {
        if (symbolClasses_[slot].empty()) continue;
        for (const auto& entry : buttonTable())
            if (entry.symbol == symbolClasses_[slot] && entry.name == name) return slots_[slot];
    }
    return nullptr;
}

void WindowMenu::menuButtonClicked(runtime::Event& event) {
    const auto* button = dynamic_cast<const VisualObject*>(event.target());
    if (!button || button->name().empty()) return;
    // The slot comes from the last character of the button's name: a name ending in 3 gives '3' -
    // '1' = 2. This holds only for one-digit numbers counted from 1. Other endings fall outside
    // the range or are dropped by the check on the list's size.
    const int slot = button->name().back() - '1';
    if (slot < 0 || slot >= static_cast<int>(list_.size())) return;
    const std::string name = list_[slot]->name;
    const auto* entry = lookUp(name);
    if (!entry) return;
    WindowMenuEvent click(entry->clickType);
    click.clickedButtonName = name;
    dispatchEvent(click);
}

void WindowMenu::buttonTriggerStarted(runtime::Event& event) {
    const int slot = slotOf(event);
    const auto root = content();
    if (slot < 0 || !root) return;
    // Raised within the bar, so that neighbouring slots do not cover the one whose trigger has
    // started.
    if (const auto slotClipNow = slotClip(slot)) root->raiseToTop(*slotClipNow);
}

// The music calls are passed on to the volume button, and do nothing while the bar has none.
void WindowMenu::playBackgroundMusic() {
    if (volumeButton_) volumeButton_->playBackgroundMusic();
}
void WindowMenu::pauseBackgroundMusic() {
    if (volumeButton_) volumeButton_->pauseBackgroundMusic();
}
void WindowMenu::stopBackgroundMusic() {
    if (volumeButton_) volumeButton_->stopBackgroundMusic();
}
void WindowMenu::fadeOutBackgroundMusic(int intervalMs, double lowVolume) {
    if (volumeButton_) volumeButton_->fadeOutBackgroundMusic(intervalMs, lowVolume);
}
void WindowMenu::fadeInBackgroundMusic(int intervalMs, double highVolume) {
    if (volumeButton_) volumeButton_->fadeInBackgroundMusic(intervalMs, highVolume);
}

// The buttons are unloaded before the base class takes its turn. Their pointers are emptied as
// well, so later lock or music calls find nothing to act on.
void WindowMenu::unloading() {
    for (auto& slot : slots_)
        if (slot) {
            slot->unload();
            slot.reset();
        }
    if (volumeButton_) {
        volumeButton_->unload();
        volumeButton_.reset();
    }
    if (alarmRing_) alarmRing_->unload();
    FloatingTool::unloading();
}

} // namespace zobolegs
