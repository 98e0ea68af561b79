/*
 * Fills the help window from the provider's answers and ties the narration's life to the window
 * being open. Once the graphics arrive, onGraphicsReady starts listening and asks for the first
 * data; showHelpWindow asks again later. An answer sets the text, replaces the narration and shows
 * the window, while an error or a press ends the narration and hides it.
 */
#include "reusables/ZoboLegs/Windows/HelpWindow.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/TextField.hpp"

#include <cmath>

namespace zobolegs {

// Runs while the base class is still being built, so `self` is only captured here and first used
// when the graphics arrive.
VisualObjectInitializerPtr HelpWindow::withReadyHandler(VisualObjectInitializerPtr initializer,
                                                        HelpWindow* self) {
    if (!initializer) initializer = VisualObjectInitializer::create();
    initializer->setVisualObjectAddedListener([self](runtime::Event&) { self->onGraphicsReady(); });
    return initializer;
}

HelpWindow::HelpWindow(ConstructionKey key, VisualObjectInitializerPtr initializer,
                       std::shared_ptr<HelpDataProvider> provider)
    : Window(key, withReadyHandler(std::move(initializer), this)), provider_(std::move(provider)) {}

HelpWindow::~HelpWindow() = default;

void HelpWindow::onGraphicsReady() {
    // Listened for before the provider is checked, so a window without a provider still closes on
    // a press.
    addEventListener(InputEvent::PRESSED, this, &HelpWindow::onPressed);
    if (!provider_) return;
    listen(*provider_, HelpDataEvent::HELP_DATA_LOADED, &HelpWindow::onHelpDataLoaded);
    listen(*provider_, HelpDataEvent::HELP_DATA_ERROR, &HelpWindow::onHelpDataError);
    // Asked for last, since the provider may answer inside this call.
    provider_->loadHelpData();
}

void HelpWindow::onHelpDataLoaded(runtime::Event& event) {
    const auto* loaded = event.as<HelpDataEvent>();
    const auto clip = content();
    if (!loaded || !clip) return;
    const HelpData& data = loaded->helpData;
    if (auto* field = dynamic_cast<runtime::TextField*>(clip->getChildByName(HELP_TEXT_FIELD))) {
        field->setText(data.text);
        // Without a size the field keeps the one it has; otherwise only the size of its present
        // format changes.
        if (!std::isnan(data.textSize)) {
            runtime::TextFormat format = field->format();
            format.size = data.textSize;
            field->setFormat(format);
        }
    } else {
        runtime::debugLog("HelpWindow : the graphics have no text field \"" + HELP_TEXT_FIELD + "\"");
    }
    // A narration still playing from an earlier answer gives way to the new one.
    dropNarration();
    narration_ = AudioObject::create(data.soundsNamesList);
    narration_->setVolume(Defaults::DEFAULT_VOLUME);
    show();
}

void HelpWindow::onHelpDataError(runtime::Event&) {
    dropNarration();
    hide();
}

void HelpWindow::onPressed(runtime::Event&) {
    dropNarration();
    hide();
}

// Does nothing when no narration is held, so callers need no check of their own.
void HelpWindow::dropNarration() {
    if (!narration_) return;
    narration_->stop();
    narration_->unload();
    narration_.reset();
}

void HelpWindow::showHelpWindow(int exerciseIndex, std::optional<HelpVars> helpVars) {
    // Shown before asking: an error answered at once must hide the window, and showing it
    // afterwards would open it again.
    show();
    if (provider_) provider_->loadHelpData(exerciseIndex, std::move(helpVars));
}

void HelpWindow::show() {
    Window::show();
}

void HelpWindow::unloading() {
    if (provider_) {
        // The provider is shared and may outlive this window, so its later answers must no longer
        // arrive here.
        unlisten(*provider_, HelpDataEvent::HELP_DATA_LOADED, &HelpWindow::onHelpDataLoaded);
        unlisten(*provider_, HelpDataEvent::HELP_DATA_ERROR, &HelpWindow::onHelpDataError);
    }
    // The narration ends with its window.
    dropNarration();
    Window::unloading();
}

} // namespace zobolegs
