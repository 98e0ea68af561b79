/*
 * Drives the free-practice clock with a simulated pointer and checks which time it shows and
 * speaks. The first tests need no scene: they turn the chosen sound files back into sentences
 * through the narration table and compare those with the expected Romanian text. The scene tests
 * grab the tip of the hand, move it round the pivot in small steps and let go, then read the
 * display and the sound log. grabTip() must come before a drag, because it measures the radius on
 * which the later pointer positions lie.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "runtime/display/TextField.hpp"
#include "specialized/freePractice/PracticeClock.hpp"
#include "specialized/freePractice/SpokenTime.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

using namespace zobolegs;
using freepractice::PracticeClock;
using ::testing::ElementsAre;

namespace {

// What each sound of the free-practice table says (its "text" column), by file.
std::map<std::string, std::string> narrationTexts() {
    // If the table cannot be opened, the map stays empty and heard() reports the files as missing,
    // so the tests fail rather than pass on nothing.
    const auto table =
        std::filesystem::path(TIKOLO_FIXTURES_DIR) / ".." / ".." / "assets" / "narration" / "mod_1_1_x.tsv";
    std::ifstream in(table);
    std::map<std::string, std::string> texts;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        // Blank lines and # lines are skipped before the header is looked for, so notes may stand
        // above it; the first line left is the header.
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::istringstream cells(line);
        std::string file, text;
        // Only the first two columns are used, the file and then its text; whatever follows on the
        // line is ignored.
        std::getline(cells, file, '\t');
        std::getline(cells, text, '\t');
        texts[file] = text;
    }
    return texts;
}

// The sentence a child hears for a list of files: each file's text, one after the other.
std::string heard(const std::vector<std::string>& files) {
    // Static, so the table is read once for the whole program.
    static const auto texts = narrationTexts();
    std::string sentence;
    for (const auto& file : files) {
        // A file that the table lacks is written into the sentence by name, so the failed
        // comparison shows which one it is.
        const auto it = texts.find(file);
        sentence +=
            (sentence.empty() ? "" : " ") + (it == texts.end() ? "<" + file + " missing>" : it->second);
    }
    return sentence;
}

TEST(SpokenTimeTest, EveryMinuteOfAnHourIsSpokenAsOneSentenceHourFirst) {
    // The index is the minute. Minute 0 has a word of its own instead of a number, and from 20 on
    // the phrase takes "de".
    const std::string minutes[60] = {
        "fix.",
        "și un minut.",
        "și două minute.",
        "și trei minute.",
        "și patru minute.",
        "și cinci minute.",
        "și șase minute.",
        "și șapte minute.",
        "și opt minute.",
        "și nouă minute.",
        "și zece minute.",
        "și unsprezece minute.",
        "și douăsprezece minute.",
        "și treisprezece minute.",
        "și paisprezece minute.",
        "și cincisprezece minute.",
        "și șaisprezece minute.",
        "și șaptesprezece minute.",
        "și optsprezece minute.",
        "și nouăsprezece minute.",
        "și douăzeci de minute.",
        "și douăzeci și unu de minute.",
        "și douăzeci și două de minute.",
        "și douăzeci și trei de minute.",
        "și douăzeci și patru de minute.",
        "și douăzeci și cinci de minute.",
        "și douăzeci și șase de minute.",
        "și douăzeci și șapte de minute.",
        "și douăzeci și opt de minute.",
        "și douăzeci și nouă de minute.",
        "și treizeci de minute.",
        "și treizeci și unu de minute.",
        "și treizeci și două de minute.",
        "și treizeci și trei de minute.",
        "și treizeci și patru de minute.",
        "și treizeci și cinci de minute.",
        "și treizeci și șase de minute.",
        "și treizeci și șapte de minute.",
        "și treizeci și opt de minute.",
        "și treizeci și nouă de minute.",
        "și patruzeci de minute.",
        "și patruzeci și unu de minute.",
        "și patruzeci și două de minute.",
        "și patruzeci și trei de minute.",
        "și patruzeci și patru de minute.",
        "și patruzeci și cinci de minute.",
        "și patruzeci și șase de minute.",
        "și patruzeci și șapte de minute.",
        "și patruzeci și opt de minute.",
        "și patruzeci și nouă de minute.",
        "și cincizeci de minute.",
        "și cincizeci și unu de minute.",
        "și cincizeci și două de minute.",
        "și cincizeci și trei de minute.",
        "și cincizeci și patru de minute.",
        "și cincizeci și cinci de minute.",
        "și cincizeci și șase de minute.",
        "și cincizeci și șapte de minute.",
        "și cincizeci și opt de minute.",
        "și cincizeci și nouă de minute.",
    };
    for (int minute = 0; minute < 60; ++minute) {
        SCOPED_TRACE(minute);
        const auto files = freepractice::spokenTime(7, minute);
        // An ASSERT, because the next line reads files[1] and would go past the end of a shorter
        // list.
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[1], "d1_11_m" + std::to_string(minute) + ".mp3");
        // This also covers files[0]: the hour file must say seven and come first for the whole
        // sentence to match.
        EXPECT_EQ(heard(files), "Ceasul arată ora șapte " + minutes[minute]);
    }
}

TEST(SpokenTimeTest, EachHourHasItsSentenceAndTheHourBetweenTwelveAndOneIsTwelve) {
    // 0 and 12 share a sentence, since the hand past twelve and not yet at one still counts as
    // twelve.
    const std::pair<int, std::string> cases[] = {{0, "Ceasul arată ora douăsprezece"},
                                                 {1, "Ceasul arată ora unu"},
                                                 {2, "Ceasul arată ora două"},
                                                 {11, "Ceasul arată ora unsprezece"},
                                                 {12, "Ceasul arată ora douăsprezece"}};
    for (const auto& [hour, sentence] : cases)
        EXPECT_EQ(heard({freepractice::hourFile(hour)}), sentence) << hour;
    // A missing file would begin with "<", so this also proves that the table has an entry for
    // each of the twelve hours.
    for (int hour = 1; hour <= 12; ++hour)
        EXPECT_THAT(heard({freepractice::hourFile(hour)}), ::testing::StartsWith("Ceasul arată ora "))
            << hour;
}

// Acts as the child's pointer. Angles are in degrees clockwise from 12 and may pass 360, so that 3
// * 360 + 30 means three full turns and then the 1.
class FreePracticeTest : public MainRoadScene {
protected:
    PracticeClock& practice() { return moduleAs<PracticeClock>(); }
    // The hand's own position is the point it turns about, given in the coordinates of the
    // graphics and converted to the stage, where the pointer lives.
    runtime::Point pivot() {
        const auto arrow = clip("theArrow");
        return module().graphics()->localToGlobal({arrow->x(), arrow->y()});
    }
    runtime::Point tipOnStage() {
        const auto b = practice().clock()->tip()->getBounds(run_.stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // How far the tip's centre is from the pivot: the pointer put there is on the tip.
    double tipRadius() {
        const auto p = pivot();
        const auto t = tipOnStage();
        return std::hypot(t.x - p.x, t.y - p.y);
    }
    runtime::Point at(double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        const auto p = pivot();
        // Stage y grows downwards, hence the minus: 0 degrees lies straight above the pivot, 90
        // degrees a radius to its right.
        return {p.x + radius_ * std::sin(a), p.y - radius_ * std::cos(a)};
    }
    void pointerAt(double degrees) {
        const auto p = at(degrees);
        run_.input().pointerMove(p.x, p.y);
    }
    void grabTip() {
        // Measured anew at each grab; the whole drag and the release then stay on this circle.
        radius_ = tipRadius();
        const auto tip = tipOnStage();
        // The pointer is moved onto the tip before it is pressed, as a real mouse would be.
        run_.input().pointerMove(tip.x, tip.y);
        run_.input().pointerDown(tip.x, tip.y);
    }
    // From where the hand stands, clockwise in 10-degree steps to `degrees` (turns included).
    void dragTo(double fromDegrees, double degrees) {
        // A position on the circle says nothing about whole turns: one jump from 0 to 1112 degrees
        // would look like 32. Small steps let the clock follow the hand round. From 0 to 32 the
        // stops are 10, 20, 30 and then 32.
        for (double d = fromDegrees + 10; d < degrees; d += 10)
            pointerAt(d);
        pointerAt(degrees);
    }
    void releaseAt(double degrees) {
        const auto p = at(degrees);
        run_.input().pointerUp(p.x, p.y);
    }
    std::string display() {
        auto* field = dynamic_cast<runtime::TextField*>(module().graphics()->getChildByName("txtOra"));
        // Empty when the field is absent or is not a text field, which then fails the comparison
        // with a time.
        return field ? field->text() : "";
    }
    void untilResumed(double limitMs = 60000) {
        const double end = run_.clock().nowMs() + limitMs;
        // Settles before it first looks, because the pause may begin only after the release has
        // been handled. The limit is simulated time and keeps a clock that never resumes from
        // hanging the test.
        do
            settle();
        while (module().paused() && run_.clock().nowMs() < end);
    }
    std::vector<std::string> spoken() const {
        std::vector<std::string> out;
        // Keeps the lines that say a sound began and cuts off "start ", six characters, which
        // leaves the file name.
        for (const auto& line : soundsOn(ModuleTask::CHANNEL))
            if (line.starts_with("start ")) out.push_back(line.substr(6));
        return out;
    }
    void pressReplayTask() {
        // The fourth slot of the window menu is the one that repeats the task.
        const auto& slot = loader->windowMenu()->slotButtons()[3];
        const auto b = slot->content()->getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    double radius_ = 80;
};

TEST_F(FreePracticeTest, AReleaseOverTheTipSpeaksTheHourThenTheMinutesWhileTheClockWaits) {
    start("mod_1_1_1::Initializer");
    EXPECT_THAT(spoken(), ElementsAre("d1_11_src.mp3"));
    EXPECT_EQ(display(), "12:00");
    untilResumed();
    sounds.lines.clear();

    // Five past three: three turns from 12 and a little past the 1.
    grabTip();
    // 32 degrees at 6 degrees a minute is 5.33, shown as minute 5, and the three turns make the
    // hour 3.
    dragTo(0, 3 * 360 + 32);
    releaseAt(3 * 360 + 32);
    EXPECT_FALSE(practice().clock()->held()) << "the drag ends before the time is spoken";
    EXPECT_EQ(display(), "03:05");
    settle();
    EXPECT_THAT(module().moduleTask()->soundsList(), ElementsAre("d1_11_o3.mp3", "d1_11_m5.mp3"));
    EXPECT_TRUE(module().paused()) << "the clock waits while the time is spoken";
    untilResumed();
    EXPECT_THAT(spoken(), ElementsAre("d1_11_o3.mp3", "d1_11_m5.mp3"));

    // Let go away from the tip: the new time stays on the clock and nothing is said, and the
    // replay-task button repeats the time last spoken.
    sounds.lines.clear();
    grabTip();
    // 122 / 6 = 20.33, so minute 20 in the same hour.
    dragTo(3 * 360 + 32, 3 * 360 + 122);
    // Far from the tip, near the corner of the stage: the drag ends but does not count as asking
    // for the time.
    run_.input().pointerUp(20, 20);
    settle();
    EXPECT_EQ(display(), "03:20");
    EXPECT_TRUE(spoken().empty());
    EXPECT_FALSE(module().paused());
    pressReplayTask();
    untilResumed();
    // Five past three again, although the display says 03:20: the task keeps the time last spoken.
    EXPECT_THAT(spoken(), ElementsAre("d1_11_o3.mp3", "d1_11_m5.mp3"));
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(FreePracticeTest, ATapOnTheTipBeforeAnyMoveSpeaksTwelveOClockAndTheHourWrapsPastTwelve) {
    start("mod_1_1_1::Initializer");
    untilResumed();
    // The spoken introduction is dropped from the log, so that the lists below hold just the
    // times.
    sounds.lines.clear();
    const auto tip = tipOnStage();
    tap(tip.x, tip.y);
    untilResumed();
    EXPECT_THAT(spoken(), ElementsAre("d1_11_o12.mp3", "d1_11_m0.mp3"));
    EXPECT_EQ(heard(spoken()), "Ceasul arată ora douăsprezece fix.");

    // 12:59 (the hour hand just short of 1), then on past 12 to one o'clock.
    sounds.lines.clear();
    grabTip();
    // 355 / 6 = 59.17, so minute 59, and the hour stays 12 until the turn is complete.
    dragTo(0, 355);
    releaseAt(355);
    untilResumed();
    EXPECT_EQ(display(), "12:59");
    grabTip();
    // The first 10-degree step would already pass 362, so this is a single move across the 12. 362
    // / 6 = 60.33 minutes is one o'clock.
    dragTo(355, 362);
    releaseAt(362);
    untilResumed();
    EXPECT_EQ(display(), "01:00");
    // The log was not cleared between the two releases, so both times stand in it, in order.
    EXPECT_THAT(spoken(), ElementsAre("d1_11_o12.mp3", "d1_11_m59.mp3", "d1_11_o1.mp3", "d1_11_m0.mp3"));
    EXPECT_EQ(heard(spoken()), "Ceasul arată ora douăsprezece și cincizeci și nouă de minute. "
                               "Ceasul arată ora unu fix.");
}

TEST_F(FreePracticeTest, TheSnappingClockPutsTheMinuteHandOnTheMarkNearestThePointer) {
    start("mod_1_1_2::Initializer");
    EXPECT_THAT(spoken(), ElementsAre("d1_12_src.mp3"));
    untilResumed();
    struct Case {
        double pointer, minuteHand;
        std::string minuteFile;
    };
    double from = 0;
    // In these cases the hand lands on the nearest multiple of 30 degrees: 10 goes back to 0,
    // while 175 and 190 both go to 180. At 6 degrees a minute, 30 is minute 5 and 180 is minute
    // 30.
    for (const Case& c : {Case{10, 0, "d1_11_m0.mp3"}, Case{30, 30, "d1_11_m5.mp3"},
                          Case{175, 180, "d1_11_m30.mp3"}, Case{190, 180, "d1_11_m30.mp3"}}) {
        SCOPED_TRACE(c.pointer);
        sounds.lines.clear();
        grabTip();
        dragTo(from, c.pointer);
        // Checked before the release, while the hand is still held; heldRotation() turns the plain
        // angle into the value the clock has during a drag.
        EXPECT_DOUBLE_EQ(practice().clock()->minuteRotation(), clockhands::heldRotation(c.minuteHand));
        // The pointer may be up to 10 degrees away from the snapped hand here, and the release
        // still counts as over the tip.
        releaseAt(c.pointer);
        untilResumed();
        EXPECT_THAT(spoken(), ElementsAre("d1_11_o12.mp3", c.minuteFile));
        // The next drag goes on from the pointer's last angle, not from the mark the hand snapped
        // to.
        from = c.pointer;
    }
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

} // namespace
