#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/display/FrameScript.hpp"
#include "runtime/time/Tween.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace runtime {
class DisplayObject;
class MovieClip;
} // namespace runtime

namespace logoIntro {

// The logo intro's root: eighteen balls drop into two rows with a bounce, the planet starts once the
// ninth ball of the first row lands, the balls gather on the eighteen letters and pop, the letters show,
// and the timing clip ends it on frame 2. A click on "mc" skips to frame 2; after the end, the steps the
// running tweens and clips still call do nothing. The clips call the root by bubbling the events below.
class LogoIntroScript : public runtime::FrameScript {
public:
    static inline const std::string CLASS_NAME = "LogoIntroScript";
    // Sent by a ball on its frame 25, the planet on its frames 7 and 56, the timing clip on its 208.
    static inline const std::string BALL_DONE = "bilaGata";
    static inline const std::string PLANET_STARTED = "planetaPornita";
    static inline const std::string PLANET_ON_TOP = "planetaDeasupra";
    static inline const std::string TIME_UP = "timpGata";

    static constexpr int BALLS_PER_ROW = 9;
    static constexpr double FIRST_X = 146.8;
    static constexpr double STEP_X = 63.3;
    static constexpr double FIRST_ROW_Y = 300;
    static constexpr double SECOND_ROW_Y = 359.4;
    static constexpr double DROP_SECONDS = 1.2;
    static constexpr double GATHER_SECONDS = 0.1;
    static constexpr double DIMMED_LETTER_ALPHA = 0.3;

    // The instance names, first row then second row.
    static std::string ballName(int index);
    static std::string letterName(int index);

    void onAttach(runtime::MovieClip& root) override;
    void onFrame(runtime::MovieClip& root, int frame) override;

    bool done() const { return booleanClick_; }

private:
    void initIntro();
    void countBile();
    void doFunctionPlaneta();
    void countBile2();
    void doFunctionVizibil();
    void doFinal();
    void getClick();
    void ht();
    void planetOnTop();
    void stopListeningForClicks();
    // A tween of the clip to (x, y), and to `scale` when one is given, that calls `landed` at its end.
    void moveTo(runtime::MovieClip& clip, double x, double y, double scale, double seconds,
                double delaySeconds, runtime::Easing easing, void (LogoIntroScript::*landed)());

    runtime::MovieClip* root_ = nullptr;
    std::vector<runtime::MovieClip*> arrBile;
    std::vector<runtime::DisplayObject*> arrLitere;
    std::array<double, 2 * BALLS_PER_ROW> arrPozX{};
    std::array<double, 2 * BALLS_PER_ROW> arrPozY{};
    runtime::MovieClip* planet_ = nullptr;
    runtime::DisplayObject* mc_ = nullptr;
    runtime::ListenerId clickListener_ = 0;
    int counter = 0;
    bool booleanClick_ = false;
    double frecventaViteza = DROP_SECONDS;
    std::vector<std::shared_ptr<runtime::Tween>> tweens_;
};

} // namespace logoIntro
