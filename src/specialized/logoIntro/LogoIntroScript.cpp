/*
 * Plays the intro as a chain of steps, each started by the end of the one before. Frame 1 collects
 * the balls and letters and drops the balls; the last counted landing plays the planet, and
 * PLANET_STARTED sends the balls to the letters' places; the last counted arrival plays the balls,
 * and BALL_DONE swaps them for the letters. TIME_UP or a click ends on frame 2. booleanClick_
 * marks that end, and the ball steps check it and return, while counter is shared by the two
 * counting steps.
 */
#include "specialized/logoIntro/LogoIntroScript.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/input/InputEvents.hpp"
#include "runtime/time/Easing.hpp"

#include <exception>

namespace logoIntro {

// An index of BALLS_PER_ROW gives the number BALLS_PER_ROW + 2, so one number is left out between
// the rows.
std::string LogoIntroScript::ballName(int index) {
    // The second row's numbers start at 11.
    return "bila" + std::to_string(index < BALLS_PER_ROW ? index + 1 : index + 2);
}

// The extra 0 tells the rows apart: index 0 gives litera1, index BALLS_PER_ROW gives litera01.
std::string LogoIntroScript::letterName(int index) {
    return index < BALLS_PER_ROW ? "litera" + std::to_string(index + 1)
                                 : "litera0" + std::to_string(index - BALLS_PER_ROW + 1);
}

void LogoIntroScript::onAttach(runtime::MovieClip& root) {
    root_ = &root;
    root.addEventListener(BALL_DONE, [this](runtime::Event&) { doFunctionVizibil(); });
    root.addEventListener(PLANET_STARTED, [this](runtime::Event&) { doFunctionPlaneta(); });
    root.addEventListener(PLANET_ON_TOP, [this](runtime::Event&) { planetOnTop(); });
    root.addEventListener(TIME_UP, [this](runtime::Event&) { doFinal(); });
}

void LogoIntroScript::onFrame(runtime::MovieClip& root, int frame) {
    // A filled arrBile marks the setup as done, so coming back to frame 1 does not start it again.
    if (frame != 1 || !arrBile.empty() || booleanClick_) return;
    root.stop();
    counter = 0;
    for (int i = 0; i < 2 * BALLS_PER_ROW; ++i) {
        auto* ball = dynamic_cast<runtime::MovieClip*>(root.getChildByName(ballName(i)));
        auto* letter = root.getChildByName(letterName(i));
        if (!ball || !letter) {
            runtime::debugLog("LogoIntro: the file has no " + (ball ? letterName(i) : ballName(i)));
            // Both lists are emptied so that they stay the same length and doFunctionPlaneta finds
            // nothing to move; the next call for frame 1 tries again.
            arrBile.clear();
            arrLitere.clear();
            return;
        }
        arrBile.push_back(ball);
        arrLitere.push_back(letter);
        arrPozX[i] = FIRST_X + STEP_X * (i % BALLS_PER_ROW);
        arrPozY[i] = i < BALLS_PER_ROW ? FIRST_ROW_Y : SECOND_ROW_Y;
    }
    booleanClick_ = false;
    for (auto* letter : arrLitere)
        letter->setVisible(false);
    for (auto* ball : arrBile) {
        ball->setScaleX(0.5);
        ball->setScaleY(0.5);
        ball->stop();
    }
    planet_ = dynamic_cast<runtime::MovieClip*>(root.getChildByName("planet"));
    if (planet_) planet_->stop();
    initIntro();
    mc_ = root.getChildByName("mc");
    if (mc_)
        clickListener_ =
            mc_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { getClick(); });
}

// Moves the clip along a straight line by driving one progress value from 0 to 1. Start values are
// read now, not after the delay. A scale of 0 leaves the size alone; going from 0.5 to 1, progress
// 0.5 gives 0.75. The setter holds the clip weakly and does nothing once it is gone; landed may be
// null.
void LogoIntroScript::moveTo(runtime::MovieClip& clip, double x, double y, double scale, double seconds,
                             double delaySeconds, runtime::Easing easing, void (LogoIntroScript::*landed)()) {
    const double fromX = clip.x(), fromY = clip.y(), fromScale = clip.scaleX();
    const std::weak_ptr<runtime::MovieClip> target =
        std::static_pointer_cast<runtime::MovieClip>(clip.shared());
    runtime::TweenProperty progress;
    progress.set = [target, fromX, fromY, fromScale, x, y, scale](double t) {
        const auto moving = target.lock();
        if (!moving) return;
        moving->setPosition(fromX + (x - fromX) * t, fromY + (y - fromY) * t);
        if (scale > 0) {
            moving->setScaleX(fromScale + (scale - fromScale) * t);
            moving->setScaleY(fromScale + (scale - fromScale) * t);
        }
    };
    progress.from = 0;
    progress.to = 1;
    auto tween = std::make_shared<runtime::Tween>(runtime::Runtime::current().tweens(),
                                                  std::vector<runtime::TweenProperty>{progress},
                                                  seconds * 1000, easing, delaySeconds * 1000);
    tween->watchTarget(clip.lifetime());
    if (landed)
        tween->addEventListener(runtime::Tween::COMPLETE,
                                [this, landed](runtime::Event&) { (this->*landed)(); });
    tweens_.push_back(tween);
    tween->start();
}

void LogoIntroScript::initIntro() {
    if (booleanClick_) return;
    frecventaViteza = DROP_SECONDS;
    for (int i = 0; i < BALLS_PER_ROW; ++i) {
        // Ball 3 starts when the drop time of ball 0 is over, since 3 / 3 of it has passed. Both
        // rows share the delay, so counting the first row's landings is enough.
        const double delay = frecventaViteza * i / 3;
        moveTo(*arrBile[i], arrPozX[i], FIRST_ROW_Y, 0, frecventaViteza, delay, runtime::easing::bounceOut,
               &LogoIntroScript::countBile);
        moveTo(*arrBile[i + BALLS_PER_ROW], arrPozX[i], SECOND_ROW_Y, 0, frecventaViteza, delay,
               runtime::easing::bounceOut, nullptr);
    }
}

void LogoIntroScript::countBile() {
    if (booleanClick_) return;
    if (++counter == BALLS_PER_ROW && planet_) planet_->play();
}

void LogoIntroScript::doFunctionPlaneta() {
    if (booleanClick_ || arrBile.empty()) return;
    frecventaViteza = GATHER_SECONDS;
    // The drop left counter at BALLS_PER_ROW; without this reset countBile2 would count on past
    // that number and never match it.
    counter = 0;
    for (int i = 0; i < BALLS_PER_ROW; ++i) {
        const double delay = frecventaViteza * i / 2;
        auto* first = arrLitere[i];
        auto* second = arrLitere[i + BALLS_PER_ROW];
        moveTo(*arrBile[i], first->x(), first->y(), 1, frecventaViteza, delay, runtime::easing::standard,
               &LogoIntroScript::countBile2);
        moveTo(*arrBile[i + BALLS_PER_ROW], second->x(), second->y(), 1, frecventaViteza, delay,
               runtime::easing::standard, nullptr);
    }
}

void LogoIntroScript::countBile2() {
    if (booleanClick_) return;
    if (++counter == BALLS_PER_ROW)
        for (auto* ball : arrBile)
            ball->play();
}

void LogoIntroScript::doFunctionVizibil() {
    if (booleanClick_) return;
    for (auto* letter : arrLitere)
        letter->setVisible(true);
    for (auto* ball : arrBile)
        ball->setVisible(false);
    // The second row from its second letter on is drawn faint.
    for (std::size_t i = BALLS_PER_ROW + 1; i < arrLitere.size(); ++i)
        arrLitere[i]->setAlpha(DIMMED_LETTER_ALPHA);
}

void LogoIntroScript::planetOnTop() {
    // setChildIndex works on a direct child of root_, hence the parent check; the last index is
    // drawn in front.
    if (!root_ || !planet_ || planet_->parent() != root_) return;
    root_->setChildIndex(*planet_, root_->numChildren() - 1);
}

void LogoIntroScript::doFinal() {
    booleanClick_ = true;
    stopListeningForClicks();
    ht();
}

// Running tweens are not stopped here; their landing callbacks see booleanClick_ and return.
void LogoIntroScript::getClick() {
    if (booleanClick_) return;
    booleanClick_ = true;
    stopListeningForClicks();
    if (planet_) planet_->stop();
    ht();
}

void LogoIntroScript::ht() {
    // The end frame is the artwork's; a failure there leaves the intro where it stands.
    try {
        if (root_) root_->gotoAndStop(2);
    } catch (const std::exception& error) {
        runtime::debugLog(std::string("LogoIntro: the end frame could not be shown: ") + error.what());
    }
}

void LogoIntroScript::stopListeningForClicks() {
    if (mc_ && clickListener_) mc_->removeEventListener(runtime::MouseEvent::CLICK, clickListener_);
    // 0 stands for no listener, so a second call removes nothing.
    clickListener_ = 0;
}

} // namespace logoIntro
