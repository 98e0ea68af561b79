#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

// The praise, regret and time-expired rotations: one index per list, shared by every module for the
// whole run. The praise and regret lists step on and, past their end, jump to a random entry; the
// time-expired list wraps round to its first entry.
struct AnswerSoundRotation {
    static inline int rightAnswersSoundIndex = 0;
    static inline int wrongAnswersSoundIndex = 0;
    static inline int timeExpiredSoundIndex = 0;

    // The entry at round(r × (n − 1)), halves upward, for r of the runtime's random source: the two end
    // entries come up half as often as each inner one. n must be at least 1.
    static int randomIndex(int n);
    // The next entry of a stepping list (praise or regret) with its index.
    static std::string nextStepping(const std::vector<std::string>& list, int& index);
    // The next entry of the wrapping list (time expired) with its index.
    static std::string nextWrapping(const std::vector<std::string>& list, int& index);
};

// Where the module's answer flow stands: the verdict being judged, the current sequence's choices and
// the end of the game.
struct ExerciseFlowState {
    static inline const std::string RIGHT_ANSWER = "rightAnswer";
    static inline const std::string WRONG_ANSWER = "wrongAnswer";
    static inline const std::string TIME_EXPIRED = "timeExpired";

    // The last sequence started; empty before any.
    std::string lastEvaluationResult;
    bool exerciseIsComplete = false;
    bool looseLife = false;
    bool playRetrySound = false;
    std::string retrySoundFilename;
    int currentVerificationItem = 0;
    bool graphicsFrozen = false;
    bool zoboOptionsListenersAdded = false;
};

} // namespace zobolegs
