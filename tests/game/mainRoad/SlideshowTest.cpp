/*
 * Tests a narrated slideshow whose pages turn when their sentence ends, with buttons for next,
 * previous and pause, and a last page where a clock button starts an animation followed by closing
 * words. The fixture starts the module and observes it through frames, clip visibility, text
 * fields, the current task's sound list and the sound log. Longer waits use a polling helper that
 * advances the scene's clock until a condition holds. The texts shown are compared with a
 * narration table read from the assets, keyed by sound file.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/display/TextField.hpp"
#include "specialized/mod_4_1_1/Initializer.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

using namespace zobolegs;
using mod_4_1_1::ModuleCode;
using ::testing::ElementsAre;

namespace {

// file → sentence, from the slideshow's narration table.
std::map<std::string, std::string> narrationTable() {
    std::ifstream in(std::string(TIKOLO_FIXTURES_DIR) + "/../../assets/narration/mod_4_1_1.tsv");
    std::map<std::string, std::string> rows;
    std::string line;
    // The first line that is neither blank nor a `#` comment holds the column titles and is
    // skipped.
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        const auto tab = line.find('\t');
        const auto end = line.find('\t', tab + 1);
        // Takes the second column. In "a.mp3<tab>Hello<tab>x" the tabs are at 5 and 11, so 11 - 5
        // - 1 = 5 characters are kept. Without a second tab, npos as the length takes the rest of
        // the line.
        rows[line.substr(0, tab)] = line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1);
    }
    return rows;
}

class SlideshowTest : public MainRoadScene {
protected:
    // The reference belongs to the module just started; after another module has been loaded, a
    // new one has to be fetched.
    ModuleCode& slideshow() {
        start(mod_4_1_1::Initializer::CLASS_NAME);
        return moduleAs<ModuleCode>();
    }
    int frame() { return module().graphics()->currentFrame(); }
    bool shown(const std::string& name) { return clip(name)->visible(); }
    std::string text(const std::string& name) {
        auto* field = dynamic_cast<runtime::TextField*>(module().graphics()->getChildByName(name));
        // If the cast gives null, the text returned makes the comparison fail and names the field,
        // where a null access would crash the test.
        return field ? field->text() : "<no text field " + name + ">";
    }
    std::vector<std::string> taskList() { return module().moduleTask()->soundsList(); }
    // Like taskList(), this needs a module task to exist; neither checks for null.
    bool narrating() { return module().moduleTask()->isPlaying(); }
    // Runs the clock until the test's condition holds, at most `ms`.
    template <class Condition> bool until(Condition condition, double ms = 60000) {
        // The condition is tested before the first settle, so one that already holds costs no
        // time. It is evaluated once more for the result and should therefore have no side
        // effects.
        for (const double end = run_.clock().nowMs() + ms; !condition() && run_.clock().nowMs() < end;)
            settle();
        return condition();
    }
    // Lets the scene settle after the tap. Tests of quick presses use tapClip alone, so that the
    // next press comes before the first has settled.
    void press(const std::string& button) {
        tapClip(button);
        settle();
    }
    // Pages turned with the next button up to `page`, the clock page's task spoken to its end.
    void goTo(ModuleCode& show, int page) {
        // Only moves forward: a page at or before the current one leaves the slideshow where it
        // is.
        while (show.iteratie() < page)
            press("bt_next");
        if (page == ModuleCode::PAGES) {
            // The clock page stays paused while its task speaks, and a press on its button is
            // meant to come after that.
            ASSERT_TRUE(until([&] { return !module().paused(); }));
        }
    }
    // The sounds that started on a channel and have neither ended nor been stopped.
    std::vector<std::string> playingOn(const std::string& channel) {
        std::vector<std::string> playing;
        for (const auto& line : soundsOn(channel)) {
            // Cuts off the verb: "start d4_i6.mp3" gives "d4_i6.mp3".
            const auto name = line.substr(line.find(' ') + 1);
            if (line.starts_with("start"))
                playing.push_back(name);
            else
                std::erase(playing, name);
        }
        // Once the log has been cleared, a `stopped` line can come without its `start`; erasing a
        // name that is not in the list changes nothing.
        return playing;
    }
    // Returns the first match, or null when the page has no such button, so callers must know that
    // it is there.
    ButtonPtr clockButton() {
        for (const auto& b : module().gameButtons())
            if (b->name() == "bt_ceas") return b;
        return nullptr;
    }
    // Counts instead of searching, because a duplicate added by revisiting the page would stay
    // hidden behind clockButton()'s first match.
    std::size_t clockButtons() {
        return static_cast<std::size_t>(std::ranges::count_if(
            module().gameButtons(), [](const ButtonPtr& b) { return b->name() == "bt_ceas"; }));
    }
};

TEST_F(SlideshowTest, EveryPageShowsAndSpeaksItsOwnSentenceAndTurnsByItselfAtItsEnd) {
    auto& show = slideshow();
    const auto table = narrationTable();
    // An unreadable table gives an empty map and stops the test here, before the lookups with
    // at(), which throw on a missing key.
    ASSERT_EQ(table.size(), 29u);
    EXPECT_FALSE(shown("bt_prev"));
    EXPECT_FALSE(shown("bt_ceas"));
    for (int page = 1; page < ModuleCode::PAGES; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // Nothing is pressed in this loop: each page has to arrive through the end of the previous
        // narration, within the helper's 60 s.
        ASSERT_TRUE(until([&] { return show.iteratie() == page; }));
        EXPECT_EQ(frame(), page);
        EXPECT_EQ(text("txtErr"), std::to_string(page));
        EXPECT_THAT(taskList(), ElementsAre(ModuleCode::narration(page)));
        // The sentence is looked up by the file being spoken, so text and sound must come from the
        // same row.
        EXPECT_EQ(text("textPagina"), table.at(ModuleCode::narration(page)));
        EXPECT_EQ(shown("bt_prev"), page > 1);
        EXPECT_TRUE(shown("bt_next") && shown("bt_pause_play"));
        EXPECT_FALSE(module().paused()) << "the page buttons answer while the narration speaks";
        if (page == 4) {
            // A tap on the page never stops the narration.
            settle(500);
            tap(470, 200);
            settle();
            EXPECT_TRUE(narrating());
            EXPECT_EQ(show.iteratie(), 4);
        }
    }
    ASSERT_TRUE(until([&] { return show.iteratie() == ModuleCode::PAGES; }));
    EXPECT_EQ(frame(), 28);
    EXPECT_EQ(text("txtErr"), "28");
    EXPECT_EQ(text("textPagina"), table.at(ModuleCode::CLOCK_PAGE_TASK));
    EXPECT_THAT(taskList(), ElementsAre(ModuleCode::CLOCK_PAGE_TASK));
    EXPECT_FALSE(shown("bt_next") || shown("bt_pause_play"));
    EXPECT_TRUE(shown("bt_prev") && shown("bt_ceas"));
    EXPECT_TRUE(module().paused()) << "the clock page waits for its task to end";
    ASSERT_TRUE(until([&] { return !module().paused(); }));
    // The task is over by now, so these 30 s would expose a turn triggered by its end.
    settle(30000);
    EXPECT_EQ(frame(), 28) << "the last page does not turn by itself";
    EXPECT_EQ(show.iteratie(), 28);
}

TEST_F(SlideshowTest, PressesInAnyRhythmLeaveOnePageOneNarrationAndTheSamePageNumber) {
    auto& show = slideshow();
    settle(1500);
    ASSERT_TRUE(narrating());
    // Goes from page 1 to 2, to 3 and back to 2, each press cutting short what the one before had
    // started.
    press("bt_next");
    press("bt_next");
    press("bt_prev");
    EXPECT_EQ(show.iteratie(), 2);
    press("bt_prev");
    EXPECT_EQ(show.iteratie(), 1);
    EXPECT_FALSE(shown("bt_prev")) << "back on the first page";
    // Five quick presses, the narrations still loading between them.
    sounds.lines.clear();
    for (int i = 0; i < 5; ++i) {
        tapClip("bt_next");
        // One millisecond lets the clock move without giving the narration time to arrive; five
        // presses from page 1 must end on page 6.
        run_.advance(1);
    }
    settle(2000);
    EXPECT_EQ(show.iteratie(), 6);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(text("txtErr"), "6") << "the number names the page shown, not the one before";
    EXPECT_THAT(taskList(), ElementsAre(ModuleCode::narration(6)));
    EXPECT_THAT(playingOn(ModuleTask::CHANNEL), ElementsAre("d4_i6.mp3")) << "only the page shown speaks";
    EXPECT_TRUE(narrating());
    // Next and previous in the same turn: the page and the narration still agree.
    tapClip("bt_next");
    tapClip("bt_prev");
    settle(1000);
    EXPECT_EQ(show.iteratie(), 6);
    EXPECT_THAT(taskList(), ElementsAre(ModuleCode::narration(6)));
    EXPECT_EQ(text("txtErr"), "6");
    EXPECT_EQ(frame(), 6);
}

TEST_F(SlideshowTest, PauseKeepsThePlaceResumeGoesOnAndAnotherPageStartsFromItsBeginning) {
    auto& show = slideshow();
    goTo(show, 5);
    settle(1500);
    ASSERT_TRUE(narrating());
    press("bt_pause_play");
    EXPECT_EQ(clip("bt_pause_play")->currentFrame(), 2);
    EXPECT_FALSE(narrating());
    const double kept = module().moduleTask()->currentTime();
    // Of the 1500 ms settled, over 1000 must have been spoken, which makes the position
    // distinguishable from a fresh start.
    EXPECT_GT(kept, 1000);
    // Far longer than the 20 s allowed below for the resumed sentence to finish, so only the pause
    // can be holding the page.
    settle(60000);
    EXPECT_EQ(show.iteratie(), 5) << "a paused narration never ends";
    EXPECT_FALSE(module().paused());
    press("bt_pause_play");
    EXPECT_EQ(clip("bt_pause_play")->currentFrame(), 1);
    EXPECT_TRUE(narrating());
    EXPECT_GE(module().moduleTask()->currentTime(), kept);
    EXPECT_TRUE(until([&] { return show.iteratie() == 6; }, 20000)) << "it turns at its end";
    // Paused, then the next page: its narration from the beginning, the button offering a pause.
    settle(1500);
    press("bt_pause_play");
    press("bt_next");
    EXPECT_EQ(show.iteratie(), 7);
    EXPECT_EQ(clip("bt_pause_play")->currentFrame(), 1);
    settle(300);
    EXPECT_TRUE(narrating());
    // About 300 ms after the turn the position must still be small; one carried over from the
    // paused page would fail this.
    EXPECT_LT(module().moduleTask()->currentTime(), 600);
}

TEST_F(SlideshowTest, APauseWhileTheNarrationLoadsHoldsItAtItsStartUntilPlayIsPressed) {
    auto& show = slideshow();
    settle(1000);
    tapClip("bt_next");
    tapClip("bt_pause_play"); // the new page's narration has not arrived yet
    settle(2000);
    EXPECT_EQ(show.iteratie(), 2);
    EXPECT_EQ(clip("bt_pause_play")->currentFrame(), 2);
    EXPECT_FALSE(narrating()) << "the button says paused, so nothing speaks";
    // As long as the limit given below for the turn after play is pressed, so a narration running
    // unheard would have turned the page here.
    settle(20000);
    EXPECT_EQ(show.iteratie(), 2);
    press("bt_pause_play");
    EXPECT_TRUE(narrating());
    EXPECT_TRUE(until([&] { return show.iteratie() == 3; }, 20000));
}

TEST_F(SlideshowTest, TheClockPlaysItsAnimationThenTheClosingWordsAndCanPlayAgainOrStepBack) {
    auto& show = slideshow();
    goTo(show, ModuleCode::PAGES);
    // Back and forth over the clock page: still one clock button, one press one animation.
    press("bt_prev");
    EXPECT_EQ(show.iteratie(), 27);
    EXPECT_FALSE(shown("bt_ceas"));
    EXPECT_TRUE(shown("bt_next") && shown("bt_pause_play"));
    goTo(show, ModuleCode::PAGES);
    EXPECT_EQ(clockButtons(), 1u);

    // Both rounds add a listener to the clip they find, and the total must equal the round: 1,
    // then 2. If one clip kept both listeners, the second round would bring it to 3.
    int animationsStopped = 0;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round must log exactly one start of the closing words, so the previous round's
        // lines have to go first.
        sounds.lines.clear();
        press("bt_ceas");
        EXPECT_EQ(frame(), ModuleCode::CLOCK_ANIMATION_FRAME);
        EXPECT_TRUE(module().paused());
        EXPECT_EQ(clip("bt_ceas")->currentFrame(), 2);
        const auto animation = clip("mcCeas");
        ASSERT_TRUE(animation);
        // Not exactly 1, because the settle after the press may already have moved the clip on a
        // little.
        EXPECT_LE(animation->currentFrame(), 4) << "the animation plays from its start";
        animation->addEventListener(ModuleCode::CLOCK_STOPPED, [&](runtime::Event&) { ++animationsStopped; });
        tapClip("bt_ceas");
        settle(1000);
        EXPECT_EQ(frame(), ModuleCode::CLOCK_ANIMATION_FRAME) << "a second press does nothing";
        ASSERT_TRUE(until([&] { return frame() == ModuleCode::FINAL_PICTURE_FRAME; }, 5000));
        EXPECT_EQ(animationsStopped, round);
        // The clock page, the animation and the final picture are different frames that share page
        // number 28.
        EXPECT_EQ(show.iteratie(), 28);
        EXPECT_TRUE(module().paused()) << "locked while the closing words speak";
        settle(300);
        EXPECT_THAT(soundsOn(ModuleCode::CLOSING_CHANNEL), ElementsAre("start d4_i_c.mp3"));
        ASSERT_TRUE(until([&] { return !module().paused(); }, 20000));
        EXPECT_EQ(clip("bt_ceas")->currentFrame(), 1);
        EXPECT_TRUE(clockButton()->enabled());
        EXPECT_TRUE(shown("bt_prev") && shown("bt_ceas"));
        EXPECT_FALSE(shown("bt_next") || shown("bt_pause_play"));
    }
    // From the final picture back to the clock page, its task spoken again.
    press("bt_prev");
    // From the final picture, previous leads to the clock page first; only a second press reaches
    // page 27.
    EXPECT_EQ(frame(), 28);
    EXPECT_EQ(show.iteratie(), 28);
    EXPECT_THAT(taskList(), ElementsAre(ModuleCode::CLOCK_PAGE_TASK));
    EXPECT_TRUE(module().paused());
    ASSERT_TRUE(until([&] { return !module().paused(); }));
    press("bt_prev");
    EXPECT_EQ(show.iteratie(), 27);
    EXPECT_THAT(taskList(), ElementsAre(ModuleCode::narration(27)));
    EXPECT_TRUE(until([&] { return show.iteratie() == 28; })) << "page 27 turns by itself again";
    EXPECT_EQ(clockButtons(), 1u);
}

TEST_F(SlideshowTest, LeavingInTheMiddleOfTheClosingWordsSilencesThem) {
    auto& show = slideshow();
    goTo(show, ModuleCode::PAGES);
    press("bt_ceas");
    ASSERT_TRUE(until([&] { return frame() == ModuleCode::FINAL_PICTURE_FRAME; }, 5000));
    settle(1000);
    // Held here so that its state can still be asked after the slideshow has been replaced by the
    // menu.
    const auto closing = show.closingNarration();
    ASSERT_TRUE(closing && closing->isPlaying());
    // The device's back key leaves at once, whatever is locked.
    loader->loadModule(InitializerClass("mod_0_0_0::Initializer"));
    settle();
    EXPECT_EQ(loaded.back(), "mod_0_0_0::Initializer");
    EXPECT_TRUE(closing->unloaded());
    EXPECT_EQ(soundsOn(ModuleCode::CLOSING_CHANNEL).back(), "stopped d4_i_c.mp3");
}

TEST_F(SlideshowTest, HomeInTheMiddleLeavesForTheMenuAndTheSlideshowStartsAfreshOnItsReturn) {
    auto& show = slideshow();
    goTo(show, 12);
    settle(1000);
    // x = 304 is the centre of menu-bar slot 3, which is home in this module.
    tap(304, 548);
    settle();
    EXPECT_EQ(loaded.back(), "mod_0_0_0::Initializer");
    EXPECT_THAT(playingOn(ModuleTask::CHANNEL), ElementsAre("d0_intro.mp3")) << "only the menu speaks";
    loader->loadModule(InitializerClass(mod_4_1_1::Initializer::CLASS_NAME));
    settle(1000);
    // Fetched again, because `show` refers to the slideshow that was left.
    auto& again = moduleAs<ModuleCode>();
    EXPECT_EQ(again.iteratie(), 1);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(text("txtErr"), "1");
    EXPECT_TRUE(narrating());
    EXPECT_THAT(taskList(), ElementsAre(ModuleCode::narration(1)));
}

TEST_F(SlideshowTest, MissingSoundsTurnThePagesAtOnceAndUnlockTheClockPages) {
    // Together with the loop this names 2 + 27 = 29 sounds, which leaves the slideshow without any
    // narration. The data is set up before the module starts.
    std::vector<std::string> missing{ModuleCode::CLOCK_PAGE_TASK, ModuleCode::CLOSING_NARRATION};
    for (int page = 1; page < ModuleCode::PAGES; ++page)
        missing.push_back(ModuleCode::narration(page));
    makeData(missing);
    auto& show = slideshow();
    // Three seconds cover all 27 turns only because a sound that cannot be played counts as
    // finished at once.
    settle(3000);
    EXPECT_EQ(show.iteratie(), 28);
    EXPECT_FALSE(module().paused());
    press("bt_ceas");
    // The animation does not depend on the sounds, so it still needs its own time before the final
    // picture.
    ASSERT_TRUE(until([&] { return frame() == ModuleCode::FINAL_PICTURE_FRAME; }, 5000));
    settle(300);
    EXPECT_FALSE(module().paused()) << "the final picture unlocks at once";
    EXPECT_EQ(run_.errors().size(), 0u);
}

} // namespace
