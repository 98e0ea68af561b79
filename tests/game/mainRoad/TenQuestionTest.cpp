/*
 * Checks the ten-question clock test at three levels: its rules as pure functions, its stored
 * score, and the running module driven by pointer, key and text input. The rule tests feed fixed
 * draws or answers to the clocktest functions and compare results. The module tests go through the
 * fixture: script the random draws, load the module, wait until it stops being paused, answer,
 * press verify, then let time run. What happened is read back from text fields, clip frames, sound
 * lines, debug lines and the stored score. Draws have to be scripted before a load, because the
 * questions are drawn from them.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/input/Keys.hpp"
#include "runtime/services/KeyValueStore.hpp"
#include "runtime/time/Random.hpp"
#include "specialized/mod_3_1_1/ModuleCode.hpp"
#include "specialized/mod_3_1_1/TestRules.hpp"
#include "specialized/mod_3_1_1/TestScore.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>

using namespace zobolegs;
using clocktest::Question;
using clocktest::QuestionKind;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Builds only what the answer checks compare: the time as numbers and as plain text without
// leading zeros, so 7:05 holds "7" and "5". The kind and the task sound are left at their
// defaults.
Question asked(int hour, int minute) {
    Question q;
    q.ora = hour;
    q.min = minute;
    q.raspunsOra = std::to_string(hour);
    q.raspunsMin = std::to_string(minute);
    return q;
}

// Each row feeds a base hour and two draws through questionFor. The minutes fit 5 * round(1 + 11 *
// rMinute), so they run from 5 to 60: a draw of 0.5 gives 6.5, rounded up to 7, hence 35 minutes.
TEST(TenQuestionRulesTest, WhatEachDrawAsks) {
    struct Case {
        int base;
        double rMinute, rKind;
        int hour, minute;
        QuestionKind kind;
        std::string task;
        // The hour hand has one frame per minute over twelve hours, (hour % 12) * 60 + minute, so
        // 7:35 is 455 and 12:00 is 0. The minute hand has one frame per five minutes counted from
        // 1, so 35 minutes is 7 + 1 = 8.
        int hourFrame, minuteFrame;
    };
    const Case cases[] = {
        {7, 0, 0, 7, 5, QuestionKind::SetTheHands, "d3_11_src1.mp3", 425, 2},
        {7, 0.5, 0.5, 7, 35, QuestionKind::ReadTheHands, "d3_11_src2.mp3", 455, 8}, // halves up
        {2, 0.96, 0.2, 3, 0, QuestionKind::SetTheHands, "d3_11_src1.mp3", 180,
         1}, // 60 minutes: the next hour
        {12, 0.99, 0.7, 1, 0, QuestionKind::ReadTheHands, "d3_11_src2.mp3", 60, 1},
        {11, 0.96, 0, 12, 0, QuestionKind::SetTheHands, "d3_11_src1.mp3", 0, 1},
        {12, 0.9, 0, 12, 55, QuestionKind::SetTheHands, "d3_11_src1.mp3", 55, 12},
    };
    for (const auto& c : cases) {
        const Question q = clocktest::questionFor(c.base, c.rMinute, c.rKind);
        SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.rMinute));
        EXPECT_EQ(q.ora, c.hour);
        EXPECT_EQ(q.min, c.minute);
        EXPECT_EQ(q.raspunsOra, std::to_string(c.hour));
        EXPECT_EQ(q.raspunsMin, std::to_string(c.minute));
        EXPECT_EQ(q.kind, c.kind);
        EXPECT_EQ(q.alesSarcina, c.task);
        EXPECT_EQ(clocktest::hourHandFrame(q), c.hourFrame);
        EXPECT_EQ(clocktest::minuteHandFrame(q), c.minuteFrame);
    }
}

// The tolerance is on the whole time, not on each hand alone. For 3:00 the answer 2:59 is right
// although its hour differs, while 3:59 is wrong although its hour matches. The 1:00 and 12:00
// rows check the same step across the twelve, where 12:59 comes just before 1:00.
TEST(TenQuestionRulesTest, SetHandsAreRightWithinOneMinuteAndBeforeAFullHourTheHourHandStandsBeforeIt) {
    struct Case {
        int askedHour, askedMinute, hour, minute;
        bool right;
    };
    const Case cases[] = {
        {3, 0, 2, 59, true},   {3, 0, 3, 0, true},    {3, 0, 3, 1, true},   {3, 0, 3, 2, false},
        {3, 0, 2, 58, false},  {3, 0, 3, 59, false},  {1, 0, 12, 59, true}, {12, 0, 11, 59, true},
        {12, 0, 12, 1, true},  {4, 35, 4, 34, true},  {4, 35, 4, 35, true}, {4, 35, 4, 36, true},
        {4, 35, 4, 37, false}, {4, 35, 3, 36, false}, {4, 5, 4, 4, true},   {4, 55, 4, 56, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clocktest::setAnswerIsRight(c.hour, c.minute, asked(c.askedHour, c.askedMinute)), c.right)
            << c.askedHour << ":" << c.askedMinute << " asked, " << c.hour << ":" << c.minute << " set";
}

// The comparison is on text, so a space, a letter or a second leading zero makes an answer wrong.
// For 7:05 both "7" and "07" pass and "007" fails. Twelve is never written as zero: "00" "00" is
// wrong for 12:00.
TEST(TenQuestionRulesTest, TypedAnswersAreComparedAsTypedWithAtMostOneLeadingZero) {
    struct Case {
        int askedHour, askedMinute;
        std::string hour, minute;
        bool right;
    };
    const Case cases[] = {
        {7, 5, "7", "5", true},     {7, 5, "07", "05", true},    {7, 5, "7", "05", true},
        {7, 5, "07", "5", true},    {7, 5, "7", "50", false},    {7, 5, " 7", "5", false},
        {7, 5, "7 ", "5", false},   {7, 5, "007", "5", false},   {7, 5, "", "5", false},
        {7, 5, "7", "", false},     {7, 5, "șapte", "5", false}, {7, 5, "7", "o5", false},
        {10, 0, "10", "0", true},   {10, 0, "10", "00", true},   {10, 0, "010", "00", false},
        {12, 0, "00", "00", false}, {12, 35, "12", "35", true},  {12, 35, "12", "035", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clocktest::typedAnswerIsRight(c.hour, c.minute, asked(c.askedHour, c.askedMinute)), c.right)
            << c.askedHour << ":" << c.askedMinute << " asked, \"" << c.hour << "\" \"" << c.minute
            << "\" typed";
    // Verify is taken once something was typed in place of the two zeros.
    EXPECT_FALSE(clocktest::typedAnswerCanBeChecked("00", "00"));
    // Empty boxes count as untouched just like "00", also when the two are mixed. One box with
    // something else in it is enough, so "7" with an empty minute box is checked, and then judged
    // wrong.
    EXPECT_FALSE(clocktest::typedAnswerCanBeChecked("", ""));
    EXPECT_FALSE(clocktest::typedAnswerCanBeChecked("", "00"));
    EXPECT_TRUE(clocktest::typedAnswerCanBeChecked("00", "05"));
    EXPECT_TRUE(clocktest::typedAnswerCanBeChecked("7", ""));
}

// The pairs sit on both sides of each limit: up to 4 right answers give one sound, 5 to 8 the
// next, 9 and 10 the last. Only the middle band is joyful, so neither a low nor a full result sets
// that flag.
TEST(TenQuestionRulesTest, TheRatingAndTheCelebrations) {
    const std::pair<int, std::string> ratings[] = {{1, "d3_11_c3.mp3"}, {4, "d3_11_c3.mp3"},
                                                   {5, "d3_11_c2.mp3"}, {8, "d3_11_c2.mp3"},
                                                   {9, "d3_11_c1.mp3"}, {10, "d3_11_c1.mp3"}};
    for (const auto& [right, sound] : ratings) {
        EXPECT_EQ(clocktest::ratingFor(right).sound, sound) << right;
        EXPECT_EQ(clocktest::ratingFor(right).joyful, right >= 5 && right <= 8) << right;
    }
    // Scores are celebrated at whole hundreds only; 250 is included to show that halves of a
    // hundred do not count.
    for (const double score : {10.0, 90.0, 110.0, 190.0, 250.0})
        EXPECT_FALSE(clocktest::scoreIsCelebrated(score)) << score;
    for (const double score : {100.0, 200.0, 1000.0})
        EXPECT_TRUE(clocktest::scoreIsCelebrated(score)) << score;
}

// Runs one score object over each kind of bad record: one holding text, none at all, and one whose
// write throws. Every time the count in memory goes on in tens, and the only trace of the trouble
// is a debug line.
TEST(TenQuestionScoreTest, AScoreRecordThatCannotBeUsedCostsOnlyItsSaving) {
    DebugLines debug;
    runtime::KeyValueStore store = runtime::KeyValueStore::forThisRunOnly();
    const auto record = store.open("topPunctaj");

    // Text stands where a number belongs. The count then starts from zero, so the first right
    // answer returns 10, but the text must survive because the score refuses to write over a value
    // it could not read.
    record->setString(clocktest::TestScore::FIELD, "o sută");
    clocktest::TestScore damaged(record);
    EXPECT_EQ(damaged.addRightAnswer(), 10);
    EXPECT_EQ(record->getString(clocktest::TestScore::FIELD), "o sută")
        << "what was there is not overwritten";
    EXPECT_TRUE(debug.any("holds no number"));

    clocktest::TestScore none(nullptr);
    EXPECT_EQ(none.addRightAnswer(), 10);
    EXPECT_EQ(none.addRightAnswer(), 20);
    EXPECT_TRUE(debug.any("score record is not open"));

    // A write that fails leaves the score on disk as it was and the test counting on.
    TempFolder temp;
    const std::string folder = temp.path() + "/store";
    // The 70 is written by a store without the failing hook, so it is really on disk before the
    // second store opens the same folder.
    runtime::KeyValueStore(folder).open("topPunctaj")->setNumber(clocktest::TestScore::FIELD, 70);
    runtime::KeyValueStore failing(folder, [](const std::string&) { throw std::runtime_error("disk full"); });
    clocktest::TestScore unwritten(failing.open("topPunctaj"));
    EXPECT_EQ(unwritten.value(), 70);
    EXPECT_EQ(unwritten.addRightAnswer(), 80);
    EXPECT_TRUE(debug.any("was not written"));
    // A new store on the same folder reads the disk again; asking the failing store could show its
    // own memory instead. The score object says 80 while the disk still says 70.
    EXPECT_EQ(runtime::KeyValueStore(folder).open("topPunctaj")->getNumber(clocktest::TestScore::FIELD), 70);

    // With the unreadable text removed, the same record is usable again, and the first right
    // answer is both counted and written.
    record->remove(clocktest::TestScore::FIELD);
    clocktest::TestScore fresh(record);
    EXPECT_EQ(fresh.addRightAnswer(), 10);
    EXPECT_EQ(record->getNumber(clocktest::TestScore::FIELD), 10);
}

class TenQuestionTest : public MainRoadScene {
protected:
    mod_3_1_1::ModuleCode& test() { return moduleAs<mod_3_1_1::ModuleCode>(); }
    const Question& question() { return test().question(); }

    // The base hours are shuffled first (twelve draws), then each question draws its minute and kind:
    // `first` takes the hour at that index first and leaves the others in order.
    void draws(int firstIndex, double rMinute, double rKind) {
        // An index becomes a draw by dividing by 11, so index 6 makes hour 7 the first base. Index
        // 11 would give 1.0, which a random draw does not reach, so it is held at 0.999.
        std::vector<double> values{std::min(firstIndex / 11.0, 0.999)};
        values.resize(12, 0.0);
        values.push_back(rMinute);
        values.push_back(rKind);
        run_.setRandom(std::make_unique<runtime::ScriptedRandom>(values));
    }
    // Leaves the test at its first open question, with the spoken tasks over. Call start alone to
    // look at the module while it is still paused.
    void startTest() {
        start("mod_3_1_1::Initializer");
        untilResumed();
    }
    // Settles at least once, then until the module is no longer paused. The limit counts time on
    // the run's clock, and reaching it raises no error, so a test that depends on the module being
    // open has to check that itself.
    void untilResumed(double limitMs = 60000) {
        const double end = run_.clock().nowMs() + limitMs;
        do
            settle();
        while (module().paused() && run_.clock().nowMs() < end);
    }
    // Throws on a missing or differently typed child, so a renamed field fails with its name
    // instead of through a null pointer.
    runtime::TextField& field(const std::string& name) {
        auto* object = dynamic_cast<runtime::TextField*>(module().graphics()->getChildByName(name));
        if (!object) throw std::runtime_error("no text field " + name);
        return *object;
    }
    // The point the hands turn about, in stage coordinates, which is what the pointer input takes.
    runtime::Point pivot() {
        const auto arrow = clip("theArrow");
        return module().graphics()->localToGlobal({arrow->x(), arrow->y()});
    }
    // Angles are those of a clock face: 0 is straight up and they grow clockwise. Stage y grows
    // downwards, hence sine for x and minus cosine for y, so 90 degrees lands to the right of the
    // pivot.
    void pointerAt(double degrees, double radius = 110) {
        const double a = degrees * std::numbers::pi / 180;
        const auto p = pivot();
        run_.input().pointerMove(p.x + radius * std::sin(a), p.y - radius * std::cos(a));
    }
    // The pointer is moved onto the middle of the tip before it goes down. The press alone, with
    // no move after it, already counts as a grab.
    void pressTip() {
        const auto b = test().clock()->tip()->getBounds(run_.stage());
        run_.input().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        run_.input().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Drags the minute hand clockwise from where it stands by `degrees`, in small steps, and lets go.
    void dragBy(double degrees) {
        // The start angle is read before the press, so every later position is relative to where
        // the hand stood.
        const double from = test().clock()->minuteRotation();
        pressTip();
        // The first move of a question measures no travel: made on the tip, it turns nothing.
        pointerAt(from);
        // Steps of ten degrees keep the direction and the number of full turns clear, which the
        // end angle alone could not show: 1080 degrees ends where it began. For 25 degrees the
        // pointer goes to 10, then 20, and the line after the loop makes the last 5.
        double turned = 0;
        for (; turned + 10 < degrees; turned += 10)
            pointerAt(from + turned + 10);
        pointerAt(from + degrees);
        run_.input().pointerUp(10, 10);
    }
    // Sets the draggable hands to the time asked, from wherever they stand.
    void setTheHands(int hour, int minute) {
        const auto& clock = *test().clock();
        // The rotation may be reported as negative, so it is brought into 0 to 360 before the
        // difference is taken.
        const double hourNow = std::fmod(clock.hourRotation() + 360, 360);
        // The extra 0.25 degrees of the hour hand is half a minute, which puts the hands in the
        // middle of the minute rather than on its edge. From 12:00 to 3:00 the target is 90.25,
        // and twelve times that is 1083 degrees of the minute hand, or 180.5 minutes.
        const double target = std::fmod((hour % 12) * 30 + minute / 2.0 + 0.25, 360);
        const double hourTurn = std::fmod(target - hourNow + 360, 360);
        dragBy(hourTurn * 12);
    }
    void tapField(const std::string& name) {
        const auto b = field(name).getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // A tap on the field, Backspace until it is empty, and the text typed.
    void typeInto(const std::string& name, const std::string& text) {
        tapField(name);
        // Four presses are more than the two characters a box keeps, so the box is empty whatever
        // it held. On a box already emptied by the tap they have nothing to remove.
        for (int i = 0; i < 4; ++i) {
            run_.input().keyDown(runtime::Keys::BACKSPACE, 0, {});
            run_.input().keyUp(runtime::Keys::BACKSPACE, 0, {});
        }
        run_.input().textInput(text);
    }
    // Answers the current question in the way its kind asks for and presses verify, without
    // waiting for the outcome. A wrong answer misses by the hour alone: hands go to the next hour,
    // with 12 followed by 1, and the hour box gets "13", which no question asks.
    void answer(bool right) {
        // A copy, because question() returns a reference into the running module.
        const Question q = question();
        if (q.kind == QuestionKind::SetTheHands) {
            setTheHands(right ? q.ora : q.ora % 12 + 1, q.min);
        } else {
            typeInto("txtOra", right ? q.raspunsOra : "13");
            typeInto("txtMin", q.raspunsMin);
        }
        pressVerify();
    }
    void pressVerify() {
        // Verify is the button at index 3 of the window menu, outside the module's own graphics.
        const auto& slot = loader->windowMenu()->slotButtons()[3];
        const auto b = slot->content()->getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::vector<std::string> mainSounds() const {
        std::vector<std::string> out;
        // Only starts are kept, in the order played, with the six characters of "start " cut off
        // to leave the file name.
        for (const auto& line : soundsOn("mainAudioChannel"))
            if (line.starts_with("start ")) out.push_back(line.substr(6));
        return out;
    }
    // The frame of the mascot's state clip: the first clip of its file, whose holder the mascot put
    // among the test's graphics.
    int mascotFrame() {
        // Each level is tested before the next is entered, and any missing one gives 0, which is
        // none of the states the tests expect.
        const auto* holder =
            dynamic_cast<runtime::DisplayObjectContainer*>(module().graphics()->getChildByName("container"));
        const auto* root = holder && holder->numChildren()
                               ? dynamic_cast<runtime::DisplayObjectContainer*>(holder->getChildAt(0))
                               : nullptr;
        const auto* states =
            root && root->numChildren() ? dynamic_cast<runtime::MovieClip*>(root->getChildAt(0)) : nullptr;
        return states ? states->currentFrame() : 0;
    }
    // The debug line of the last check ("... asks 3:00, answered 2:59, right").
    std::string lastCheck() const {
        // Searched from the end because the debug lines of earlier questions and earlier loads
        // stay in the list. With no check yet the result is empty, which lastCheckWasRight reports
        // as false.
        for (auto line = debug.lines.rbegin(); line != debug.lines.rend(); ++line)
            if (line->find(", answered ") != std::string::npos) return *line;
        return {};
    }
    bool lastCheckWasRight() const { return lastCheck().ends_with(", right"); }
    // Every check so far, one per line, as the message of a failed expectation.
    std::string checks() const {
        std::string out;
        for (const auto& line : debug.lines)
            if (line.find(", answered ") != std::string::npos) out += "\n" + line;
        return out;
    }
};

// The draws are not scripted here, so the expectations after the pause follow the kind of question
// that came up. The score has to be stored before the start, since the field shows it as soon as
// the module is up.
TEST_F(TenQuestionTest, ItStartsWithTheGeneralTaskThenTheQuestionsOwnAndShowsTheStoredScore) {
    Defaults::topPunctaj->setNumber("punctaj", 120);
    start("mod_3_1_1::Initializer");
    // A sorted copy shows that shuffling neither lost nor repeated an hour, without depending on
    // the order drawn.
    auto hours = test().arrOre();
    std::sort(hours.begin(), hours.end());
    EXPECT_THAT(hours, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(field("txtP").text(), "120");
    EXPECT_EQ(field("txtI").text(), "0 / 10");
    EXPECT_THAT(module().moduleTask()->soundsList(), ElementsAre("d3_11_src.mp3"));
    EXPECT_TRUE(module().paused());
    EXPECT_EQ(module().currentExercise(), static_cast<int>(question().kind) + 1);
    untilResumed();
    EXPECT_THAT(module().moduleTask()->soundsList(), ElementsAre(question().alesSarcina));
    const bool set = question().kind == QuestionKind::SetTheHands;
    EXPECT_EQ(clip("theArrow")->visible(), set);
    EXPECT_EQ(clip("limba_mica")->visible(), !set);
    EXPECT_EQ(field("txtOra").editable(), !set);
    EXPECT_EQ(field("txtOra").text(), set ? clocktest::twoDigits(question().ora) : "00");
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

// 3:00 asked; the hands go from 12:00 clockwise by the minutes given.
TEST_F(TenQuestionTest, TheHandsAreJudgedWithinAMinuteOfTheTimeAsked) {
    struct Case {
        int firstIndex;
        double minutes; // turned from 12:00
        bool right;
        const char* what; // the time the hands read
    };
    const Case cases[] = {
        {1, 179.08, true, "2:59"},  {1, 180.3, true, "3:00"},
        {1, 181.08, true, "3:01"},  {1, 182.08, false, "3:02"},
        {1, 178.08, false, "2:58"}, {11, 59.08, true, "12:59"},
        {11, 61.08, true, "1:01"},  {11, 121.08, false, "2:01"},
        {1, 180, true, "3:00"}, // released exactly on the 12 after three turns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        draws(c.firstIndex, 0.96, 0);
        // The first case starts the scene; later ones load the module again into the same loader,
        // which puts the hands back on 12.
        if (loader) {
            loader->loadModule(InitializerClass("mod_3_1_1::Initializer"));
            settle();
            untilResumed();
        } else {
            startTest();
        }
        ASSERT_EQ(question().min, 0);
        ASSERT_EQ(question().ora, c.firstIndex == 1 ? 3 : 1);
        ASSERT_EQ(question().kind, QuestionKind::SetTheHands);
        ASSERT_NEAR(test().clock()->minuteRotation(), 0, 1e-9) << "the graphics put the hands on 12";
        // One minute is six degrees of the minute hand, so 179.08 minutes is 1074.48 degrees,
        // almost three turns.
        dragBy(c.minutes * 6);
        pressVerify();
        settle();
        EXPECT_EQ(lastCheckWasRight(), c.right) << checks();
        EXPECT_THAT(lastCheck(), ::testing::HasSubstr(std::string(", answered ") + c.what + ","));
    }
}

// The hands already show 12:00 when the question opens, so position alone cannot tell whether the
// child has answered. The grab is what marks the clock as changed and lets verify through.
TEST_F(TenQuestionTest, AGrabWithoutAMoveReadsTheHandsAsTheyStand) {
    draws(10, 0.96, 0); // 12:00, with the hands on 12 as the graphics place them
    startTest();
    ASSERT_EQ(question().ora, 12);
    ASSERT_EQ(question().min, 0);
    tapField("txtMin");
    EXPECT_EQ(field("txtMin").text(), "00") << "the time asked stays in its read-only boxes";
    // The hands show the time asked already, but verify waits for a grab.
    sounds.lines.clear();
    pressVerify();
    // A refused verify pauses the module while its message is spoken; the next press has to wait
    // for that.
    untilResumed();
    EXPECT_THAT(mainSounds(), ElementsAre("no_input.mp3"));
    pressTip();
    run_.input().pointerUp(10, 10);
    ASSERT_TRUE(test().clock()->clockTimeChanged());
    pressVerify();
    settle();
    EXPECT_TRUE(lastCheckWasRight()) << checks();
    EXPECT_EQ(test().rightAnswers(), 1);
}

TEST_F(TenQuestionTest, TypedAnswersGoThroughTheFieldsWithinTheirLength) {
    draws(6, 0, 0.9); // read the hands at 7:05
    startTest();
    ASSERT_EQ(question().kind, QuestionKind::ReadTheHands);
    EXPECT_EQ(clip("limba_mica")->currentFrame(), 425);
    EXPECT_EQ(clip("limba_mare")->currentFrame(), 2);
    EXPECT_FALSE(clip("theArrow")->visible());

    // Both fields still "00": verify is refused and the question goes on.
    EXPECT_EQ(field("txtOra").text(), "00");
    sounds.lines.clear();
    pressVerify();
    untilResumed();
    EXPECT_THAT(mainSounds(), ElementsAre("no_input.mp3"));
    // Emptied fields are no answer either.
    typeInto("txtOra", "");
    typeInto("txtMin", "");
    sounds.lines.clear();
    pressVerify();
    untilResumed();
    EXPECT_THAT(mainSounds(), ElementsAre("no_input.mp3"));
    // Two refused checks have not used up the question.
    EXPECT_EQ(test().iteratie(), 0);

    // A press on a box still reading "00" empties it for the digits; one holding digits keeps them.
    tapField("txtOra");
    EXPECT_EQ(field("txtOra").text(), "");
    run_.input().textInput("7");
    tapField("txtOra");
    EXPECT_EQ(field("txtOra").text(), "7");
    // Typing past the field's length and pasting keep the first two characters.
    typeInto("txtOra", "123");
    EXPECT_EQ(field("txtOra").text(), "12");
    typeInto("txtOra", "07:05 pm");
    EXPECT_EQ(field("txtOra").text(), "07");
    typeInto("txtMin", "5");
    EXPECT_EQ(field("txtMin").text(), "5");
    // The fields are looked at before any time passes, so they must be locked by the press itself
    // and not by a later step. The answer judged is "07" and "5", one with a leading zero and one
    // without.
    pressVerify();
    EXPECT_FALSE(field("txtOra").editable()) << "the check reads the fields as they were";
    settle();
    EXPECT_TRUE(lastCheckWasRight()) << checks();
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(TenQuestionTest, AWrongTypedAnswerShowsTheRightOneAndTheTestMovesOn) {
    draws(6, 0, 0.9); // read the hands at 7:05; the next draws repeat: 8:05, read again
    startTest();
    typeInto("txtOra", "7");
    typeInto("txtMin", "50");
    sounds.lines.clear();
    pressVerify();
    // Stops as soon as the question counter moves, while the boxes still hold the corrected
    // answer; the next question overwrites them once it opens.
    while (test().iteratie() == 0 && run_.clock().nowMs() < 600000)
        settle();
    EXPECT_FALSE(lastCheckWasRight());
    EXPECT_EQ(field("txtOra").text(), "07");
    EXPECT_EQ(field("txtMin").text(), "05");
    const auto played = mainSounds();
    ASSERT_GE(played.size(), 3u);
    EXPECT_TRUE(played[0].starts_with("gresit_")) << played[0];
    EXPECT_EQ(played[1], "raspunsul_corect.mp3");
    EXPECT_EQ(played[2], "alt_exercitiu.mp3");
    untilResumed();
    EXPECT_EQ(test().iteratie(), 1);
    EXPECT_EQ(field("txtOra").text(),
              question().kind == QuestionKind::SetTheHands ? clocktest::twoDigits(question().ora) : "00");
    EXPECT_EQ(field("txtI").text(), "0 / 10");
    EXPECT_EQ(Defaults::topPunctaj->getNumber("punctaj").value_or(0), 0) << "no points for a wrong answer";
}

// Starting ten points short, one right answer reaches a hundred, then two hundred in the second
// round. With every scripted draw at 0 the questions ask for set hands, so the grab under the
// animation can be tried on the question that follows.
TEST_F(TenQuestionTest, AtAHundredPointsTheCelebrationPlaysInFrontAndLetsTheHandsBeTakenAfterIt) {
    for (const bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        Defaults::topPunctaj->setNumber("punctaj", day ? 90 : 190);
        Defaults::TIMP_ZI = day;
        draws(0, 0, 0); // set the hands each time
        if (loader) {
            loader->loadModule(InitializerClass("mod_3_1_1::Initializer"));
            settle();
            untilResumed();
        } else {
            startTest();
        }
        EXPECT_FALSE(clip("mcAnimP")->visible());
        answer(true);
        settle();
        EXPECT_EQ(field("txtP").text(), day ? "100" : "200");
        EXPECT_EQ(field("txtI").text(), "1 / 10");
        // A second store on the same folder sees only what has been written to disk.
        runtime::KeyValueStore other(storeFolder().string());
        EXPECT_EQ(other.open("topPunctaj")->getNumber("punctaj"), day ? 100 : 200) << "written at once";
        const auto anim = clip("mcAnimP");
        EXPECT_TRUE(anim->visible());
        EXPECT_EQ(anim->currentFrame(), day ? 1 : 2);
        // The last child is drawn in front of the others, which is why the press on the tip
        // further down is worth testing.
        EXPECT_EQ(module().graphics()->getChildIndex(*anim), module().graphics()->numChildren() - 1);
        untilResumed();
        ASSERT_EQ(test().iteratie(), 1);
        ASSERT_EQ(question().kind, QuestionKind::SetTheHands);
        EXPECT_TRUE(clip("mcAnimP")->visible()) << "it is never hidden";
        pressTip();
        run_.input().pointerUp(10, 10);
        EXPECT_TRUE(test().clock()->clockTimeChanged()) << "the tip under the celebration is still taken";
    }
    // The day setting is shared by all tests, so it is put back.
    Defaults::TIMP_ZI = true;
}

// Plays whole rounds of ten. The first three cases give 10, 5 and 4 right answers, one for each
// rating. The last has 9 right but misses the tenth question, which alone decides that no rating
// is spoken and the game is not marked completed.
TEST_F(TenQuestionTest, TenQuestionsEndWithTheRatingOfTheRightAnswers) {
    struct Case {
        std::vector<bool> answers;
        std::string rating; // empty: a wrong tenth answer, no rating
        int mascot;         // the mascot's state while the rating is spoken: 3 right answer, 9 joyful
    };
    const auto pattern = [](int rightInFirstNine, bool lastRight) {
        std::vector<bool> a;
        for (int i = 0; i < 9; ++i)
            a.push_back(i < rightInFirstNine);
        a.push_back(lastRight);
        return a;
    };
    const Case cases[] = {
        {pattern(9, true), "d3_11_c1.mp3", 3},
        {pattern(4, true), "d3_11_c2.mp3", 9},
        {pattern(3, true), "d3_11_c3.mp3", 3},
        {pattern(9, false), "", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating.empty() ? "tenth wrong" : c.rating);
        // Progress is cleared for each case; otherwise the completion earned by an earlier one
        // would still be there when the last expects none.
        forgetProgress();
        RewardsSystem::initialize(Defaults::DOMAINS_GAMES_LEVELS_TREE,
                                  Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, wrapper);
        Defaults::topPunctaj->setNumber("punctaj", 0);
        sounds.lines.clear();
        if (loader) {
            loader->loadModule(InitializerClass("mod_3_1_1::Initializer"));
            settle();
            untilResumed();
        } else {
            startTest();
        }
        int right = 0;
        for (int q = 0; q < 10; ++q) {
            ASSERT_EQ(test().iteratie(), q);
            ASSERT_FALSE(module().paused());
            answer(c.answers[static_cast<std::size_t>(q)]);
            settle();
            ASSERT_EQ(lastCheckWasRight(), c.answers[static_cast<std::size_t>(q)]) << checks();
            right += c.answers[static_cast<std::size_t>(q)];
            // There is no wait after the tenth answer, because the mascot's frame has to be read
            // while the rating is still being spoken.
            if (q < 9) untilResumed();
        }
        EXPECT_EQ(mascotFrame(), c.mascot);
        EXPECT_EQ(test().rightAnswers(), right);
        EXPECT_EQ(field("txtI").text(), std::to_string(right) + " / 10");
        EXPECT_EQ(Defaults::topPunctaj->getNumber("punctaj").value_or(0), 10.0 * right);
        settle(20000);
        const auto played = mainSounds();
        EXPECT_THAT(played, Contains("alege.mp3")) << "the end options";
        // Nine announcements lie between ten questions; a tenth would mean that another question
        // followed.
        EXPECT_EQ(std::count(played.begin(), played.end(), "alt_exercitiu.mp3"), 9) << "no eleventh question";
        EXPECT_EQ(RewardsSystem::getGameCompleted(3, 1), !c.rating.empty());
        for (const char* rating : {"d3_11_c1.mp3", "d3_11_c2.mp3", "d3_11_c3.mp3"})
            EXPECT_EQ(std::count(played.begin(), played.end(), rating), rating == c.rating ? 1 : 0) << rating;
    }
    // Replay: the test again from its first question, the counter from the start, the score kept.
    const auto loads = loaded.size();
    tap(217, 316);
    settle(3000);
    ASSERT_EQ(loaded.size(), loads + 1);
    EXPECT_EQ(loaded.back(), "mod_3_1_1::Initializer");
    EXPECT_EQ(test().iteratie(), 0);
    EXPECT_EQ(field("txtI").text(), "0 / 10");
    // The 90 comes from the last case, nine right answers at ten points each.
    EXPECT_EQ(field("txtP").text(), "90");
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

// Covers both kinds of question, using start and a plain load instead of startTest so that the
// module is still speaking its task when the input arrives.
TEST_F(TenQuestionTest, WhilePausedNeitherTheHandsNorTheFieldsTakeInput) {
    draws(0, 0, 0); // set the hands: 1:05
    start("mod_3_1_1::Initializer");
    ASSERT_TRUE(module().paused());
    pressTip();
    run_.input().pointerUp(10, 10);
    EXPECT_FALSE(test().clock()->clockTimeChanged());

    draws(6, 0, 0.9); // read the hands
    loader->loadModule(InitializerClass("mod_3_1_1::Initializer"));
    settle();
    ASSERT_TRUE(module().paused());
    EXPECT_FALSE(field("txtOra").editable());
    untilResumed();
    EXPECT_TRUE(field("txtOra").editable());
}

} // namespace
