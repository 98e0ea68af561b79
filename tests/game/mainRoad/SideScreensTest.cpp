/*
 * Walks through the screens around the main menu (song, exit question, about, general help,
 * information pages) by tapping the stage and moving the scene's clock forward. It then checks
 * which module is loaded, what the sound channels logged and which frame is shown. The base
 * fixture adds a record of exit requests and tap helpers, so many tests open the menu and go on
 * through a bar slot or a named clip. A derived fixture also replaces PATH, so that launches of
 * the system opener can be observed. The sound log keeps growing during a test, so counts include
 * earlier visits.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "runtime/services/KeyValueStore.hpp"
#include "specialized/mod_0_0_0/About/Initializer.hpp"
#include "specialized/mod_0_0_0/ExitModule/ExitScreen.hpp"
#include "specialized/mod_0_0_0/ExitModule/android/Initializer.hpp"
#include "specialized/mod_0_0_0/ExitModule/win_mac/Initializer.hpp"
#include "specialized/mod_0_0_0/GeneralHelp/Initializer.hpp"
#include "specialized/mod_0_0_0/Initializer.hpp"
#include "specialized/mod_0_0_0/Verdino/Initializer.hpp"
#include "specialized/mod_0_0_0/ZoboSong/Initializer.hpp"

#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

const std::string MENU = mod_0_0_0::Initializer::CLASS_NAME;

class SideScreensTest : public MainRoadScene {
protected:
    SideScreensTest() {
        // An exit request becomes an entry in exitCodes, so the test can go on and compare it. The
        // lambda captures `this` and must not outlive the fixture.
        run_.native().setExitHandler([this](int code) { exitCodes.push_back(code); });
    }
    // The destructor body runs while run_ and exitCodes still exist, so the handler is gone before
    // the vector it writes to.
    ~SideScreensTest() override { run_.native().setExitHandler({}); }

    // The menu with its welcome cut short by a tap.
    void openMenu() {
        start(MENU);
        tap(500, 20);
        settle();
    }
    // A tap on the centre of menu-bar slot `slot` (0 to 4), the pointer then taken off it so no hover
    // countdown runs.
    void tapSlot(int slot) {
        // Slot centres lie 84 apart, starting at x = 52: slot 0 is at 52, slot 3 at 52 + 84 * 3 =
        // 304.
        tap(52 + 84 * slot, 548);
        awayPointer();
        settle();
    }
    // Unlike a bare tapClip, this moves the pointer off the clip afterwards. Tests that need the
    // pointer to stay there, or no time to pass between two taps, call tapClip directly.
    void tapAt(const std::string& clipName) {
        tapClip(clipName);
        awayPointer();
        settle();
    }
    void awayPointer() { run_.input().pointerMove(795, 5); }
    int frame() { return module().graphics()->currentFrame(); }
    // Compares whole lines, so the `start` of a file is not mixed up with its `end` or `stopped`.
    long count(const std::vector<std::string>& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    }
    // Keeps the order of gameButtons(), which matters to the ElementsAre checks.
    std::vector<std::string> gameButtonNames() {
        std::vector<std::string> names;
        for (const auto& button : module().gameButtons())
            names.push_back(button->name());
        return names;
    }
    // The build's target switched; the paths the scene relies on stay as start-up leaves them.
    void target(const std::string& os) {
        // The separator and the sound path are set after configure(), so the values given here are
        // the ones that hold. Call this before opening a module, so that the module starts under
        // the chosen target.
        configure({os, "compiledWithPlayer", "NoDebug"});
        switchSeparatorAsStartUpDoes();
        Defaults::SOUND_FILES_PATH = "data/sound/";
    }

    // One entry for each exit request, in order; empty means nothing has asked to close the game.
    std::vector<int> exitCodes;
};

// --- The song ---

TEST_F(SideScreensTest, TheSongPlaysToItsEndUntouchedByTapsThenTheMenuComesBackWithItsMusic) {
    openMenu();
    tapAt("ZoboSongButton");
    ASSERT_EQ(loaded.back(), mod_0_0_0::ZoboSong::Initializer::CLASS_NAME);
    // A log line is a verb and a file name: `start`, then `end` if the sound ran out or `stopped`
    // if it was cut off.
    EXPECT_EQ(soundsOn("moduleTaskAudioChannel").back(), "start ZoboSong.mp3");
    EXPECT_EQ(soundsOn("backgroundMusic").back(), "stopped background_1.mp3");
    EXPECT_FALSE(module().paused()) << "the back slot works while the song plays";

    tap(400, 300);
    awayPointer();
    run_.advance(20000);
    EXPECT_EQ(loaded.back(), mod_0_0_0::ZoboSong::Initializer::CLASS_NAME) << "a tap does not stop the song";

    // The song must outlast the first 20 s and be over within 60 s more, so a much shorter or
    // longer recording would need other numbers here.
    run_.advance(60000);
    EXPECT_EQ(soundsOn("moduleTaskAudioChannel").back(), "end ZoboSong.mp3");
    EXPECT_EQ(loaded.back(), MENU);
    EXPECT_EQ(soundsOn("backgroundMusic").back(), "start background_1.mp3");

    tapAt("ZoboSongButton");
    // Two, because the log still holds the start from the first visit.
    EXPECT_EQ(count(soundsOn("moduleTaskAudioChannel"), "start ZoboSong.mp3"), 2) << "sung on every visit";
}

TEST_F(SideScreensTest, TheBackSlotLeadsBackToTheMenuAndSilencesTheSong) {
    openMenu();
    tapAt("ZoboSongButton");
    // Leaves the song well short of its end, so the last line has to be `stopped` and not `end`.
    run_.advance(3000);
    tapSlot(0);
    EXPECT_EQ(loaded.back(), MENU);
    EXPECT_EQ(soundsOn("moduleTaskAudioChannel").back(), "stopped ZoboSong.mp3");
}

TEST_F(SideScreensTest, ASongThatCannotBePlayedCountsAsSungAndTheMenuComesBackAtOnce) {
    // Names the file to leave out of the data; this comes before the menu is opened.
    makeData({"common/ZoboSong.mp3"});
    openMenu();
    tapAt("ZoboSongButton");
    settle(400);
    // The whole load history is compared, so a second attempt at the song or a doubled return to
    // the menu would fail too.
    EXPECT_THAT(loaded, ElementsAre(MENU, mod_0_0_0::ZoboSong::Initializer::CLASS_NAME, MENU));
    EXPECT_EQ(run_.errors().size(), 0u);
}

// --- The exit screens ---

TEST_F(SideScreensTest, NoGoesBackToTheMenuAndTheQuestionIsAskedOnEveryVisit) {
    openMenu();
    tapSlot(3);
    ASSERT_EQ(loaded.back(), mod_0_0_0::ExitModule::Initializer::CLASS_NAME);
    tap(700, 100); // stops the question, presses nothing
    awayPointer();
    settle();
    EXPECT_EQ(loaded.back(), mod_0_0_0::ExitModule::Initializer::CLASS_NAME);
    tapAt("cancelButton");
    EXPECT_EQ(loaded.back(), MENU);
    // Silence has two forms: no task at all, or a task that is not playing. The null test comes
    // first because the second half goes through the pointer.
    EXPECT_TRUE(moduleAs<mod_0_0_0::ModuleCode>().moduleTask() == nullptr ||
                !moduleAs<mod_0_0_0::ModuleCode>().moduleTask()->isPlaying())
        << "the menu does not welcome again";

    tapSlot(3);
    EXPECT_EQ(count(soundsOn("moduleTaskAudioChannel"), "start mesaj_iesire.mp3"), 2);
}

TEST_F(SideScreensTest, YesSaysGoodbyeThenTheExitButtonClosesTheGameWithTheScoreOnDisk) {
    openMenu();
    Defaults::topPunctaj->setNumber("punctaj", 40);
    tapSlot(3);
    run_.advance(3000);
    tapAt("confirmButton");
    // The farewell is frame 2 of the same module, not a module of its own, so one reference serves
    // for the checks on it.
    auto& screen = moduleAs<mod_0_0_0::ExitModule::ModuleCode>();
    EXPECT_TRUE(screen.onFarewellPage());
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(soundsOn("moduleTaskAudioChannel").back(), "start mesaj_despartire.mp3");
    EXPECT_THAT(gameButtonNames(), ElementsAre("exitButton"));

    tapAt("exitButton");
    EXPECT_TRUE(exitCodes.empty()) << "the exit button waits for the goodbye";
    // Six seconds let the goodbye finish. The single 0 expected afterwards also shows that the
    // earlier tap was dropped and not carried out late.
    run_.advance(6000);
    tapAt("exitButton");
    EXPECT_THAT(exitCodes, ElementsAre(0));
    // A second store on the same folder reads what was written out, so the 40 must have left the
    // memory of Defaults::topPunctaj by the time of the exit.
    runtime::KeyValueStore disk(storeFolder().string());
    EXPECT_EQ(disk.open("topPunctaj")->getNumber("punctaj"), 40);
}

TEST_F(SideScreensTest, OnTheFarewellPageTheQuestionsButtonsAnswerNoMore) {
    openMenu();
    tapSlot(3);
    run_.advance(3000);
    // Both pointers are taken before the page turns, since gameButtons() then lists only
    // exitButton. The order is cancel, then confirm; the assertion below guards the index used for
    // confirm.
    const auto confirm = module().gameButtons()[1];
    const auto cancel = module().gameButtons()[0];
    ASSERT_EQ(confirm->name(), "confirmButton");
    tapAt("confirmButton");
    // Counted after the goodbye has begun, so any further line means that a sound was started or
    // stopped by the old buttons.
    const auto before = soundsOn("moduleTaskAudioChannel").size();

    for (const auto& button : {confirm, cancel}) {
        // Sent straight to the button object, so the check covers its listeners and not merely
        // whether the pointer can still hit the clip.
        InputEvent again(ButtonEvents::PRESSED);
        button->dispatchEvent(again);
        settle();
    }
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(loaded.back(), mod_0_0_0::ExitModule::Initializer::CLASS_NAME) << "no way back to the menu";
    EXPECT_EQ(soundsOn("moduleTaskAudioChannel").size(), before) << "the goodbye is not started again";
    EXPECT_THAT(gameButtonNames(), ElementsAre("exitButton"));
    EXPECT_EQ(run_.errors().size(), 0u);
}

TEST_F(SideScreensTest, TheAndroidAndDesktopExitScreensDifferWhereTheyShould) {
    openMenu();
    // The desktop screen answers a press and release only.
    loader->loadModule(InitializerClass(mod_0_0_0::ExitModule::win_mac::Initializer::CLASS_NAME));
    run_.advance(3000);
    // The bounds are taken in stage coordinates, and the pointer goes to their middle: x = 100
    // with width 60 gives 130.
    auto b = clip("confirmButton")->getBounds(run_.stage());
    run_.input().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    run_.input().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    // The release lands away from the button, so it sees a press without a matching release.
    run_.input().pointerUp(10, 10);
    awayPointer();
    settle();
    EXPECT_EQ(frame(), 1) << "a press alone does nothing";
    // On a touch build the first tap says the button's word and the second one acts.
    tapClip("confirmButton");
    settle();
    EXPECT_EQ(frame(), 1);
    tapAt("confirmButton");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(soundsOn("moduleTaskAudioChannel").back(), "start mesaj_despartire.mp3");

    // The Android one leads back to the last main menu, hides the bar and closes at once, silently.
    loader->loadModule(InitializerClass(mod_0_0_0::ExitModule::android::Initializer::CLASS_NAME));
    run_.advance(3000);
    // The module shown just before was the desktop exit screen, so this tells the last main menu
    // apart from simply the previous module.
    EXPECT_EQ(module().moduleInitializer()->PREV_MODULE_INITIALIZER_CLASS.name(), MENU);
    const auto spoken = soundsOn("moduleTaskAudioChannel").size();
    tapAt("confirmButton");
    EXPECT_EQ(frame(), 2);
    EXPECT_FALSE(loader->windowMenu()->outerClip()->visible());
    EXPECT_EQ(soundsOn("moduleTaskAudioChannel").size(), spoken);
    // Tapped without letting a goodbye pass, where the default exit screen ignored the same tap.
    tapAt("exitButton");
    EXPECT_THAT(exitCodes, ElementsAre(0));
}

// --- The about screen ---

class AboutTest : public SideScreensTest {
protected:
    // Copied into a string before any test changes the variable. An unset PATH is kept as the
    // empty string, because a std::string cannot be built from null.
    AboutTest() : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {}
    // PATH belongs to the whole process, so tests run later would otherwise inherit the replaced
    // one.
    ~AboutTest() override { ::setenv("PATH", path_.c_str(), 1); }

    // A stand-in for the system's opener that writes each argument it gets on a line of its own.
    std::filesystem::path fakeOpener() {
        const auto bin = std::filesystem::path(temp.path()) / "bin";
        std::filesystem::create_directories(bin);
        std::ofstream script(bin / "xdg-open");
        // The quoted "$@" keeps an argument with spaces whole. Output is appended, so a test that
        // opens two logos must delete the file in between.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> "
               << (std::filesystem::path(temp.path()) / "opened.txt") << "\n";
        // Flushes the text and ends the write access before anything tries to run the script.
        script.close();
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        ::setenv("PATH", bin.c_str(), 1);
        return std::filesystem::path(temp.path()) / "opened.txt";
    }
    std::string opened(const std::filesystem::path& file) {
        // The opener is a separate process that the scene's clock does not drive, so this waits in
        // real time: up to 100 * 20 ms = 2 s for the file, then 20 ms for its text. If no file
        // appears, the result is an empty string.
        for (int i = 0; i < 100 && !std::filesystem::exists(file); ++i)
            ::usleep(20000);
        ::usleep(20000);
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void openAbout() {
        openMenu();
        tapSlot(2);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(loaded.back(), mod_0_0_0::About::Initializer::CLASS_NAME);
    }

    std::string path_;
};

TEST_F(AboutTest, TheLogosAppearWhenTheOpeningEndsAndTheBackSlotWorksBefore) {
    openAbout();
    run_.advance(2000);
    for (const auto& logo : mod_0_0_0::About::ModuleCode::LOGOS)
        EXPECT_FALSE(clip(logo)->visible()) << logo;
    // The opening has to end between the two checks, about 2.0 to 2.6 s in, plus the settling done
    // by tapSlot.
    run_.advance(600);
    for (const auto& logo : mod_0_0_0::About::ModuleCode::LOGOS)
        EXPECT_TRUE(clip(logo)->visible()) << logo;

    // Loading the module again restarts its opening, and 300 ms later the logos are still some way
    // off.
    loader->loadModule(InitializerClass(mod_0_0_0::About::Initializer::CLASS_NAME));
    settle(300);
    tapSlot(0);
    EXPECT_EQ(loaded.back(), MENU);
}

TEST_F(AboutTest, OnMacTheLogosOpenOnlyTheFixedSitesThroughTheSystemOpener) {
    target("MAC");
    const auto file = fakeOpener();
    openAbout();
    run_.advance(3000);
    tapAt("kidora4");
    EXPECT_EQ(opened(file), mod_0_0_0::About::ModuleCode::BRAND_SITE + "\n") << "one argument, the address";
    // Without this, opened() would find the old file at once and the new address would be appended
    // to the first.
    std::filesystem::remove(file);
    tapAt("sigla_mare2");
    EXPECT_EQ(opened(file), mod_0_0_0::About::ModuleCode::MAKER_SITE + "\n");
    EXPECT_EQ(loaded.back(), mod_0_0_0::About::Initializer::CLASS_NAME) << "the about screen stays";

    // Without any opener: a debug line, and the game goes on.
    ::setenv("PATH", (std::filesystem::path(temp.path()) / "nothing").c_str(), 1);
    // This logo shares MAKER_SITE with sigla_mare2, as the address in the expected debug line
    // shows.
    tapAt("korvalo4");
    EXPECT_TRUE(
        debug.any("About: no browser could be started for " + mod_0_0_0::About::ModuleCode::MAKER_SITE));
    EXPECT_EQ(run_.errors().size(), 0u);
    tapSlot(0);
    EXPECT_EQ(loaded.back(), MENU);
}

TEST_F(AboutTest, OnAndroidALogoDoesNothing) {
    const auto file = fakeOpener();
    openAbout();
    run_.advance(3000);
    tapAt("kidora4");
    ::usleep(100000);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(loaded.back(), mod_0_0_0::About::Initializer::CLASS_NAME);
}

// --- The general help ---

TEST_F(SideScreensTest, EachIndexButtonOpensItsPageAndBackAlwaysFindsSixIndexButtons) {
    openMenu();
    loader->loadModule(InitializerClass(mod_0_0_0::GeneralHelp::Initializer::CLASS_NAME));
    settle(300);
    auto& help = moduleAs<mod_0_0_0::GeneralHelp::ModuleCode>();
    // The second round opens every page again after all six have been left once, so buttons lost
    // or added on the way back show up.
    for (int round = 0; round < 2; ++round)
        for (int page = 1; page <= 6; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            tapAt(mod_0_0_0::GeneralHelp::ModuleCode::indexButton(page));
            // Frame 1 is the index, so page 1 is on frame 2 and page 6 on frame 7.
            EXPECT_EQ(frame(), page + 1);
            EXPECT_FALSE(help.isInHelpIndexPage());
            EXPECT_TRUE(gameButtonNames().empty());
            tapSlot(0);
            EXPECT_EQ(frame(), 1);
            EXPECT_EQ(gameButtonNames().size(), 6u);
        }
    // The same slot that led from a page to the index now leads from the index to the menu.
    tapSlot(0);
    EXPECT_EQ(loaded.back(), MENU);
}

// --- The information pages ---

TEST_F(SideScreensTest, TheInformationPagesTurnWithTheNarrationAndReplayFromTheFirst) {
    start(mod_0_0_0::Verdino::Initializer::CLASS_NAME);
    auto& pages = moduleAs<mod_0_0_0::Verdino::ModuleCode>();
    int finished = 0;
    pages.addEventListener(InfoModule::INFO_SOUND_SEQUENCE_FINISHED, [&](runtime::Event&) { ++finished; });
    // The same button object is followed through the test: disabled while pages are read, enabled
    // after the last one, disabled again on replay.
    const auto replay = loader->windowMenu()->slotButtons()[1];
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(clip("zobo")->currentFrame(), 2) << "Zobo's waiting picture while page 1 is read";
    EXPECT_FALSE(replay->enabled());

    run_.advance(5000);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(clip("zobo")->currentFrame(), 4) << "the puzzled look after the first page";
    run_.advance(40000);
    EXPECT_EQ(frame(), 5) << "the last page stays; frame 6 is never shown";
    // Strict pairs of `start` and `end` show that no narration overlaps the next or is cut off by
    // the page turn.
    EXPECT_THAT(soundsOn("mainAudioChannel"),
                ElementsAre("start d_eco_1.mp3", "end d_eco_1.mp3", "start d_eco_2.mp3", "end d_eco_2.mp3",
                            "start d_eco_3.mp3", "end d_eco_3.mp3", "start d_eco_4.mp3", "end d_eco_4.mp3",
                            "start d_eco_5.mp3", "end d_eco_5.mp3"));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(replay->enabled());

    tapSlot(1);
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(replay->enabled());
    EXPECT_EQ(soundsOn("mainAudioChannel").back(), "start d_eco_1.mp3");
    tapSlot(0);
    EXPECT_EQ(loaded.back(), MENU) << "home leads to the main menu";
}

} // namespace
