#pragma once

#include <memory>
#include <string>

namespace runtime {
class KeyValueRecord;
}

namespace clocktest {

// The child's score in the record "topPunctaj" (field "punctaj"), which the test only raises. The
// score of the run is kept here as well, so a record that cannot be opened, read or written costs only
// its saving: the test counts on, each failure is told in a debug line, and a field that does not hold
// a number is never overwritten.
class TestScore {
public:
    static inline const std::string FIELD = "punctaj";
    static constexpr double POINTS_PER_RIGHT_ANSWER = 10;

    explicit TestScore(std::shared_ptr<runtime::KeyValueRecord> record);

    double value() const { return score_; }
    // One right answer more; the new score.
    double addRightAnswer();

private:
    std::shared_ptr<runtime::KeyValueRecord> record_;
    double score_ = 0;
    bool writable_ = true;
};

} // namespace clocktest
