#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/OwnerScope.hpp"
#include "runtime/display/MovieClip.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

class AudioObject;
class Button;
class Window;

// A window of choices that its own Zobo ("zobo": frame 1 talking, 2 waiting) opens with a spoken intro.
// Its buttons answer only once the intro has ended or a tap on the window has cut it short, so a child
// who taps at once hears the choices before making one.
class ChoiceWindow : public runtime::EventDispatcher {
public:
    struct Choice {
        std::string buttonName;
        std::string rollOverSound;
    };
    // Called when the window is on screen; does the step's own work and names the intro to play.
    using OnStage = std::function<std::string()>;
    // Called with the number (from 1) of the chosen button, once every button is disabled.
    using OnChosen = std::function<void(int)>;

    ChoiceWindow(std::vector<Choice> choices, OnStage onStage, OnChosen onChosen);
    ~ChoiceWindow() override;

    // Loads the window file into the container.
    void open(const std::string& file, const std::shared_ptr<runtime::MovieClip>& container);
    // With true the chosen button keeps its full look while the others are dimmed.
    void setKeepChosenLook(bool keep) { keepChosenLook_ = keep; }
    // Called as soon as the intro has begun, before the buttons are made.
    void setOnIntroStarted(std::function<void()> onStarted) { onIntroStarted_ = std::move(onStarted); }
    // Reported once when the file cannot be shown.
    void setOnLoadError(std::function<void()> onError) { onLoadError_ = std::move(onError); }

    void setZoboFrame(int frame) const;
    std::shared_ptr<runtime::MovieClip> child(const std::string& name) const;
    // Stops all input of the window; it stays on screen.
    void disable();
    // Takes the window off the screen and lets go of its intro; safe in any state.
    void close();

    bool buttonsEnabled() const { return buttonsEnabled_; }
    const std::shared_ptr<Window>& window() const { return window_; }
    const std::shared_ptr<Button>& button(int number) const { return buttons_.at(number - 1); }

private:
    void onStage();
    void loadFailed();
    void introEnded();
    void windowClicked();
    void triggerReady(runtime::Event& event);
    void buttonClicked(runtime::Event& event);
    void enableChoice();
    void stopListeningToWindowClicks();

    std::vector<Choice> choices_;
    OnStage onStage_;
    OnChosen onChosen_;
    std::function<void()> onIntroStarted_;
    std::function<void()> onLoadError_;
    std::shared_ptr<Window> window_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::shared_ptr<AudioObject> intro_;
    bool listensToWindowClicks_ = false;
    bool buttonsEnabled_ = false;
    bool keepChosenLook_ = false;
    // What the current run listens to; let go of when the run ends, so nothing of it outlives the run.
    runtime::OwnerScope run_;
};

} // namespace zobolegs
