/*
 * Checks that the parser turns a document into symbol definitions with defaults filled in, and
 * that it refuses faulty ones with a message naming the file and the fault. Valid input comes from
 * a fixture that uses the whole format and from the example in the documentation. The refusals
 * start from one small valid document: each case alters a fresh copy, which is written out as text
 * and parsed, so the message can be traced to that change. A last table feeds raw text that is
 * broken or goes beyond the parser's limits.
 */
#include "runtime/anim/AnimReader.hpp"
#include "runtime/core/Error.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace runtime {
namespace {

using nlohmann::json;
using Kind = FrameAction::Kind;

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened gives
// an empty string and no error here, so the failure shows up in the caller's next step.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Throws with the name in its message when the symbol is absent. The reference points into the
// library, which the caller must keep alive.
const SymbolDef& symbol(const AnimLibraryDef& lib, const std::string& name) {
    const auto it = lib.symbols.find(name);
    if (it == lib.symbols.end()) throw std::runtime_error("no symbol " + name);
    return *it->second;
}

TEST(AnimReader, ReadsEveryFeatureOfTheFormat) {
    const auto lib =
        AnimReader::parse(readFile(TIKOLO_FIXTURES_DIR "/anim/every_feature.anim"), "every_feature.anim");
    EXPECT_EQ(lib->fileName, "every_feature.anim");
    EXPECT_EQ(lib->width, 1024);
    EXPECT_EQ(lib->height, 768);
    EXPECT_EQ(lib->rootSymbol, "main");
    // The seven are main, sky, knocker, holder, face, title and label, and each is looked at
    // below.
    EXPECT_EQ(lib->symbols.size(), 7u);

    const SymbolDef& main = symbol(*lib, "main");
    EXPECT_EQ(main.kind, SymbolDef::Kind::Clip);
    EXPECT_EQ(main.scriptClass, "MainScript");
    const TimelineDef& tl = main.timeline;
    EXPECT_EQ(tl.totalFrames, 40);
    EXPECT_EQ(tl.labels, (std::map<std::string, int>{{"intro", 1}, {"idle", 30}}));
    ASSERT_EQ(tl.children.size(), 3u);

    // Defaults: the whole timeline and one key at the first frame.
    const ChildPlacement& sky = tl.children[0];
    EXPECT_EQ(sky.symbol, "sky");
    EXPECT_EQ(sky.instanceName, "");
    EXPECT_EQ(sky.firstFrame, 1);
    EXPECT_EQ(sky.lastFrame, 40);
    ASSERT_EQ(sky.keys.size(), 1u);
    EXPECT_EQ(sky.keys[0].frame, 1);
    EXPECT_EQ(sky.keys[0].scaleX, 1);
    EXPECT_EQ(sky.keys[0].alpha, 1);
    EXPECT_TRUE(sky.keys[0].visible);
    EXPECT_FALSE(sky.keys[0].tweenToNext);
    EXPECT_EQ(sky.keys[0].easing, "linear");

    const ChildPlacement& knock = tl.children[1];
    EXPECT_EQ(knock.instanceName, "mcKnock");
    EXPECT_EQ(knock.firstFrame, 10);
    EXPECT_EQ(knock.lastFrame, 40);
    ASSERT_EQ(knock.keys.size(), 2u);
    const PlacementKey& k = knock.keys[0];
    // The first key sits on the child's firstFrame, here 10. The parser insists on that, as the
    // "first key late" case shows.
    EXPECT_EQ(k.frame, 10);
    // Exact comparison of doubles works here because values such as -5.5 and 0.25 have an exact
    // binary form.
    EXPECT_EQ(k.x, -5.5);
    EXPECT_EQ(k.y, 12);
    EXPECT_EQ(k.scaleX, -1);
    EXPECT_EQ(k.scaleY, 2);
    EXPECT_EQ(k.rotation, 45);
    EXPECT_EQ(k.alpha, 0.25);
    EXPECT_FALSE(k.visible);
    EXPECT_TRUE(k.tweenToNext);
    EXPECT_EQ(k.easing, "bounceOut");
    EXPECT_EQ(knock.keys[1].frame, 20);
    EXPECT_EQ(knock.keys[1].x, 100);
    // Ranges include both ends: this child leaves after frame 9 and mcKnock enters on frame 10.
    EXPECT_EQ(tl.children[2].lastFrame, 9);

    ASSERT_EQ(tl.scripts.size(), 2u);
    // Scripts are keyed by frame number and at() throws for a frame without one. The actions of a
    // frame keep their order from the file.
    const auto& at30 = tl.scripts.at(30);
    ASSERT_EQ(at30.size(), 2u);
    EXPECT_EQ(at30[0].kind, Kind::GotoAndPlay);
    EXPECT_EQ(at30[0].target, "mcKnock");
    EXPECT_EQ(at30[0].label, "knock");
    EXPECT_EQ(at30[1].kind, Kind::GotoAndStop);
    EXPECT_EQ(at30[1].target, "") << "\"this\" is read as the clip itself";
    EXPECT_EQ(at30[1].frame, 40);
    // A goto carries either a frame or a label. The one not given stays at its empty value, as
    // here beside frame 40.
    EXPECT_EQ(at30[1].label, "");
    const auto& at40 = tl.scripts.at(40);
    EXPECT_EQ(at40[0].kind, Kind::Stop);
    EXPECT_EQ(at40[1].kind, Kind::Dispatch);
    EXPECT_EQ(at40[1].target, "parent");
    EXPECT_EQ(at40[1].eventType, "introDone");
    EXPECT_FALSE(at40[1].bubbles);

    const auto& knockScripts = symbol(*lib, "knocker").timeline.scripts;
    // Two events on the same frame, one bubbling and one not, show that the flag belongs to the
    // single action.
    EXPECT_EQ(knockScripts.at(6)[0].eventType, "TIME_TO_KNOCK");
    EXPECT_TRUE(knockScripts.at(6)[0].bubbles);
    EXPECT_EQ(knockScripts.at(6)[1].eventType, "btnReady");
    EXPECT_FALSE(knockScripts.at(6)[1].bubbles);
    EXPECT_EQ(knockScripts.at(12)[0].target, "parent");
    EXPECT_EQ(knockScripts.at(12)[0].frame, 2);
    EXPECT_EQ(knockScripts.at(12)[1].kind, Kind::Play);

    const SymbolDef& holder = symbol(*lib, "holder");
    EXPECT_EQ(holder.timeline.totalFrames, 1);
    EXPECT_TRUE(holder.timeline.children.empty());

    const SymbolDef& face = symbol(*lib, "face");
    ASSERT_EQ(face.kind, SymbolDef::Kind::Shape);
    const auto& cmds = face.graphic->commands;
    ASSERT_EQ(cmds.size(), 10u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::LineStyle);
    // The numbers of a command lie in v by position, and their meaning depends on the kind: v[0]
    // is the thickness for a line style, while v[2] is the radius for a circle further down.
    EXPECT_EQ(cmds[0].v[0], 2);
    EXPECT_EQ(cmds[0].color, 0xFFFFFFu);
    EXPECT_EQ(cmds[0].alpha, 0.5);
    EXPECT_EQ(cmds[1].color, 0x3366CCu);
    EXPECT_EQ(cmds[1].alpha, 1);
    EXPECT_EQ(cmds[4].kind, DrawCommand::Kind::CurveTo);
    // The control point (0, 30) comes first and the end point (-10, 0) after it.
    EXPECT_EQ((std::vector<double>{cmds[4].v[0], cmds[4].v[1], cmds[4].v[2], cmds[4].v[3]}),
              (std::vector<double>{0, 30, -10, 0}));
    EXPECT_EQ(cmds[6].kind, DrawCommand::Kind::RoundRect);
    EXPECT_EQ(cmds[6].v[4], 1);
    EXPECT_EQ(cmds[7].kind, DrawCommand::Kind::Circle);
    EXPECT_EQ(cmds[7].v[2], 20);
    EXPECT_EQ(cmds[9].kind, DrawCommand::Kind::EndFill);
    // Ellipse spans x -30..30, the curve's control point reaches y 30, the circle y -20; line 2 grows by 1.
    EXPECT_EQ(face.graphic->bounds, (Rect{-31, -21, 62, 52}));

    // The symbol itself; sky above is its placement in the main clip. Its bounds start at the
    // point where the drawing's origin lies.
    const SymbolDef& sky2 = symbol(*lib, "sky");
    EXPECT_NE(sky2.graphic->svg.find("<svg"), std::string::npos);
    EXPECT_EQ(sky2.graphic->svgOrigin, (Point{-1, 2}));
    EXPECT_EQ(sky2.graphic->bounds, (Rect{-1, 2, 800, 600}));

    const TextFieldDef& title = symbol(*lib, "title").text;
    EXPECT_EQ(title.width, 400);
    EXPECT_EQ(title.height, 60);
    // Letters outside ASCII must come through unchanged.
    EXPECT_EQ(title.text, "Ceasul lui Țică");
    EXPECT_EQ(title.font, "DejaVu Sans");
    EXPECT_EQ(title.fontSize, 40);
    EXPECT_EQ(title.color, 0xFF8000u);
    EXPECT_EQ(title.align, "center");
    EXPECT_TRUE(title.bold && title.multiline && title.editable);
    EXPECT_EQ(title.maxChars, 2);
    EXPECT_EQ(title.restrict, "0123456789");
    const TextFieldDef& plain = symbol(*lib, "label").text;
    EXPECT_EQ(plain.font, "Andika");
    EXPECT_EQ(plain.width, 100);
    EXPECT_FALSE(plain.editable);
    EXPECT_EQ(plain.maxChars, 0);
    EXPECT_EQ(plain.restrict, "");
}

// The format page's example is what the asset compiler copies from: it must stay valid.
TEST(AnimReader, TheDocumentedExampleIsValid) {
    // Two levels up from the fixtures folder, so moving either folder breaks this path.
    const std::string doc = readFile(TIKOLO_FIXTURES_DIR "/../../docs/anim-format.md");
    const auto start = doc.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    // The 8 is the length of the opening fence with its line break. The search starts behind it,
    // or it would find the opening fence again. With start 100 and end 500, the example is the 392
    // characters from 108 on. Only the first JSON block of the page is tested.
    const auto end = doc.find("```", start + 8);
    const auto lib = AnimReader::parse(doc.substr(start + 8, end - start - 8), "example.anim");
    EXPECT_EQ(lib->symbols.at("btnFace")->graphic->bounds, (Rect{-42, -42, 84, 84}));
    EXPECT_EQ(lib->symbols.at("btn")->scriptClass, "MenuButtonScript");
}

json validDocument() {
    // The cases below lean on these details: main and btn have 6 frames, hence the "1..6" in many
    // messages; child 1 is the clip "bt" with a single key, and child 2 is the shape "dot" with no
    // range of its own. Reordering the children or renaming symbols would send the cases' paths
    // elsewhere.
    return json::parse(R"({
      "format": "tikolo-anim", "version": 1, "root": "main",
      "symbols": {
        "main": {"kind": "clip", "totalFrames": 6, "labels": {"start": 1},
                 "children": [{"symbol": "btn", "name": "bt", "keys": [{"frame": 1}]},
                              {"symbol": "dot", "name": "dot"}],
                 "scripts": [{"frame": 1, "actions": [{"action": "stop"}]}]},
        "btn": {"kind": "clip", "totalFrames": 6, "labels": {"up": 1, "over": 2}},
        "dot": {"kind": "shape", "commands": [{"cmd": "circle", "x": 0, "y": 0, "radius": 1}]}
      }})");
}

std::string messageOf(const std::string& text) {
    // Only the runtime's own Error counts as a refusal; another exception leaves this function and
    // fails the test. The text for success cannot match a case, since those expect the reader's
    // prefix.
    try {
        AnimReader::parse(text, "common/menu.anim");
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

// This form of access creates what is missing: "/symbols/btn/labels/down" adds a label, and index
// 1 in a list of one key appends a second. A mistyped path therefore raises no error here but
// changes another part of the document.
json& at(json& doc, const char* pointer) {
    return doc[json::json_pointer(pointer)];
}

// A chain of clips c0 → c1 → … each placing the next `fanOut` times.
json clipChain(int length, int fanOut) {
    json doc = validDocument();
    // The symbols of the valid document stay in place, but nothing in the chain uses them.
    doc["root"] = "c0";
    for (int i = 0; i < length; ++i) {
        json clip = {{"kind", "clip"}, {"children", json::array()}};
        // The last clip gets no children, so the chain ends without naming a symbol that does not
        // exist. Length 3 with fan-out 2 makes 1 + 2 + 4 = 7 objects from three clips.
        for (int j = 0; j < fanOut && i + 1 < length; ++j)
            clip["children"].push_back({{"symbol", "c" + std::to_string(i + 1)}});
        doc["symbols"]["c" + std::to_string(i)] = clip;
    }
    return doc;
}

TEST(AnimReader, ValidDocumentOfTheMalformedTableParses) {
    // Guards the table below: if the base document were refused itself, the cases could be
    // reporting its fault instead of their own.
    EXPECT_EQ(messageOf(validDocument().dump()), "(no error)");
}

TEST(AnimReader, RefusesMalformedFilesNamingFileAndFault) {
    struct Case {
        const char* what;
        // Takes the document by reference, so a case can alter one field or, as the clip chains
        // do, replace the whole.
        std::function<void(json&)> change;
        // Has to occur somewhere in the message, so a case quotes just the part that tells its
        // fault from others.
        const char* fragment;
    };
    // Paths count from 0 and messages from 1: "/symbols/main/children/1" is reported as child 2,
    // and "keys/0" as key 1.
    const Case cases[] = {
        {"wrong format tag", [](json& d) { d["format"] = "other"; },
         "format \"other\" is not \"tikolo-anim\""},
        {"no format", [](json& d) { d.erase("format"); }, "lacks the required field \"format\""},
        {"newer version", [](json& d) { d["version"] = 2; }, "version 2 is not supported"},
        {"no root", [](json& d) { d.erase("root"); }, "lacks the required field \"root\""},
        {"unknown root", [](json& d) { d["root"] = "nope"; }, "root symbol \"nope\" does not exist"},
        {"shape as root", [](json& d) { d["root"] = "dot"; }, "root symbol \"dot\" is a shape, not a clip"},
        {"symbols not an object", [](json& d) { d["symbols"] = json::array(); },
         "symbols must be an object (found array)"},
        {"unknown top field", [](json& d) { d["fps"] = 25; }, "has an unknown field \"fps\""},
        {"stage too small",
         [](json& d) {
             // The height is acceptable, which leaves the width as the one thing to refuse.
             d["stage"] = {{"width", 0}, {"height", 600}};
         },
         "stage width 0 is outside 1..16384"},
        {"unknown kind", [](json& d) { at(d, "/symbols/dot/kind") = "sound"; },
         "symbol \"dot\" kind \"sound\" is not clip"},
        {"empty symbol name",
         [](json& d) {
             // A clip needs no more than its kind, so the empty name is the only fault.
             d["symbols"][""] = {{"kind", "clip"}};
         },
         "a symbol name must not be empty"},
        {"frames as string", [](json& d) { at(d, "/symbols/btn/totalFrames") = "6"; },
         "symbol \"btn\" totalFrames must be an integer (found string)"},
        {"frames fractional", [](json& d) { at(d, "/symbols/btn/totalFrames") = 2.5; },
         "symbol \"btn\" totalFrames must be an integer (found number)"},
        {"no frames", [](json& d) { at(d, "/symbols/btn/totalFrames") = 0; },
         "symbol \"btn\" totalFrames 0 is outside 1..100000"},
        {"huge frames", [](json& d) { at(d, "/symbols/btn/totalFrames") = 18446744073709551615ull; },
         "totalFrames 18446744073709551615 is outside 1..100000"},
        {"label out of range", [](json& d) { at(d, "/symbols/btn/labels/over") = 7; },
         "symbol \"btn\" label \"over\" frame 7 is outside 1..6"},
        {"labels on one frame", [](json& d) { at(d, "/symbols/btn/labels/down") = 2; }, "share frame 2"},
        {"range past the end", [](json& d) { at(d, "/symbols/main/children/1/lastFrame") = 7; },
         "symbol \"main\" child 2 lastFrame 7 is outside 1..6"},
        {"range backwards",
         [](json& d) {
             // Both frames lie within 1..6. The lower limit of lastFrame is the child's own
             // firstFrame, which is why the message gives 4..6.
             at(d, "/symbols/main/children/1/firstFrame") = 4,
                   at(d, "/symbols/main/children/1/lastFrame") = 3;
         },
         "child 2 lastFrame 3 is outside 4..6"},
        {"first key late", [](json& d) { at(d, "/symbols/main/children/0/keys/0/frame") = 2; },
         "child 1 key 1 is at frame 2, not at firstFrame 1"},
        {"keys unsorted",
         [](json& d) {
             // The first key is on frame 1 and the others are within the clip, so the order alone
             // is wrong: 3 comes after 4.
             at(d, "/symbols/main/children/0/keys") = json::parse(R"([{"frame":1},{"frame":4},{"frame":3}])");
         },
         "child 1 key 3 frame 3 does not follow key 2 (frame 4)"},
        {"key past range",
         [](json& d) {
             // Appends a second key. Frame 9 does follow frame 1, but the child ends with the clip
             // at frame 6.
             at(d, "/symbols/main/children/0/keys/1") = {{"frame", 9}};
         },
         "child 1 key 2 frame 9 is outside 1..6"},
        {"no keys", [](json& d) { at(d, "/symbols/main/children/0/keys") = json::array(); },
         "keys must not be empty"},
        {"tween from last key", [](json& d) { at(d, "/symbols/main/children/0/keys/0/tweenToNext") = true; },
         "key 1 tweens but is the last key"},
        {"unknown easing", [](json& d) { at(d, "/symbols/main/children/0/keys/0/easing") = "elastic"; },
         "easing \"elastic\" is not one of"},
        {"alpha above one", [](json& d) { at(d, "/symbols/main/children/0/keys/0/alpha") = 2; },
         "key 1 alpha 2 is outside 0..1"},
        {"visible as number", [](json& d) { at(d, "/symbols/main/children/0/keys/0/visible") = 1; },
         "visible must be true or false"},
        {"misspelt field", [](json& d) { at(d, "/symbols/main/children/0/keys/0/scalex") = 2; },
         "symbol \"main\" child 1 key 1 has an unknown field \"scalex\""},
        {"unknown symbol", [](json& d) { at(d, "/symbols/main/children/0/symbol") = "bt_strat"; },
         "symbol \"main\" child 1 (\"bt\") uses unknown symbol \"bt_strat\""},
        {"clip holding itself",
         [](json& d) { at(d, "/symbols/btn/children") = json::parse(R"([{"symbol":"btn"}])"); },
         "symbol \"btn\" contains itself (btn -> btn)"},
        {"clips holding each other",
         [](json& d) {
             // Neither clip holds itself directly, so the check has to follow placements through
             // other symbols; the message prints the path it took.
             at(d, "/symbols/btn/children") = json::parse(R"([{"symbol":"inner"}])");
             // Without this symbol the case would stop at an unknown symbol instead of the cycle.
             d["symbols"]["inner"] = json::parse(R"({"kind":"clip","children":[{"symbol":"btn"}]})");
         },
         "contains itself (btn -> inner -> btn)"},
        {"unknown label in script",
         [](json& d) {
             // The main clip has the single label "start", and a label is matched by its exact
             // spelling.
             at(d, "/symbols/main/scripts/0/actions/0") = {{"action", "gotoAndStop"}, {"label", "strat"}};
         },
         "symbol \"main\" frame 1 action 1 goes to unknown label \"strat\""},
        {"script frame beyond",
         [](json& d) {
             at(d, "/symbols/main/scripts/0/actions/0") = {{"action", "gotoAndPlay"}, {"frame", 9}};
         },
         "frame 1 action 1 goes to frame 9, outside 1..6"},
        {"unknown label of child",
         [](json& d) {
             // Labels are looked up in the target's symbol, not in the clip that owns the script:
             // "bt" is a btn, which knows "up" and "over" only.
             at(d, "/symbols/main/scripts/0/actions/0") = {
                 {"action", "gotoAndStop"}, {"target", "bt"}, {"label", "down"}};
         },
         "goes to unknown label \"down\" of \"bt\""},
        {"child missing on the frame",
         [](json& d) {
             // The child exists in the clip but ends on frame 5, one frame before the script runs.
             // A target has to be present on the script's own frame.
             at(d, "/symbols/main/scripts/0/frame") = 6;
             at(d, "/symbols/main/children/0/lastFrame") = 5;
             at(d, "/symbols/main/scripts/0/actions/0") = {{"action", "stop"}, {"target", "bt"}};
         },
         "targets \"bt\", which is not a child on frame 6"},
        {"one name twice on a frame",
         [](json& d) {
             // The first "bt" covers frames 1..6 and the second starts at 3, so the clash is
             // reported for the first frame they share.
             at(d, "/symbols/main/children/1") = {{"symbol", "btn"}, {"name", "bt"}, {"firstFrame", 3}};
         },
         "symbol \"main\" has two children named \"bt\" on frame 3"},
        {"stopping a shape",
         [](json& d) {
             at(d, "/symbols/main/scripts/0/actions/0") = {{"action", "stop"}, {"target", "dot"}};
         },
         "targets \"dot\", which is a shape, not a clip"},
        {"event from a shape",
         [](json& d) {
             // The same refusal as for stop: a shape cannot be the target of an event either.
             at(d, "/symbols/main/scripts/0/actions/0") = {
                 {"action", "dispatch"}, {"target", "dot"}, {"event", "e"}};
         },
         "targets \"dot\", which is a shape, not a clip"},
        {"goto with frame and label",
         [](json& d) {
             // Both name the same frame, since "start" is the label of frame 1, and the pair is
             // still refused.
             at(d, "/symbols/main/scripts/0/actions/0") = {
                 {"action", "gotoAndStop"}, {"frame", 1}, {"label", "start"}};
         },
         "gotoAndStop needs exactly one of frame and label"},
        {"stop with a label", [](json& d) { at(d, "/symbols/main/scripts/0/actions/0/label") = "start"; },
         "has an unknown field \"label\""},
        {"dispatch without event",
         [](json& d) { at(d, "/symbols/main/scripts/0/actions/0/action") = "dispatch"; },
         "frame 1 action 1 lacks the required field \"event\""},
        {"unknown action", [](json& d) { at(d, "/symbols/main/scripts/0/actions/0/action") = "nextFrame"; },
         "action \"nextFrame\" is not stop"},
        {"two scripts on a frame",
         [](json& d) { at(d, "/symbols/main/scripts/1") = at(d, "/symbols/main/scripts/0"); },
         "symbol \"main\" script 2 is a second script for frame 1"},
        {"script frame out of range", [](json& d) { at(d, "/symbols/main/scripts/0/frame") = 7; },
         "script 1 frame 7 is outside 1..6"},
        {"empty actions", [](json& d) { at(d, "/symbols/main/scripts/0/actions") = json::array(); },
         "actions must not be empty"},
        {"bad colour",
         [](json& d) {
             // Five digits after the sign where six are needed.
             at(d, "/symbols/dot/commands/0") = {{"cmd", "beginFill"}, {"color", "#12345"}};
         },
         "symbol \"dot\" command 1 color must be a colour \"#rrggbb\""},
        {"negative radius", [](json& d) { at(d, "/symbols/dot/commands/0/radius") = -1; },
         "command 1 radius -1 is outside 0..1000000"},
        {"missing coordinate", [](json& d) { at(d, "/symbols/dot/commands/0").erase("y"); },
         "command 1 lacks the required field \"y\""},
        {"unknown command", [](json& d) { at(d, "/symbols/dot/commands/0/cmd") = "arc"; },
         "cmd \"arc\" is not a draw command"},
        {"svg without bounds", [](json& d) { at(d, "/symbols/dot/svg") = "<svg/>"; },
         "lacks the field \"bounds\""},
        {"svg not XML",
         [](json& d) {
             at(d, "/symbols/dot/svg") = "<svg><rect></svg>";
             // With the bounds left out, the parser would report those instead, as in the case
             // before.
             at(d, "/symbols/dot/bounds") = {{"x", 0}, {"y", 0}, {"width", 1}, {"height", 1}};
         },
         "svg is not well-formed XML"},
        {"text align",
         [](json& d) {
             // No clip places this symbol, so the case also shows that symbols out of the root's
             // reach are checked.
             d["symbols"]["t"] = {{"kind", "text"}, {"align", "middle"}};
         },
         "align \"middle\" is not left"},
        {"control character in a name", [](json& d) { at(d, "/symbols/main/children/1/name") = "a\nb"; },
         "name holds a control character"},
        {"clips nested too deep", [](json& d) { d = clipChain(20, 1); }, "nests clips deeper than 16 levels"},
        {"too many objects per instance", [](json& d) { d = clipChain(8, 10); },
         "would create more than 20000 display objects"},
        {"a small file that multiplies into half a million objects", [](json& d) { d = clipChain(13, 3); },
         "would create more than 20000 display objects"},
    };
    // The chain cases in numbers: 20 clips in a row pass the depth limit of 16. Lengths 8 and 13
    // stay under it and fail by count: fan-out 10 gives 10 million objects on the last level alone
    // (10 to the 7th), and fan-out 3 gives 531441 there (3 to the 12th).
    for (const auto& c : cases) {
        // A new copy for each case, so no change carries over to the next.
        json doc = validDocument();
        c.change(doc);
        // Going through text keeps numbers as a file would hold them. 18446744073709551615, the
        // largest unsigned 64-bit value, would turn into -1 if it were converted to a signed type
        // before the range check, and the message would then show the wrong number.
        const std::string message = messageOf(doc.dump());
        EXPECT_EQ(message.rfind("AnimReader : common/menu.anim : ", 0), 0u) << c.what << ": " << message;
        EXPECT_NE(message.find(c.fragment), std::string::npos) << c.what << ": " << message;
    }
}

// {"a": [0, 0, ...]} with `count` zeros.
std::string manyValues(std::size_t count) {
    // The first zero is written here and the loop adds the rest: a count of 3 gives "0,0,0". A
    // count of 0 would still give one.
    std::string text = "{\"a\": [0";
    for (std::size_t i = 1; i < count; ++i)
        text += ",0";
    return text + "]}";
}

TEST(AnimReader, RefusesBrokenAndHostileText) {
    const std::string valid = validDocument().dump();
    // Some texts break two rules and so pin the order of the checks: 200 nested lists are no
    // object either, but the depth is reported; a text of spaces one byte over 16 MiB is no JSON
    // either, but the size is reported. In the last case the zeros alone just equal the limit, so
    // the list and object around them must count too for it to be passed.
    const struct {
        std::string text;
        const char* fragment;
    } cases[] = {
        {valid.substr(0, valid.size() / 2), "invalid JSON"},
        {valid.substr(0, valid.size() - 1), "invalid JSON"},
        {"", "invalid JSON"},
        {"\xff\xfe{", "invalid JSON"},
        {"[1]", "the document must be an object (found array)"},
        {std::string(200, '[') + std::string(200, ']'), "nests deeper than 32 levels"},
        {std::string((16u << 20) + 1, ' '), "is larger than 16 MiB"},
        {manyValues(AnimReader::maxJsonValues), "holds more than 500000 values"},
    };
    for (const auto& c : cases) {
        const std::string message = messageOf(c.text);
        EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
        // Faults found before there is any document to look into still name the file.
        EXPECT_EQ(message.rfind("AnimReader : common/menu.anim : ", 0), 0u) << message;
    }
}

} // namespace
} // namespace runtime
