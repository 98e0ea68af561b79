#pragma once

#include "runtime/display/Graphic.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

// What a frame script does, as data. Scripts with logic are C++ classes bound to a symbol by name.
struct FrameAction {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay, Dispatch };
    Kind kind = Kind::Stop;
    // Whose timeline: "" or "this" for the clip itself, "parent", or the instance name of a child.
    std::string target;
    // Frame by number (from 1) or by label; a label wins when set.
    int frame = 0;
    std::string label;
    // Dispatch: the event type, sent on the target; bubbles through the display tree when asked.
    std::string eventType;
    bool bubbles = false;
};

// Position and looks of a placed child at one keyframe. With `tweenToNext` the properties move
// linearly (or by `easing`) to the next keyframe of the same placement.
struct PlacementKey {
    int frame = 1;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool tweenToNext = false;
    std::string easing = "linear";
};

// A child that exists on frames firstFrame..lastFrame of its parent's timeline. Entering that range
// again creates a new instance.
struct ChildPlacement {
    std::string symbol;       // library name of a clip, shape or text symbol
    std::string instanceName; // may be empty
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<PlacementKey> keys; // sorted by frame, first key at firstFrame
};

struct TimelineDef {
    int totalFrames = 1;
    // A loop that keeps in step with the stage: whenever it comes on the stage, it goes to the frame
    // the stage's frame count gives it, so all such loops change on the same frames.
    bool inStep = false;
    std::map<std::string, int> labels;               // label → frame
    std::vector<ChildPlacement> children;            // in depth order, bottom first
    std::map<int, std::vector<FrameAction>> scripts; // frame → actions, run in order
};

struct TextFieldDef {
    double width = 100, height = 20;
    std::string text;
    std::string font = "Andika";
    double fontSize = 12;
    Color color = 0x000000;
    std::string align = "left"; // left, center, right
    bool bold = false;
    bool multiline = false;
    bool editable = false;
    int maxChars = 0;     // typed entry only; 0: no limit
    std::string restrict; // typed entry only; empty: any character
};

// One named entry of a file's library.
struct SymbolDef {
    enum class Kind { Clip, Shape, Text };
    std::string name;
    Kind kind = Kind::Clip;
    TimelineDef timeline;    // Clip
    std::string scriptClass; // Clip: C++ frame-script class bound by name, optional
    GraphicPtr graphic;      // Shape
    TextFieldDef text;       // Text
};

// Everything one .anim file holds.
struct AnimLibraryDef {
    std::string fileName;
    double width = 800, height = 600;
    std::string rootSymbol; // the file's main timeline
    std::map<std::string, std::shared_ptr<const SymbolDef>> symbols;
};

} // namespace runtime
