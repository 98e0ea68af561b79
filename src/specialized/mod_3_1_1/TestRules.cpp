/*
 * Holds the rules of the clock test as plain functions without stored state: they make a question
 * from two random numbers, judge a set or typed answer, and pick hand frames, rating and
 * celebration. The random numbers are passed in, so the same input gives the same question.
 */
#include "specialized/mod_3_1_1/TestRules.hpp"

#include <cmath>

namespace clocktest {

namespace {

// Halves up, as the draws of the test round.
int roundedHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// The typed text is the answer, or the answer with one leading zero where the answer is one digit.
bool typedAs(const std::string& typed, int value, const std::string& answer) {
    if (typed == answer) return true;
    return value < 10 && typed == "0" + answer;
}

} // namespace

// An rMinute of 0.5 gives 5.5, rounded to 6, so minute 35; 0.99 gives 11, so 60, and base hour 7
// becomes 8:00. Base hour 12 rolls over to 1:00. An rKind below 0.5 asks to set the hands.
Question questionFor(int baseHour, double rMinute, double rKind) {
    Question q;
    q.ora = baseHour;
    q.min = (roundedHalfUp(rMinute * 11) + 1) * 5;
    if (q.min == 60) {
        q.ora = q.ora == 12 ? 1 : q.ora + 1;
        q.min = 0;
    }
    q.raspunsOra = std::to_string(q.ora);
    q.raspunsMin = std::to_string(q.min);
    q.kind = roundedHalfUp(rKind) == 0 ? QuestionKind::SetTheHands : QuestionKind::ReadTheHands;
    q.alesSarcina = "d3_11_src" + std::to_string(static_cast<int>(q.kind) + 1) + ".mp3";
    return q;
}

// For 7:35 the minutes 34, 35 and 36 pass. For 8:00 the readings 8:00, 8:01 and 7:59 pass, and for
// 1:00 the early one is 12:59.
bool setAnswerIsRight(int hourReading, int minuteReading, const Question& question) {
    if (question.min != 0)
        return hourReading == question.ora && question.min - 2 < minuteReading &&
               minuteReading < question.min + 2;
    const int hourBefore = question.ora == 1 ? 12 : question.ora - 1;
    return (minuteReading < 2 && hourReading == question.ora) ||
           (minuteReading == 59 && hourReading == hourBefore);
}

bool typedAnswerIsRight(const std::string& hourText, const std::string& minuteText,
                        const Question& question) {
    return typedAs(hourText, question.ora, question.raspunsOra) &&
           typedAs(minuteText, question.min, question.raspunsMin);
}

bool typedAnswerCanBeChecked(const std::string& hourText, const std::string& minuteText) {
    // Emptied fields are no answer either: the question is not lost to a press on verify.
    const auto nothingTyped = [](const std::string& text) { return text == "00" || text.empty(); };
    return !(nothingTyped(hourText) && nothingTyped(minuteText));
}

int testHour(int hourReading) {
    return hourReading == 0 ? 12 : hourReading;
}

// 7:35 gives 7 * 60 + 35 = 455, while 12:35 gives 35.
int hourHandFrame(const Question& question) {
    return (question.ora == 12 ? 0 : question.ora * 60) + question.min;
}

// The division is exact because minutes come in fives: 0 gives frame 1, 35 gives 8, 55 gives 12.
int minuteHandFrame(const Question& question) {
    return question.min / 5 + 1;
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Tested from the top down, so the order of the limits matters: 7 fails the first and takes the
// second file.
Rating ratingFor(int rightAnswers) {
    if (rightAnswers >= 9) return {"d3_11_c1.mp3", false};
    if (rightAnswers >= 5) return {"d3_11_c2.mp3", true};
    return {"d3_11_c3.mp3", false};
}

// Zero is ruled out separately because its remainder is 0 too; 200 passes, 210 does not.
bool scoreIsCelebrated(double score) {
    return score > 0 && std::fmod(score, 100) == 0;
}

} // namespace clocktest
