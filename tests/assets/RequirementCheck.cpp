/*
 * Walks a JSON requirement tree against a compiled animation library and collects a readable line
 * for each requirement that is not met. The walk starts at the root symbol and at symbols given by
 * name, then goes from clip to child to clip, as deep as the requirement list nests and no deeper.
 * Findings go to one shared list, and a failed lookup ends only its own branch, so a single run
 * also reports gaps elsewhere. The path text grows by one step per level and heads each of those
 * lines. Repeated lines are dropped at the end.
 */
#include "assets/RequirementCheck.hpp"

#include <set>
#include <utility>

namespace asset_tests {
namespace {

using nlohmann::json;
using runtime::AnimLibraryDef;
using runtime::ChildPlacement;
using runtime::SymbolDef;

class Checker {
public:
    explicit Checker(const AnimLibraryDef& library) : library_(library) {}

    // Kept in the order the walk meets them; may hold repeats until checkRequirements filters
    // them.
    std::vector<std::string> problems;

    void checkFile(const json& req) {
        if (!req.is_object()) {
            problems.push_back("the requirement list is not a JSON object");
            return;
        }
        // An unknown key is reported but does not stop the checks. Without this a misspelt key
        // would simply be ignored and its requirement would seem met.
        allowOnly(req, {"symbols", "root"}, "the list");
        // Looked up by the library's own root name but reported as "root", so lists need not know
        // what the root symbol is called.
        if (req.contains("root")) checkSymbol(library_.rootSymbol, req["root"], "root");
        if (req.contains("symbols")) {
            for (const auto& [name, symbolReq] : req["symbols"].items())
                checkSymbol(name, symbolReq, "symbol " + name);
        }
    }

private:
    // A reference, so the library must outlive the checker.
    const AnimLibraryDef& library_;

    void allowOnly(const json& req, const std::set<std::string>& keys, const std::string& where) {
        for (const auto& [key, value] : req.items()) {
            if (!keys.contains(key)) problems.push_back(where + ": unknown requirement \"" + key + "\"");
        }
    }

    // Returns null for an unknown name. The symbol stays owned by the library.
    const SymbolDef* find(const std::string& name) const {
        const auto it = library_.symbols.find(name);
        return it == library_.symbols.end() ? nullptr : it->second.get();
    }

    // An empty requirement {} asks only that the symbol exists: the lookup must succeed, and
    // checkClip then returns at once.
    void checkSymbol(const std::string& name, const json& req, const std::string& where) {
        const SymbolDef* symbol = find(name);
        if (!symbol) {
            problems.push_back(where + ": no such symbol in the file");
            return;
        }
        allowOnly(req, {"frames", "minFrames", "labels", "children"}, where);
        checkClip(*symbol, req, where);
    }

    void checkClip(const SymbolDef& symbol, const json& req, const std::string& where) {
        // Only these keys need a timeline. A requirement without them, such as {"text": true},
        // must not be rejected because its symbol is no clip.
        const bool wantsClip = req.contains("frames") || req.contains("minFrames") ||
                               req.contains("labels") || req.contains("children");
        if (!wantsClip) return;
        if (symbol.kind != SymbolDef::Kind::Clip) {
            problems.push_back(where + ": is not a clip (symbol " + symbol.name + ")");
            return;
        }
        const auto& timeline = symbol.timeline;
        // Compares JSON with a number, so "frames": "3" written as a string never matches and is
        // reported.
        if (req.contains("frames") && req["frames"] != timeline.totalFrames)
            problems.push_back(where + ": " + std::to_string(timeline.totalFrames) + " frames, expected " +
                               req["frames"].dump());
        if (req.contains("minFrames") && req["minFrames"].is_number() &&
            timeline.totalFrames < req["minFrames"].get<int>())
            problems.push_back(where + ": " + std::to_string(timeline.totalFrames) +
                               " frames, expected at least " + req["minFrames"].dump());
        if (req.contains("labels")) {
            for (const auto& label : req["labels"]) {
                // The type test comes first because get<std::string>() throws on a label that is
                // not a string; such a label is reported as missing instead.
                if (!label.is_string() || !timeline.labels.contains(label.get<std::string>()))
                    problems.push_back(where + ": no label " + label.dump());
            }
        }
        if (req.contains("children")) {
            // Recurses through checkChild, which calls checkClip again for the child's symbol. The
            // depth is bounded by the nesting of the JSON, even if symbols contain each other.
            for (const auto& [childName, childReq] : req["children"].items())
                checkChild(timeline, childName, childReq, where + " > " + childName);
        }
    }

    // Frames from a requirement's "onFrames": 3, "3", "2-5" or [2, 5]; empty when absent.
    std::pair<int, int> frameRange(const json& value, const std::string& where) {
        if (value.is_number_integer()) return {value.get<int>(), value.get<int>()};
        if (value.is_array() && value.size() == 2 && value[0].is_number_integer() &&
            value[1].is_number_integer())
            return {value[0].get<int>(), value[1].get<int>()};
        if (value.is_string()) {
            const auto text = value.get<std::string>();
            const auto dash = text.find('-');
            try {
                if (dash == std::string::npos) return {std::stoi(text), std::stoi(text)};
                // "2-5" has its dash at index 1, so "2" and "5" give {2, 5}. In "-3" the part
                // before the dash is empty, std::stoi throws, and the value is reported as bad
                // below.
                return {std::stoi(text.substr(0, dash)), std::stoi(text.substr(dash + 1))};
            } catch (const std::exception&) {
            }
        }
        problems.push_back(where + ": bad onFrames " + value.dump());
        // A range whose end lies before its start, so the frame loop in checkChild runs zero times
        // and the bad value yields one line, not one per frame.
        return {0, -1};
    }

    void checkChild(const runtime::TimelineDef& timeline, const std::string& name, const json& req,
                    const std::string& where) {
        // The clip keys are allowed here too, because the same object is handed on to checkClip.
        allowOnly(req, {"symbol", "onFrames", "text", "frames", "minFrames", "labels", "children"}, where);
        std::vector<const ChildPlacement*> matches;
        for (const auto& placement : timeline.children) {
            // One instance name can have several placements, for example on different frames or
            // with different symbols, so all are gathered.
            if (placement.instanceName == name) matches.push_back(&placement);
        }
        if (matches.empty()) {
            problems.push_back(where + ": no child of that name");
            return;
        }
        if (req.contains("onFrames")) {
            const auto [first, last] = frameRange(req["onFrames"], where);
            for (int frame = first; frame <= last; ++frame) {
                bool placed = false;
                // Placements count together: one on frames 1 to 3 and another on 4 to 6 satisfy
                // "2-5", though neither covers it alone.
                for (const auto* p : matches)
                    placed = placed || (p->firstFrame <= frame && frame <= p->lastFrame);
                if (!placed) problems.push_back(where + ": not placed on frame " + std::to_string(frame));
            }
        }
        // Code may meet any instance of that name, so every placement must satisfy the rest.
        std::set<std::string> checked;
        for (const auto* placement : matches) {
            // The checks below depend on the symbol alone, so a second placement of the same
            // symbol could only repeat the result.
            if (!checked.insert(placement->symbol).second) continue;
            const SymbolDef* symbol = find(placement->symbol);
            if (!symbol) {
                problems.push_back(where + ": uses missing symbol " + placement->symbol);
                continue;
            }
            if (req.contains("symbol") && req["symbol"] != placement->symbol)
                problems.push_back(where + ": is an instance of " + placement->symbol + ", expected " +
                                   req["symbol"].dump());
            if (req.value("text", false) && symbol->kind != SymbolDef::Kind::Text)
                problems.push_back(where + ": is not a text field");
            checkClip(*symbol, req, where);
        }
    }
};

} // namespace

std::vector<std::string> checkRequirements(const runtime::AnimLibraryDef& library,
                                           const nlohmann::json& requirements) {
    Checker checker(library);
    checker.checkFile(requirements);
    // Placements of one name with different symbols may report the same gap: say it once.
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (auto& problem : checker.problems) {
        // insert copies the text into the set, so moving the original afterwards is fine. The
        // first occurrence of each line keeps its place in the order.
        if (seen.insert(problem).second) unique.push_back(std::move(problem));
    }
    return unique;
}

} // namespace asset_tests
