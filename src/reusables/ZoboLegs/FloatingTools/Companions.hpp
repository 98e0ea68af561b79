#pragma once

#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zobolegs {

// What the module base and the spoken task ask of the mascot overlay.
class IZoboStates {
public:
    virtual ~IZoboStates() = default;
    virtual void showSpeakingState() = 0;
    virtual void showWaitingState() = 0;
    virtual void startPatienceTimer() = 0;
    virtual void stopPatienceTimer() = 0;
    // The frame the mascot's clip stands on.
    virtual int stateFrame() const = 0;

    // The answer flow's states and the end of a game; a mascot that shows none of them may leave
    // these as they are. An unset sound means the state's own.
    virtual void showRightAnswerState(const std::optional<std::string>& /*sound*/ = std::nullopt) {}
    virtual void showWrongAnswerState(const std::optional<std::string>& /*sound*/ = std::nullopt) {}
    virtual void showTimeExpiredState(const std::optional<std::string>& /*sound*/ = std::nullopt) {}
    virtual void showOptions(bool /*showNextLevelButton*/, bool /*replayGameFromTheStart*/,
                             bool /*chooseAnotherGameFromMarket*/ = false) {}
    virtual void sendZoboToFront() {}
    virtual void showBonusAnimation(int /*frame*/) {}
    // The mouth of the speaking state, labelled "play" and "stop" like a talking clip: the spoken task
    // moves it with its sentence. Null when the mascot does not stand in that state or has no such mouth.
    virtual std::shared_ptr<runtime::MovieClip> speakingMouth() const { return nullptr; }
};

// What the module base asks of the hourglass.
class IHourglass {
public:
    virtual ~IHourglass() = default;
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;
    // Back to the first frame; the timer and the expired flag stay as they are.
    virtual void resetTime() {}
    // The time ran out in this exercise (a reset time clears it).
    virtual bool timeExpired() const { return false; }
};

// What the module base asks of the lives companion.
class ILives {
public:
    virtual ~ILives() = default;
    virtual int lives() const = 0;
    // Counts one mistake; true when it cost a life.
    virtual bool wrongAnswer() = 0;
    virtual void resetLives() = 0;
};

// The makers of the companion overlays, by kind. The module base builds each companion of its list
// through the maker of its kind, which gets the settings (the companion's record already has its
// container) and the handler to call once the companion is built. A kind without a maker is reported
// in a debug line and counted as built with nothing shown, so the start-up goes on in its order.
class CompanionMakers {
public:
    using Handler = std::function<void(FloatingTool&)>;
    using Maker = std::function<std::shared_ptr<FloatingTool>(ModuleInitializer& settings, Handler built)>;

    static void add(FloatingToolKind kind, Maker maker) { table()[kind] = std::move(maker); }
    static void remove(FloatingToolKind kind) { table().erase(kind); }
    static const Maker* find(FloatingToolKind kind) {
        const auto it = table().find(kind);
        return it == table().end() ? nullptr : &it->second;
    }
    static std::string nameOf(FloatingToolKind kind) {
        switch (kind) {
        case FloatingToolKind::ZoboStates:
            return "ZoboStates";
        case FloatingToolKind::GameLives:
            return "GameLives";
        case FloatingToolKind::Hourglass:
            return "Hourglass";
        case FloatingToolKind::RewardsSystem:
            return "RewardsSystem";
        }
        return {};
    }

private:
    static std::map<FloatingToolKind, Maker>& table() {
        static std::map<FloatingToolKind, Maker> makers;
        return makers;
    }
};

} // namespace zobolegs
