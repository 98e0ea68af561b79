/*
 * Shortens the set-up of display tests. LibraryBuilder collects symbols in one shared definition
 * and turns it into a SymbolLibrary, while the free functions fill in single placement and frame
 * action records or draw a shape directly. EventRecorder collects event lines from several sources
 * in one list, so a test can compare their order.
 */
#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/SymbolLibrary.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace runtime::testing {

// Builds an AnimLibraryDef symbol by symbol.
class LibraryBuilder {
public:
    explicit LibraryBuilder(std::string fileName = "test.anim") {
        def_ = std::make_shared<AnimLibraryDef>();
        def_->fileName = std::move(fileName);
    }

    // The returned timeline belongs to the symbol held by the definition, so the caller can go on
    // filling it in. Reusing a name replaces the earlier symbol, and a reference to its timeline
    // must not be used after that.
    TimelineDef& clip(const std::string& name, int totalFrames = 1, std::string scriptClass = {}) {
        auto symbol = std::make_shared<SymbolDef>();
        symbol->name = name;
        symbol->kind = SymbolDef::Kind::Clip;
        symbol->timeline.totalFrames = totalFrames;
        symbol->scriptClass = std::move(scriptClass);
        def_->symbols[name] = symbol;
        // The first clip becomes the root; a box never does, even when it is added earlier.
        if (def_->rootSymbol.empty()) def_->rootSymbol = name;
        return symbol->timeline;
    }

    // A filled rectangle w × h at the origin.
    void box(const std::string& name, double w = 10, double h = 10) {
        auto g = std::make_shared<VectorGraphic>();
        DrawCommand fill{DrawCommand::Kind::BeginFill};
        g->commands = {fill, {DrawCommand::Kind::Rect, {0, 0, w, h}}, {DrawCommand::Kind::EndFill}};
        // The bounds are set by hand and must match the rectangle command: w = 20, h = 5 gives {0,
        // 0, 20, 5} in both.
        g->bounds = {0, 0, w, h};
        auto symbol = std::make_shared<SymbolDef>();
        symbol->name = name;
        symbol->kind = SymbolDef::Kind::Shape;
        symbol->graphic = g;
        def_->symbols[name] = symbol;
    }

    // Hands over the builder's own definition, not a copy, so two builds start from the same
    // object.
    std::shared_ptr<SymbolLibrary> build(const FrameScriptRegistry* scripts = nullptr) const {
        return SymbolLibrary::create(def_, scripts);
    }

private:
    std::shared_ptr<AnimLibraryDef> def_;
};

inline ChildPlacement placement(std::string symbol, std::string name, int first, int last, double x = 0,
                                double y = 0) {
    ChildPlacement p;
    p.symbol = std::move(symbol);
    p.instanceName = std::move(name);
    p.firstFrame = first;
    p.lastFrame = last;
    // A single key holds the position from the first frame on: first = 3, last = 7, x = 5 gives
    // one key at frame 3 with x = 5.
    PlacementKey key;
    key.frame = first;
    key.x = x;
    key.y = y;
    p.keys.push_back(key);
    return p;
}

inline FrameAction action(FrameAction::Kind kind, std::string target = {}, int frame = 0,
                          std::string label = {}) {
    FrameAction a;
    a.kind = kind;
    a.target = std::move(target);
    a.frame = frame;
    a.label = std::move(label);
    return a;
}

inline FrameAction dispatchAction(std::string type, bool bubbles, std::string target = {}) {
    FrameAction a;
    a.kind = FrameAction::Kind::Dispatch;
    a.eventType = std::move(type);
    a.bubbles = bubbles;
    a.target = std::move(target);
    return a;
}

// A shape with a filled rectangle drawn by code.
inline std::shared_ptr<Shape> rectShape(double x, double y, double w, double h) {
    // x and y place the rectangle inside the shape's own coordinates; the shape's position is left
    // alone.
    auto s = Shape::create();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Records "who:what" lines for order tests.
class EventRecorder {
public:
    void listen(EventDispatcher& source, const std::string& who, const std::string& type) {
        // The listener keeps a pointer to this recorder, so the recorder must stay in place for as
        // long as the source can still send events.
        source.addEventListener(type, [this, who](Event& e) { lines.push_back(who + ":" + e.type()); });
    }
    void note(std::string line) { lines.push_back(std::move(line)); }
    // Empties the list as it returns it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

} // namespace runtime::testing
