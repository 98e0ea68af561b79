/*
 * Checks the text format of the history file in both directions. Records are separated by carriage
 * returns and have the form kind:name:value, where the kind is list or string and a list's value
 * is split at commas. Parsing skips what does not fit, and text written out parses back to equal
 * data.
 */
#include "reusables/ZoboLegs/RewardsSystem/TextData.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using zobolegs::TextData;

namespace {

// Both maps are compared whole, so a record that should have been skipped fails the case too. The
// comparator is part of the map's type and is needed for the comparison.
struct ParseCase {
    const char* what;
    std::string text;
    std::map<std::string, TextData::List, std::less<>> lists;
    std::map<std::string, std::string, std::less<>> strings;
};

} // namespace

TEST(TextDataTest, ReadsRecordsAndSkipsWhatIsNoRecord) {
    // In the last case the text is one line whose third part, between the second and third colon,
    // is "1\nstring". In the case before it, the second line's first word is "\nstring", which is
    // no known kind.
    const std::vector<ParseCase> cases = {
        {"empty text", "", {}, {}},
        {"both kinds", "list:l:a,b\rstring:s:v", {{"l", {"a", "b"}}}, {{"s", "v"}}},
        {"a value is cut at a colon", "string:s:v:w:x", {}, {{"s", "v"}}},
        {"no value part", "string:s\rlist:l", {{"l", {""}}}, {{"s", ""}}},
        {"a later record replaces",
         "string:s:1\rstring:s:2\rlist:l:x\rlist:l:y",
         {{"l", {"y"}}},
         {{"s", "2"}}},
        {"other first words, empty lines, bare kinds", "other:s:v\r\rstring\rlist", {}, {}},
        {"a line feed starts the next line", "string:a:1\r\nstring:b:2", {}, {{"a", "1"}}},
        {"a line feed is no separator", "string:a:1\nstring:b:2", {}, {{"a", "1\nstring"}}},
    };
    for (const auto& c : cases) {
        const TextData data(c.text);
        EXPECT_EQ(data.lists(), c.lists) << c.what;
        EXPECT_EQ(data.strings(), c.strings) << c.what;
    }
}

TEST(TextDataTest, WritesListsFirstSeparatedByCarriageReturnsAndReadsItBack) {
    TextData data;
    data.addString("playedGames", "true,null");
    data.addListItem("l", "x");
    data.addListItem("l", "y");
    data.addString("other", "");
    const std::string text = data.toFileString();
    // Strings come out in name order, not in the order they were added, and an empty value keeps
    // its colon.
    EXPECT_EQ(text, "list:l:x,y\rstring:other:\rstring:playedGames:true,null");

    const TextData back(text);
    EXPECT_EQ(back.lists(), data.lists());
    EXPECT_EQ(back.strings(), data.strings());
    // A missing list is a null pointer and a missing string an empty optional, so neither is
    // mistaken for an empty value.
    EXPECT_EQ(back.getListData("none"), nullptr);
    EXPECT_EQ(back.getStringData("none"), std::nullopt);
    EXPECT_EQ(TextData().toFileString(), "");
}
