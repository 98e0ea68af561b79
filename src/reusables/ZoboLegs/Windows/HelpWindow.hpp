#pragma once

#include "reusables/ZoboLegs/DataProviders/HelpData/HelpDataProvider.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"

#include <memory>
#include <optional>

namespace zobolegs {

class AudioObject;

// The window of a module's help: it fills its text field "help_text" with the help text of the current
// exercise, speaks the help narration on "mainAudioChannel" at DEFAULT_VOLUME of Defaults, and hides
// itself on a press anywhere on it (stopping the narration).
//
// The first opening asks the provider for its data once the graphics are on the stage; later openings go
// through showHelpWindow, which shows the window at once with the text it still holds and gets the new
// text and narration when the provider answers. Every "helpDataLoaded" shows the window; a
// "helpDataError" (no usable help file) hides it, so its owner goes on as after a closing.
class HelpWindow final : public Window {
public:
    static inline const std::string HELP_TEXT_FIELD = "help_text";

    // Takes the settings' ready handler over (any the owner set is replaced).
    HelpWindow(ConstructionKey key, VisualObjectInitializerPtr initializer,
               std::shared_ptr<HelpDataProvider> provider);
    ~HelpWindow() override;

    static std::shared_ptr<HelpWindow> create(VisualObjectInitializerPtr initializer,
                                              std::shared_ptr<HelpDataProvider> provider) {
        return make<HelpWindow>(std::move(initializer), std::move(provider));
    }

    void showHelpWindow(int exerciseIndex, std::optional<HelpVars> helpVars = {});
    void show() override;

    const std::shared_ptr<AudioObject>& narration() const { return narration_; }

protected:
    void unloading() override;

private:
    static VisualObjectInitializerPtr withReadyHandler(VisualObjectInitializerPtr initializer,
                                                       HelpWindow* self);
    void onGraphicsReady();
    void onHelpDataLoaded(runtime::Event& event);
    void onHelpDataError(runtime::Event& event);
    void onPressed(runtime::Event&);
    void dropNarration();

    std::shared_ptr<HelpDataProvider> provider_;
    std::shared_ptr<AudioObject> narration_;
};

} // namespace zobolegs
