/*
 * Checks the parser for headless input scripts and the parser for command-line options, without
 * opening a window. Script text goes through parseInputScript and comes back as a list of steps,
 * while scripts on disk go through loadInputScript, which is tried with a byte order mark and with
 * an oversized file. Bad input has to surface as a thrown error, and for script lines the whole
 * message is compared.
 */
#include "runtime/backend/headless/InputScript.hpp"
#include "runtime/backend/AppOptions.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/input/Keys.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace runtime {
namespace {

TEST(InputScript, ReadsEveryKindOfStep) {
    const auto steps = parseInputScript("# start\n\nwait 250\npress 10 20.5\nrelease 11 21\nmove 1 2\n"
                                        "click 400 300\n  key back\nkey a\nkey F3\ntype Ana are ceas\n"
                                        "shot out/a.png\nquit\nrclick 5 6\n");
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].kind, ScriptStep::Kind::Wait);
    EXPECT_EQ(steps[0].ms, 250);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].kind, ScriptStep::Kind::Press);
    EXPECT_EQ(steps[1].y, 20.5);
    EXPECT_EQ(steps[4].kind, ScriptStep::Kind::Click);
    // This line is indented and names its key in lower case; both are accepted.
    EXPECT_EQ(steps[5].key, Keys::BACK);
    EXPECT_EQ(steps[6].key, Keys::A);
    EXPECT_EQ(steps[6].charCode, std::uint32_t('a'));
    // The function keys have consecutive codes, so F3 is F1 + 2.
    EXPECT_EQ(steps[7].key, Keys::F1 + 2);
    EXPECT_EQ(steps[8].text, "Ana are ceas");
    EXPECT_EQ(steps[9].text, "out/a.png");
    EXPECT_EQ(steps[10].kind, ScriptStep::Kind::Quit);
    EXPECT_EQ(steps[11].kind, ScriptStep::Kind::RightClick);
    EXPECT_EQ(steps[11].x, 5);
    EXPECT_EQ(steps[11].y, 6);
}

TEST(InputScript, MalformedLinesNameTheirLine) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 10\njump 3 4\n", "InputScript : line 2: unknown step \"jump\""},
        {"wait\n", "InputScript : line 1: expected \"wait MS\""},
        {"wait -5\n", "InputScript : line 1: the time is negative"},
        {"\n\npress 10\n", "InputScript : line 3: expected \"press X Y\""},
        {"click 10 y\n", "InputScript : line 1: Y is not a number: \"y\""},
        {"key WARP\n", "InputScript : line 1: unknown key \"WARP\""},
        {"type\n", "InputScript : line 1: expected \"type TEXT\""},
        {"quit now\n", "InputScript : line 1: expected \"quit\""},
    };
    for (const auto& c : cases) {
        try {
            parseInputScript(c.script);
            // Reached only if the parser did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(InputScript, AFileWithAByteOrderMarkIsReadAndAHugeOneIsRefusedUnread) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tikolo-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto marked = folder / "marked.script";
    std::ofstream(marked) << "\xEF\xBB\xBFwait 5\nquit\n";
    const auto steps = loadInputScript(marked.string());
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].ms, 5);

    const auto huge = folder / "huge.script";
    // The file has to exist before resize_file can grow it to one byte past the limit.
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, MAX_SCRIPT_BYTES + 1); // sparse: nothing is written
    try {
        loadInputScript(huge.string());
        ADD_FAILURE() << "a huge script was accepted";
    } catch (const UsageError& e) {
        // Only a UsageError is caught here; another exception type would escape and fail the test.
        EXPECT_NE(std::string(e.what()).find("larger than"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(folder);
}

TEST(AppOptions, ParsesTheCommonOptionsAndKeepsTheRest) {
    const auto o = AppOptions::parse({"--headless", "--windowed", "--size", "1000x700", "--script", "s.txt",
                                      "--trace", "t.txt", "--screenshot", "p.png", "--module", "mod_1_1_1",
                                      "--data", "/d", "--local-time", "2026-03-29T01:59:30", "scene.anim"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.windowed);
    EXPECT_EQ(o.width, 1000);
    EXPECT_EQ(o.height, 700);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.trace, "t.txt");
    EXPECT_EQ(o.screenshot, "p.png");
    EXPECT_EQ(o.module, "mod_1_1_1");
    EXPECT_EQ(o.dataDir, "/d");
    // Neither an option nor an option's value, so it ends up in rest.
    EXPECT_EQ(o.rest, std::vector<std::string>{"scene.anim"});
    EXPECT_EQ(o.localTime, (LocalDateTime{2026, 3, 29, 1, 59, 30, 0}));
    // A well-formed date is not enough: 30 February does not exist. The lines below try a size
    // that is not a number pair, a zero width and an option whose value is absent.
    EXPECT_THROW(AppOptions::parse({"--local-time", "2026-02-30T07:00:00"}), Error);
    EXPECT_THROW(AppOptions::parse({"--size", "big"}), Error);
    EXPECT_THROW(AppOptions::parse({"--size", "0x600"}), Error);
    EXPECT_THROW(AppOptions::parse({"--trace"}), Error);
}

} // namespace
} // namespace runtime
