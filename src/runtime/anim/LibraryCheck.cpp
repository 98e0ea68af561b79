// Checks across symbols: what placements and scripts refer to, clips that contain themselves, and
// libraries whose instances would be unreasonably deep or large.
#include "runtime/anim/AnimReader.hpp"
#include "runtime/anim/AnimReaderParts.hpp"
#include "runtime/services/Text.hpp"

#include <algorithm>
#include <unordered_map>

namespace runtime::anim_detail {
namespace {

const char* kindName(SymbolDef::Kind kind) {
    switch (kind) {
    case SymbolDef::Kind::Clip:
        return "a clip";
    case SymbolDef::Kind::Shape:
        return "a shape";
    case SymbolDef::Kind::Text:
        return "a text field";
    }
    return "?";
}

// Returns null for an unknown name. checkAction and checkStructure use the result without a test,
// which holds because checkReferences has by then resolved the symbol of each placement.
const SymbolDef* find(const AnimLibraryDef& library, const std::string& name) {
    const auto it = library.symbols.find(name);
    return it == library.symbols.end() ? nullptr : it->second.get();
}

// A goto's frame or label against the timeline it moves; `whose` names that timeline in messages.
void checkGoto(const FrameAction& action, const TimelineDef& timeline, const std::string& where,
               const std::string& whose, const std::string& file) {
    // readAction sets either a label or a frame of at least 1, so a non-empty label decides the
    // case and a frame needs just its upper limit checked.
    if (!action.label.empty()) {
        if (!timeline.labels.contains(action.label))
            failFile(file, where + " goes to unknown label " + quoted(action.label) + whose);
    } else if (action.frame > timeline.totalFrames) {
        failFile(file, where + " goes to frame " + std::to_string(action.frame) + whose + ", outside 1.." +
                           std::to_string(timeline.totalFrames));
    }
}

// The named placements of one clip, by name and then by first frame. Names never share a frame,
// so the placement a script means is found by one search, whatever the size of the file.
using NamedPlacements = std::unordered_map<std::string, std::vector<const ChildPlacement*>>;

// The index stores pointers into the clip's children, so it is valid while that vector stays
// unchanged. Children without a name are left out, as scripts cannot refer to them.
NamedPlacements indexNames(const SymbolDef& clip, const std::string& file) {
    NamedPlacements named;
    for (const auto& child : clip.timeline.children)
        if (!child.instanceName.empty()) named[child.instanceName].push_back(&child);
    for (auto& [name, placements] : named) {
        std::sort(placements.begin(), placements.end(), [](const ChildPlacement* a, const ChildPlacement* b) {
            return a->firstFrame < b->firstFrame;
        });
        // After sorting, comparing neighbours is enough: if each span starts after the previous
        // one ends, no two can overlap. Spans 1..10 and 10..20 clash on frame 10, while 1..9 and
        // 10..20 are accepted, so a name may be used again later in the timeline.
        for (std::size_t i = 1; i < placements.size(); ++i)
            if (placements[i]->firstFrame <= placements[i - 1]->lastFrame)
                failFile(file, "symbol " + quoted(clip.name) + " has two children named " + quoted(name) +
                                   " on frame " + std::to_string(placements[i]->firstFrame));
    }
    return named;
}

// Relies on the order and the separate spans that indexNames ensures, and returns null when no
// child of that name is present on the frame.
const ChildPlacement* placedOn(const NamedPlacements& named, const std::string& name, int frame) {
    const auto it = named.find(name);
    if (it == named.end()) return nullptr;
    const auto& placements = it->second;
    // Finds the first span that starts after the frame; the one before it is the sole candidate.
    // With spans 1..5 and 10..15, frame 12 gives the second span, while frame 7 gives the first,
    // which ended at 5, so the result is null.
    const auto after = std::upper_bound(placements.begin(), placements.end(), frame,
                                        [](int f, const ChildPlacement* p) { return f < p->firstFrame; });
    if (after == placements.begin()) return nullptr;
    const ChildPlacement* candidate = *(after - 1);
    return frame <= candidate->lastFrame ? candidate : nullptr;
}

// An empty target is the clip itself, so a goto is checked against its own timeline. For a named
// target, the child must be present on the script's frame and be a clip, whatever the kind of
// action; a goto is then checked against the child's timeline.
void checkAction(const AnimLibraryDef& library, const SymbolDef& clip, const NamedPlacements& named,
                 int frame, const FrameAction& action, const std::string& where) {
    const std::string& file = library.fileName;
    const bool isGoto =
        action.kind == FrameAction::Kind::GotoAndStop || action.kind == FrameAction::Kind::GotoAndPlay;
    if (action.target.empty()) {
        if (isGoto) checkGoto(action, clip.timeline, where, "", file);
        return;
    }
    if (action.target == "parent") return; // known only at run time
    const ChildPlacement* child = placedOn(named, action.target, frame);
    if (!child)
        failFile(file, where + " targets " + quoted(action.target) + ", which is not a child on frame " +
                           std::to_string(frame));
    const SymbolDef* symbol = find(library, child->symbol);
    if (symbol->kind != SymbolDef::Kind::Clip)
        failFile(file, where + " targets " + quoted(action.target) + ", which is " + kindName(symbol->kind) +
                           ", not a clip");
    if (isGoto) checkGoto(action, symbol->timeline, where, " of " + quoted(action.target), file);
}

void checkReferences(const AnimLibraryDef& library) {
    const std::string& file = library.fileName;
    // This pass resolves the symbol of each child before the next one looks at scripts, so
    // checkAction can use find() without a null test.
    for (const auto& [name, symbol] : library.symbols) {
        if (symbol->kind != SymbolDef::Kind::Clip) continue;
        const std::string where = "symbol " + quoted(name);
        const auto& children = symbol->timeline.children;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (find(library, children[i].symbol)) continue;
            const std::string shown =
                children[i].instanceName.empty() ? "" : " (" + quoted(children[i].instanceName) + ")";
            failFile(file, where + " child " + std::to_string(i + 1) + shown + " uses unknown symbol " +
                               quoted(children[i].symbol));
        }
    }
    for (const auto& [name, symbol] : library.symbols) {
        if (symbol->kind != SymbolDef::Kind::Clip) continue;
        const NamedPlacements named = indexNames(*symbol, file);
        for (const auto& [frame, actions] : symbol->timeline.scripts)
            for (std::size_t i = 0; i < actions.size(); ++i)
                checkAction(library, *symbol, named, frame, actions[i],
                            "symbol " + quoted(name) + " frame " + std::to_string(frame) + " action " +
                                std::to_string(i + 1));
    }
}

// Depth-first over clip-in-clip placements without recursion (a hostile file may chain thousands
// of clips). Finds a cycle, else measures each clip's nesting and the objects one instance makes.
void checkStructure(const AnimLibraryDef& library) {
    const std::string& file = library.fileName;
    // Open means that the clip is on the current stack, Done that it has been measured. A clip not
    // in the map has not been visited.
    enum class State { Open, Done };
    // The initial values describe a symbol with nothing inside: one level and one object, itself.
    struct Measure {
        int depth = 1;
        double instances = 1;
    };
    std::unordered_map<const SymbolDef*, State> state;
    std::unordered_map<const SymbolDef*, Measure> measured;
    // "next" is the child to look at when the walk returns to this clip; it takes the place of a
    // recursive call's loop variable.
    struct Step {
        const SymbolDef* clip;
        std::size_t next = 0;
    };
    for (const auto& [rootName, rootSymbol] : library.symbols) {
        // A clip already reached from an earlier root is Done, so it is skipped and each clip is
        // measured once, however many placements use it.
        if (rootSymbol->kind != SymbolDef::Kind::Clip || state.contains(rootSymbol.get())) continue;
        std::vector<Step> stack{{rootSymbol.get()}};
        state[rootSymbol.get()] = State::Open;
        while (!stack.empty()) {
            Step& top = stack.back();
            const auto& children = top.clip->timeline.children;
            if (top.next < children.size()) {
                // The index moves on before a child is pushed. push_back may reallocate the stack
                // and leave "top" dangling, so nothing may use "top" after it; the loop fetches it
                // again.
                const SymbolDef* child = find(library, children[top.next++].symbol);
                if (child->kind != SymbolDef::Kind::Clip) continue;
                const auto seen = state.find(child);
                if (seen == state.end()) {
                    state[child] = State::Open;
                    stack.push_back({child});
                } else if (seen->second == State::Open) {
                    std::string path;
                    // An Open clip is on the stack, so the search finds it. With A, B and C on the
                    // stack and C placing B, the path starts at B and the message reads B -> C ->
                    // B, leaving out A.
                    const auto from = std::find_if(stack.begin(), stack.end(),
                                                   [&](const Step& s) { return s.clip == child; });
                    for (auto s = from; s != stack.end(); ++s)
                        path += s->clip->name + " -> ";
                    failFile(file, "symbol " + quoted(child->name) + " contains itself (" + path +
                                       child->name + ")");
                }
                continue;
            }
            // Reached when all children have been looked at. Child clips are then Done and their
            // measures complete, so totals are built from the innermost clips outwards.
            Measure m;
            for (const auto& placement : children) {
                const SymbolDef* child = find(library, placement.symbol);
                // Only clips are stored in "measured", so a missing entry means a shape or text
                // field, which counts as a leaf.
                const auto it = measured.find(child);
                const Measure leaf;
                const Measure& c = it == measured.end() ? leaf : it->second;
                // Only a clip child adds a level. A clip holding just shapes has depth max(1, 0 +
                // 1) = 1, and a clip that places it has 1 + 1 = 2. Depth 16 is accepted and 17
                // refused.
                m.depth = std::max(m.depth, (child->kind == SymbolDef::Kind::Clip ? 1 : 0) + c.depth);
                // Each placement counts in full, even if its frames never coincide with the
                // others. A clip with three shapes makes 1 + 3 = 4 objects, and a clip placing
                // that one twice makes 1 + 4 + 4 = 9.
                m.instances += c.instances;
            }
            if (m.depth > AnimReader::maxNesting)
                failFile(file, "symbol " + quoted(top.clip->name) + " nests clips deeper than " +
                                   std::to_string(AnimReader::maxNesting) + " levels");
            if (m.instances > AnimReader::maxInstances)
                failFile(file, "symbol " + quoted(top.clip->name) + " would create more than " +
                                   show(AnimReader::maxInstances) + " display objects");
            measured[top.clip] = m;
            state[top.clip] = State::Done;
            stack.pop_back();
        }
    }
}

} // namespace

void checkLibrary(const AnimLibraryDef& library) {
    const std::string& file = library.fileName;
    const SymbolDef* root = find(library, library.rootSymbol);
    if (!root) failFile(file, "root symbol " + quoted(library.rootSymbol) + " does not exist");
    if (root->kind != SymbolDef::Kind::Clip)
        failFile(file, "root symbol " + quoted(library.rootSymbol) + " is " + kindName(root->kind) +
                           ", not a clip");
    // The order matters: checkStructure follows the symbol of each placement without testing for
    // null, so unknown symbols must be refused first.
    checkReferences(library);
    checkStructure(library);
}

} // namespace runtime::anim_detail
