// The requirement checker itself, on a small library: it must name each missing item.
#include "assets/RequirementCheck.hpp"
#include "runtime/anim/AnimReader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// "bt_home" ends on frame 1 of a two-frame root, which gives the tests a child missing from frame
// 2. "help_text" names no last frame and is expected on both. "caption" is the one symbol that is
// not a clip.
constexpr const char* kMenu = R"({
  "format": "tikolo-anim", "version": 1, "root": "main",
  "symbols": {
    "main": {"kind": "clip", "totalFrames": 2, "labels": {"idle": 2}, "children": [
      {"symbol": "btn", "name": "bt_home", "lastFrame": 1},
      {"symbol": "caption", "name": "help_text"}]},
    "btn": {"kind": "clip", "totalFrames": 3, "children": [{"symbol": "face", "name": "states"}]},
    "face": {"kind": "clip", "totalFrames": 3},
    "caption": {"kind": "text"}
  }
})";

// Parses the library anew for each call. The returned lines are strings of their own, so they
// outlive it.
std::vector<std::string> check(const std::string& requirements) {
    const auto library = runtime::AnimReader::parse(kMenu, "menu.anim");
    return asset_tests::checkRequirements(*library, json::parse(requirements));
}

// Covers two spellings of onFrames, a string and a pair, and an empty requirement that asks only
// for existence.
TEST(RequirementCheck, PassesWhenEverythingIsThere) {
    EXPECT_THAT(check(R"({
      "symbols": {"btn": {"frames": 3}, "caption": {}},
      "root": {"minFrames": 2, "labels": ["idle"], "children": {
        "bt_home": {"symbol": "btn", "onFrames": "1", "children": {"states": {"frames": 3}}},
        "help_text": {"text": true, "onFrames": [1, 2]}}}
    })"),
                IsEmpty());
}

// Order is left open here. "bt_home" is asked for on frames 1 to 2 but placed on 1, so only frame
// 2 is named. "bt_back" gives a single line: without a placement its "symbol" requirement is never
// reached.
TEST(RequirementCheck, NamesEachMissingItemWithItsPath) {
    EXPECT_THAT(
        check(R"({
      "symbols": {"HomeSymbol": {}, "face": {"minFrames": 4}},
      "root": {"frames": 3, "labels": ["reset"], "children": {
        "bt_home": {"onFrames": "1-2", "children": {"states": {"frames": 2}, "icon": {}}},
        "help_text": {"children": {"x": {}}},
        "bt_help": {},
        "bt_back": {"symbol": "btn"}}}
    })"),
        UnorderedElementsAre(
            "symbol HomeSymbol: no such symbol in the file", "symbol face: 3 frames, expected at least 4",
            "root: 2 frames, expected 3", "root: no label \"reset\"", "root > bt_home: not placed on frame 2",
            "root > bt_home > states: 3 frames, expected 2", "root > bt_home > icon: no child of that name",
            "root > help_text: is not a clip (symbol caption)", "root > bt_help: no child of that name",
            "root > bt_back: no child of that name"));
}

// Order matters here: unknown keys of a symbol are reported before its children are visited.
TEST(RequirementCheck, ReportsMisspeltRequirementsAndWrongKinds) {
    EXPECT_THAT(check(R"({"root": {"childs": {}, "children": {"bt_home": {"text": true}}}})"),
                ElementsAre("root: unknown requirement \"childs\"", "root > bt_home: is not a text field"));
}

} // namespace
