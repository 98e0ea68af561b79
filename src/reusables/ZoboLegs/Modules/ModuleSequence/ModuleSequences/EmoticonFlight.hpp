#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/OwnerScope.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/time/Tween.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zobolegs {

class AudioObject;
class ChoiceWindow;

// A picked emoticon leaves its window for the module's graphics, on top, where it was on the screen, and
// flies shrinking into the window's Zobo; there a touch of magic ("magie") sparkles and sounds. The
// sequence that holds it stops it with its run.
class EmoticonFlight : public runtime::EventDispatcher {
public:
    static inline const std::string CHOSEN = "aparitie.mp3";
    static inline const std::string MAGIC = "magic.mp3";
    static constexpr double FLY_MS = 1000;
    static constexpr double FLY_SCALE = 0.15;
    static constexpr double FLY_BELOW_ZOBO = 100;

    // Called when the magic's sound has ended.
    using OnMagicEnded = std::function<void()>;

    EmoticonFlight(const ChoiceWindow& window, OnMagicEnded onMagicEnded);
    ~EmoticonFlight() override;

    // Flies the window's chosen button into the container; without the button, the window's Zobo or a
    // container the magic comes at once.
    void start(int chosen, const std::shared_ptr<runtime::MovieClip>& container);
    // Stops the flight and its sounds and takes the emoticon off the screen; safe in any state.
    void stop();

private:
    void landed();
    void magicEnded();
    void dropFlyingEmoticon();

    const ChoiceWindow& window_;
    OnMagicEnded onMagicEnded_;
    std::shared_ptr<AudioObject> effect_;
    std::shared_ptr<runtime::MovieClip> flying_;
    std::shared_ptr<runtime::Tween> tween_;
    // What the current run listens to; let go of when the run ends, so nothing of it outlives the run.
    runtime::OwnerScope run_;
};

} // namespace zobolegs
