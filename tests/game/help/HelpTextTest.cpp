/*
 * Checks how help for an exercise is found and prepared, in two layers. The first test calls
 * `HelpText::build` on a parsed document and looks at the choice of entry, the filling of `@var`
 * and the matching list of sounds. The others go through `HelpDataProvider`, which finds the file
 * by domain and game and answers with an event on a later turn, so they advance the run before
 * they look at `answers`. Failures arrive the same way, as an error event with the reason in the
 * debug lines.
 */
#include "game/defaults/ConfiguredGame.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include "reusables/ZoboLegs/DataProviders/HelpData/HelpDataProvider.hpp"
#include "reusables/ZoboLegs/DataProviders/HelpData/HelpText.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// Level 2 holds the special cases: exercise 1 has a text size that is no number, exercise 2
// spreads two placeholders over indented lines and has a sound too many, exercise 3 begins with a
// placeholder.
const char* const kGame = R"(<game>
  <level><exercise><text>Unu</text><sound>a.mp3</sound></exercise></level>
  <level>
    <exercise><text>Doi</text><sound>b.mp3</sound><textSize>x</textSize></exercise>
    <exercise><text>
      Ora @var si
      minutul @var gata
    </text><sound>f1.mp3,f2.mp3,f3.mp3,f4.mp3</sound><textSize>22</textSize></exercise>
    <exercise><text>@var inceput</text><sound>g1.mp3,g2.mp3</sound></exercise>
  </level>
</game>)";

TEST(HelpTextTest, PicksTheEntryByPositionAndFillsThePlaceholdersInOrder) {
    const auto doc = runtime::Xml::parse(kGame, "help");
    // The first list holds the words put into the text, the second the sound files spoken for
    // them, paired by position.
    const HelpVars vars{{{"7", "30"}, {"s7.mp3", "s30.mp3"}}};
    const HelpData filled = HelpText::build(doc, 2, 2, vars, 16);
    // The ends are trimmed and the line break inside the text is dropped, but the six spaces that
    // indent the second line stay, hence the wide gap.
    EXPECT_EQ(filled.text, "Ora 7 si      minutul 30 gata");
    // Two placeholders cut the text into three pieces, so f1, f2 and f3 alternate with the sounds
    // of the two values.
    EXPECT_THAT(filled.soundsNamesList, ElementsAre("f1.mp3", "s7.mp3", "f2.mp3", "s30.mp3", "f3.mp3"))
        << "one file per spoken piece, the fourth file is dropped";
    EXPECT_DOUBLE_EQ(filled.textSize, 22);

    // Without values nothing is replaced, and the sound list is passed on whole, the fourth file
    // included.
    const HelpData plain = HelpText::build(doc, 2, 2, std::nullopt, 16);
    EXPECT_EQ(plain.text, "Ora @var si      minutul @var gata");
    EXPECT_EQ(plain.soundsNamesList.size(), 4u);

    // Nothing is spoken before the placeholder, so the value comes first and g1 belongs to
    // "inceput"; g2 has no piece left.
    const HelpData leading = HelpText::build(doc, 2, 3, HelpVars{{{"8"}, {"s8.mp3"}}}, 16);
    EXPECT_THAT(leading.soundsNamesList, ElementsAre("s8.mp3", "g1.mp3")) << "no file before a leading @var";

    EXPECT_DOUBLE_EQ(HelpText::build(doc, 2, 1, std::nullopt, 16).textSize, 16) << "not a number";
    EXPECT_EQ(HelpText::build(doc, 1, 0, std::nullopt, 16).text, "Unu") << "exercise 0 counts as 1";
    EXPECT_THROW(HelpText::build(doc, 3, 1, std::nullopt, 16), runtime::Error);
    EXPECT_THROW(HelpText::build(doc, 2, 9, std::nullopt, 16), runtime::Error);
    // Only the placeholders vanish; the spaces around them remain, which gives two spaces after
    // "Ora".
    EXPECT_EQ(HelpText::build(doc, 2, 2, HelpVars{{{}, {}}}, 16).text, "Ora  si      minutul  gata")
        << "too few values leave the places empty instead of failing";
}

class HelpDataProviderTest : public ConfiguredGame {
protected:
    // The path is relative to the application folder, which is the temporary one, so the provider
    // reads just the files that a test writes.
    HelpDataProviderTest() {
        switchSeparatorAsStartUpDoes();
        run_.setApplicationFolder(temp.path());
        Defaults::HELP_TEXT_FILES_PATH = "help/";
        std::filesystem::create_directories(temp / "help");
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(std::filesystem::path(temp.path()) / "help" / name) << text;
    }
    // Domain and game choose the file, as in help_2_2.xml, and the level chooses the entry inside
    // it. Both outcomes go into the one list `answers`, so their order and number are checked
    // together.
    std::shared_ptr<HelpDataProvider> provider(int domain, int game, int level) {
        ModuleID id;
        id.set(domain, game, level);
        auto p = std::make_shared<HelpDataProvider>(id);
        p->addEventListener(HelpDataEvent::HELP_DATA_LOADED, [this](runtime::Event& e) {
            answers.push_back(e.as<HelpDataEvent>()->helpData.text);
        });
        p->addEventListener(HelpDataEvent::HELP_DATA_ERROR,
                            [this](runtime::Event&) { answers.push_back("error"); });
        return p;
    }
    TempFolder temp;
    DebugLines debug;
    std::vector<std::string> answers;
};

TEST_F(HelpDataProviderTest, ReadsTheFileOnALaterTurnOnceThenAnswersAtOnce) {
    write("help_2_2.xml", kGame);
    auto help = provider(2, 2, 2);
    help->loadHelpData(1);
    EXPECT_TRUE(answers.empty()) << "the file arrives on a later turn";
    run_.advance(0);
    EXPECT_THAT(answers, ElementsAre("Doi"));
    // With the file gone, the second answer can only come from the document kept by the provider;
    // it also comes without advancing the run.
    std::filesystem::remove(std::filesystem::path(temp.path()) / "help" / "help_2_2.xml");
    help->loadHelpData(3, HelpVars{{{"9"}, {"s9.mp3"}}});
    EXPECT_THAT(answers, ElementsAre("Doi", "9 inceput")) << "the document read first is reused";
    // Repeats exercise 3 with the value 9, although neither is passed again.
    help->loadHelpData(0);
    EXPECT_EQ(answers.back(), "9 inceput") << "0 keeps the exercise and the values";
}

TEST_F(HelpDataProviderTest, AMissingOrBrokenFileIsReportedWithItsNameAndReason) {
    // Three different failures under one message: no file at all, XML that is cut off, and sound
    // XML whose level has no exercise.
    write("help_3_1.xml", "<game><level>");
    write("help_4_1.xml", "<game><level/></game>");
    auto missing = provider(1, 1, 1);
    auto broken = provider(3, 1, 1);
    auto empty = provider(4, 1, 1);
    for (auto* p : {&missing, &broken, &empty})
        (*p)->loadHelpData();
    run_.advance(0);
    EXPECT_THAT(answers, ElementsAre("error", "error", "error"));
    EXPECT_TRUE(debug.any("XML help file not found : help_1_1.xml"));
    EXPECT_TRUE(debug.any("XML help file not found : help_3_1.xml (Xml.parse"));
    EXPECT_TRUE(debug.any("XML help file not found : help_4_1.xml (level 1 has no exercise 1)"));
}

TEST_F(HelpDataProviderTest, AFifoOrAHugeHelpFileIsRefusedWithoutWaitingOrReadingIt) {
    const auto folder = std::filesystem::path(temp.path()) / "help";
    ASSERT_EQ(::mkfifo((folder / "help_2_2.xml").c_str(), 0600), 0); // no writer: opening it would wait
    // Creates an empty file and then stretches it to one byte over the limit, the smallest size
    // that must be refused, without writing the content.
    std::ofstream(folder / "help_3_1.xml").close();
    std::filesystem::resize_file(folder / "help_3_1.xml", HelpDataProvider::MAX_HELP_FILE_BYTES + 1);
    auto fifo = provider(2, 2, 1);
    auto huge = provider(3, 1, 1);
    fifo->loadHelpData(1);
    huge->loadHelpData(1);
    run_.advance(0);
    EXPECT_THAT(answers, ElementsAre("error", "error"));
    EXPECT_TRUE(debug.any("help_2_2.xml\" is not a regular file"));
    EXPECT_TRUE(debug.any("help_3_1.xml\" is larger than"));
}

TEST_F(HelpDataProviderTest, APendingReadIsDroppedWithItsProvider) {
    write("help_2_2.xml", kGame);
    // The returned pointer is a temporary, so the provider dies at the end of this statement,
    // before the turn on which its file would be delivered.
    provider(2, 2, 1)->loadHelpData();
    run_.advance(0);
    EXPECT_TRUE(answers.empty());
}

} // namespace
