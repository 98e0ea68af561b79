#pragma once

#include <string>

namespace clocktest {

// The two kinds of question.
enum class QuestionKind { SetTheHands = 0, ReadTheHands = 1 };

// One question of the test: the time asked (hour 1 to 12, minute 0 to 55 in steps of 5), its kind and
// its spoken task.
struct Question {
    int ora = 12;
    int min = 0;
    std::string raspunsOra; // decimal text without a leading zero: "7", "12"
    std::string raspunsMin; // "0", "5", "35"
    QuestionKind kind = QuestionKind::SetTheHands;
    std::string alesSarcina;
};

// The question starting from `baseHour`: `rMinute` (uniform in [0, 1)) draws the minute, 5 to 60 in steps
// of 5 (60 turns into the next full hour); `rKind` draws the kind, each half the time.
Question questionFor(int baseHour, double rMinute, double rKind);

// Set the hands: whether hour reading H (1 to 12) and minute reading M (0 to 59) are within one minute
// of the time asked. One minute before a full hour the hour hand still stands before that hour.
bool setAnswerIsRight(int hourReading, int minuteReading, const Question& question);

// Read the hands: the two fields as typed, compared without any cleaning ("7" or "07", never " 7").
bool typedAnswerIsRight(const std::string& hourText, const std::string& minuteText, const Question& question);

// Read the hands: the verify button is taken once either field holds something else than "00" or
// nothing.
bool typedAnswerCanBeChecked(const std::string& hourText, const std::string& minuteText);

// The hour reading as the test keeps it: 1 to 12.
int testHour(int hourReading);

// The fixed hands: the hour hand's frame is the minutes past twelve o'clock (the hour 12 counting as 0),
// the minute hand's frame the 5-minute mark plus one.
int hourHandFrame(const Question& question);
int minuteHandFrame(const Question& question);

// Two digits with a leading zero below 10: "07", "00", "35".
std::string twoDigits(int value);

// The rating spoken after a right tenth answer, by the number of right answers with it counted.
struct Rating {
    std::string sound;
    bool joyful = false; // the mascot dances instead of showing the right-answer state
};
Rating ratingFor(int rightAnswers);

// A score that has just reached a multiple of 100 is celebrated.
bool scoreIsCelebrated(double score);

} // namespace clocktest
