/*
 * Keeps a running score and saves it to a record when that is possible. The constructor decides
 * once whether saving is allowed, and addRightAnswer() relies on that.
 */
#include "specialized/mod_3_1_1/TestScore.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/KeyValueStore.hpp"

namespace clocktest {

// writable_ stays true only with a record present, which is why addRightAnswer() needs no null
// check.
TestScore::TestScore(std::shared_ptr<runtime::KeyValueRecord> record) : record_(std::move(record)) {
    if (!record_) {
        writable_ = false;
        runtime::debugLog("Test: the score record is not open; this run's points are not saved");
        return;
    }
    // A record without the field is a fresh start: the score is 0 and saving stays on.
    if (!record_->has(FIELD)) return;
    if (const auto stored = record_->getNumber(FIELD)) {
        score_ = *stored;
        return;
    }
    writable_ = false;
    runtime::debugLog("Test: the score record's \"" + FIELD +
                      "\" holds no number; it is left as it is and this run's points are not saved");
}

double TestScore::addRightAnswer() {
    score_ += POINTS_PER_RIGHT_ANSWER;
    // The store writes at once; a failed write stays pending, with its own debug line.
    if (writable_) record_->setNumber(FIELD, score_);
    return score_;
}

} // namespace clocktest
