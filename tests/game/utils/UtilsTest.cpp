/*
 * Pins down the small helpers for key codes, sorting by a second list and comparing properties.
 * They are called directly, without a runtime or a scene. Two of them also write to the developer
 * log, so those tests put a capture in place first and compare the logged lines as well as the
 * results.
 */
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Filters.hpp"

#include <gtest/gtest.h>

namespace zobolegs {
namespace {

// Captures the developer log for the life of the object.
class LogCapture {
public:
    // The sink holds a pointer to this object, so the object must stay where it was built. The
    // lines are declared above previous_ and so exist before the sink is installed.
    LogCapture()
        : previous_(runtime::setDebugSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    // Putting the earlier sink back keeps later log lines from reaching a destroyed object.
    ~LogCapture() { runtime::setDebugSink(previous_); }
    std::vector<std::string> lines;

private:
    runtime::DebugSink previous_;
};

TEST(UtilsTest, KeyCodes) {
    // Only the first character counts, so "abc" gives the code of "a". Shifted signs share the
    // code of their key: "!" gives 49 and ")" gives 48. On the numeric pad a digit is 96 plus its
    // value, so "7" gives 103, and a letter there has no code, which is told by -1.
    const std::tuple<std::string, bool, int> byText[] = {
        {"a", false, 65},  {"A", false, 65},  {"abc", false, 65}, {"!", false, 49},  {")", false, 48},
        {":", false, 186}, {"~", false, 192}, {"\"", false, 222}, {"|", false, 220}, {" ", false, 32},
        {"7", true, 103},  {"0", true, 96},   {"+", true, 107},   {"/", true, 111},  {"a", true, -1},
        {"", false, -1},   {"ă", false, -1},
    };
    for (const auto& [text, numpad, code] : byText)
        EXPECT_EQ(Utils::keyCodeOf(text, numpad), code) << text;

    // A character number is not always its key code: 127 becomes 46, and 13 becomes 108 on the
    // numeric pad.
    const std::tuple<int, bool, int> byCode[] = {{65, false, 65}, {127, false, 46}, {13, false, 13},
                                                 {13, true, 108}, {200, false, -1}, {7, false, -1}};
    for (const auto& [character, numpad, code] : byCode)
        EXPECT_EQ(Utils::keyCodeOf(character, numpad), code);
    EXPECT_EQ(Utils::KEYCODES().size(), 100u);

    // The label is not the code: "6" gives 7 and "7" gives 6, while "9" gives -1 although 9 is the
    // code of "select".
    const std::pair<const char*, int> pad[] = {{"6", 7},      {"7", 6},  {"1", 1}, {"start", 10},
                                               {"select", 9}, {"9", -1}, {"", -1}};
    for (const auto& [label, code] : pad)
        EXPECT_EQ(Utils::padKeyCodeOf(label), code) << label;
}

TEST(UtilsTest, ParallelSortOrdersByNumericCriterionAndLogsTheResult) {
    LogCapture log;
    const std::vector<std::string> items{"A", "B", "C", "D"};
    const std::vector<double> criteria{100, 20, 3, 20};
    // Compared as text, 100 would come before 20 and 3; as numbers, C with 3 comes first. B and D
    // tie at 20 and keep their order from the input.
    EXPECT_EQ(Utils::parallelSort(items, criteria), (std::vector<std::string>{"C", "B", "D", "A"}));
    EXPECT_EQ(items, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(log.lines, std::vector<std::string>{"sortedList = C,B,D,A"});

    // Four items with two criteria cannot be paired, so the call throws.
    EXPECT_THROW(Utils::parallelSort(items, {1, 2}), runtime::Error);
}

TEST(UtilsTest, PropertiesAreComparedWithinOneClassOnly) {
    LogCapture log;
    const runtime::GlowFilter glow{0xFF0000, 1, 30, 30, 2.2, 1, false, false};
    runtime::GlowFilter stronger = glow;
    stronger.strength = 3;

    EXPECT_TRUE(Utils::objectPropertiesAreIdentical(runtime::Filter(glow), runtime::Filter(glow)));
    EXPECT_FALSE(Utils::objectPropertiesAreIdentical(runtime::Filter(glow), runtime::Filter(stronger)));
    EXPECT_TRUE(log.lines.empty());

    EXPECT_FALSE(
        Utils::objectPropertiesAreIdentical(runtime::Filter(glow), runtime::Filter(runtime::BlurFilter{})));
    // The call works on plain filters as well as on wrapped ones. Each of the two mismatches logs
    // the message once, which is why it is expected twice below.
    EXPECT_FALSE(Utils::objectPropertiesAreIdentical(glow, runtime::BlurFilter{}));
    const std::string message = "Utils.objectPropertiesAreIdentical() : cei doi parametri sunt din clase "
                                "diferite, deci nu pot fi comparati.";
    EXPECT_EQ(log.lines, (std::vector<std::string>{message, message}));

    // A class that lists its accessors: plain fields outside the list do not count, objects by identity.
    struct Style {
        double alpha;
        const int* target;
        int cacheOnly;
        auto accessorProperties() const { return std::tuple(alpha, target); }
    };
    // Equal values at two addresses: comparing the targets by value would wrongly make the last
    // pair identical.
    const int one = 1, other = 1;
    EXPECT_TRUE(Utils::objectPropertiesAreIdentical(Style{0.5, &one, 1}, Style{0.5, &one, 2}));
    EXPECT_FALSE(Utils::objectPropertiesAreIdentical(Style{0.5, &one, 1}, Style{0.5, &other, 1}));
}

} // namespace
} // namespace zobolegs
