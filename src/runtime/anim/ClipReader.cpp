// Clip symbols: frames, labels, child placements with their keys, frame scripts.
#include "runtime/anim/AnimReader.hpp"
#include "runtime/anim/AnimReaderParts.hpp"
#include "runtime/time/Easing.hpp"

namespace runtime::anim_detail {
namespace {

using nlohmann::json;

// Turns a zero-based index into the one-based position that messages show: index 0 with what
// "child" gives "<where> child 1".
std::string ordinal(const std::string& where, const char* what, std::size_t index) {
    return where + " " + what + " " + std::to_string(index + 1);
}

// Needs timeline.totalFrames to be set, since each label's frame is checked against it. The local
// map goes from frame to label, the reverse of timeline.labels, so that two labels on one frame
// can be noticed.
void readLabels(Fields& f, TimelineDef& timeline) {
    if (!f.has("labels")) return;
    const json& labels = f.object("labels");
    std::map<int, std::string> byFrame;
    for (const auto& [label, frame] : labels.items()) {
        checkName(label, f.where() + " a label name", f.file());
        const std::string what = f.where() + " label \"" + label + "\" frame";
        const int n = integerValue(frame, what, 1, timeline.totalFrames, f.file());
        // emplace leaves an existing entry alone and returns it, so on a clash "other" is the
        // label stored earlier. With "in" and "out" both at frame 5, the message can name the two
        // of them.
        const auto [other, fresh] = byFrame.emplace(n, label);
        if (!fresh)
            f.fail("labels \"" + other->second + "\" and \"" + label + "\" share frame " + std::to_string(n));
        timeline.labels.emplace(label, n);
    }
}

// The placement's firstFrame and lastFrame must already be read, because they bound the key's
// frame. An absent field gets its fixed fallback and does not carry over from the key before:
// after a key with alpha 0.5, a key that gives just x has alpha 1 and y 0.
PlacementKey readKey(const json& value, const std::string& where, const ChildPlacement& child,
                     const std::string& file) {
    Fields k(value, where, file);
    PlacementKey key;
    key.frame = k.integer("frame", child.firstFrame, child.lastFrame);
    key.x = k.number("x", 0, -maxCoordinate, maxCoordinate);
    key.y = k.number("y", 0, -maxCoordinate, maxCoordinate);
    key.scaleX = k.number("scaleX", 1, -maxCoordinate, maxCoordinate);
    key.scaleY = k.number("scaleY", 1, -maxCoordinate, maxCoordinate);
    key.rotation = k.number("rotation", 0, -maxCoordinate, maxCoordinate);
    key.alpha = k.number("alpha", 1, 0, 1);
    key.visible = k.boolean("visible", true);
    key.tweenToNext = k.boolean("tweenToNext", false);
    key.easing = k.name("easing", "linear");
    if (!easing::byName(key.easing))
        k.fail("easing \"" + key.easing +
               "\" is not one of linear, quadIn, quadOut, quadInOut, cubicOut, bounceOut, backOut");
    k.finish();
    return key;
}

// Reads the frame span before the keys, which are checked against it. The symbol's name is merely
// stored here; checkReferences looks it up once the whole library is known.
ChildPlacement readPlacement(const json& value, const std::string& where, int totalFrames,
                             const std::string& file) {
    Fields p(value, where, file);
    ChildPlacement child;
    child.symbol = p.name("symbol");
    // Read as text, not as a name, because an empty instance name is allowed and means that
    // scripts cannot target the child. A name that is given still has to pass checkName.
    child.instanceName = p.text("name", "", AnimReader::maxNameBytes);
    if (!child.instanceName.empty()) checkName(child.instanceName, where + " name", file);
    child.firstFrame = p.integer("firstFrame", 1, 1, totalFrames);
    // The lower limit is firstFrame, so a span covers at least one frame. When absent, the child
    // stays until the clip's last frame.
    child.lastFrame = p.integer("lastFrame", totalFrames, child.firstFrame, totalFrames);
    if (p.has("keys")) {
        // There can be at most one key per frame of the span: frames 5 to 8 allow 8 - 5 + 1 = 4
        // keys. A longer array is refused before a key is read.
        const json& keys = p.array("keys", static_cast<std::size_t>(child.lastFrame - child.firstFrame + 1));
        if (keys.empty()) p.fail("keys must not be empty");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const PlacementKey key = readKey(keys[i], ordinal(where, "key", i), child, file);
            // The first key must sit on firstFrame, so that each frame of the span has a key at or
            // before it.
            if (i == 0 && key.frame != child.firstFrame)
                p.fail("key 1 is at frame " + std::to_string(key.frame) + ", not at firstFrame " +
                       std::to_string(child.firstFrame));
            // keys.back() is still the previous key here, as the new one is appended below. Frames
            // must rise strictly, which also rules out two keys on one frame.
            if (i > 0 && key.frame <= child.keys.back().frame)
                p.fail("key " + std::to_string(i + 1) + " frame " + std::to_string(key.frame) +
                       " does not follow key " + std::to_string(i) + " (frame " +
                       std::to_string(child.keys.back().frame) + ")");
            child.keys.push_back(key);
        }
        if (child.keys.back().tweenToNext)
            p.fail("key " + std::to_string(keys.size()) + " tweens but is the last key");
    } else {
        // Without keys the child gets a single default key at firstFrame, so a placement leaves
        // this function with at least one key.
        PlacementKey key;
        key.frame = child.firstFrame;
        child.keys.push_back(key);
    }
    p.finish();
    return child;
}

FrameAction readAction(const json& value, const std::string& where, const std::string& file) {
    Fields a(value, where, file);
    FrameAction action;
    const std::string kind = a.name("action");
    if (kind == "stop")
        action.kind = FrameAction::Kind::Stop;
    else if (kind == "play")
        action.kind = FrameAction::Kind::Play;
    else if (kind == "gotoAndStop")
        action.kind = FrameAction::Kind::GotoAndStop;
    else if (kind == "gotoAndPlay")
        action.kind = FrameAction::Kind::GotoAndPlay;
    else if (kind == "dispatch")
        action.kind = FrameAction::Kind::Dispatch;
    else
        a.fail("action \"" + kind + "\" is not stop, play, gotoAndStop, gotoAndPlay or dispatch");

    action.target = a.text("target", "", AnimReader::maxNameBytes);
    // "this" and an absent target are both stored as an empty string, which checkAction takes to
    // mean the clip that holds the script.
    if (action.target == "this") action.target.clear();
    if (!action.target.empty()) checkName(action.target, where + " target", file);

    const bool isGoto =
        action.kind == FrameAction::Kind::GotoAndStop || action.kind == FrameAction::Kind::GotoAndPlay;
    if (isGoto) {
        // The two has() results are equal when both fields are present or both are missing, and
        // either case is refused. Exactly one of action.frame and action.label is therefore set,
        // and checkGoto relies on a non-empty label to tell them apart.
        if (a.has("frame") == a.has("label")) a.fail(kind + " needs exactly one of frame and label");
        // The goto may move another clip, whose length is not known here, so the frame is held to
        // the general limit. checkGoto later compares it with the real timeline, except for the
        // target "parent".
        if (a.has("frame"))
            action.frame = a.integer("frame", 1, AnimReader::maxTotalFrames);
        else
            action.label = a.name("label");
    }
    if (action.kind == FrameAction::Kind::Dispatch) {
        action.eventType = a.name("event");
        action.bubbles = a.boolean("bubbles", false);
    }
    a.finish(); // fields of other kinds of action are refused here
    return action;
}

void readScript(const json& value, const std::string& symbolWhere, std::size_t index, TimelineDef& timeline,
                const std::string& file) {
    Fields s(value, ordinal(symbolWhere, "script", index), file);
    const int frame = s.integer("frame", 1, timeline.totalFrames);
    // array() returns an empty array for an absent field, so this test is what gives a missing
    // "actions" its own message.
    if (!s.has("actions")) s.fail("lacks the required field \"actions\"");
    const json& actions = s.array("actions", AnimReader::maxActionsPerFrame);
    if (actions.empty()) s.fail("actions must not be empty");
    // The slot is claimed before the actions are read. A later script for the same frame finds it
    // taken and fails instead of adding to it.
    const auto [slot, fresh] = timeline.scripts.try_emplace(frame);
    if (!fresh) s.fail("is a second script for frame " + std::to_string(frame));
    for (std::size_t i = 0; i < actions.size(); ++i)
        slot->second.push_back(readAction(
            actions[i], symbolWhere + " frame " + std::to_string(frame) + " action " + std::to_string(i + 1),
            file));
    s.finish();
}

} // namespace

// totalFrames has to be read first: labels, children and scripts are all checked against it.
// References to other symbols are left to checkLibrary.
void readClip(Fields& f, SymbolDef& def) {
    def.kind = SymbolDef::Kind::Clip;
    TimelineDef& timeline = def.timeline;
    timeline.totalFrames = f.integer("totalFrames", 1, 1, AnimReader::maxTotalFrames);
    timeline.inStep = f.boolean("inStep", false);
    readLabels(f, timeline);
    const json& children = f.array("children", AnimReader::maxChildren);
    for (std::size_t i = 0; i < children.size(); ++i)
        timeline.children.push_back(
            readPlacement(children[i], ordinal(f.where(), "child", i), timeline.totalFrames, f.file()));
    // A frame can have one script, so totalFrames is also the largest useful number of scripts.
    const json& scripts = f.array("scripts", static_cast<std::size_t>(timeline.totalFrames));
    for (std::size_t i = 0; i < scripts.size(); ++i)
        readScript(scripts[i], f.where(), i, timeline, f.file());
    def.scriptClass = f.name("scriptClass", "");
}

} // namespace runtime::anim_detail
