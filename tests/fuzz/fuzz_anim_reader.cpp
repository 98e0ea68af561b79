// Any byte string given to the .anim reader either yields a definition that keeps the format's
// promises or raises runtime::Error; anything else (a crash, another exception) is a finding.
#include "runtime/anim/AnimReader.hpp"
#include "runtime/core/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Traps rather than throws, so the catch of runtime::Error in the entry point can't swallow a
// broken promise. Unlike assert, it also stays active when NDEBUG is defined.
void require(bool promise) {
    if (!promise) __builtin_trap();
}

void checkPromises(const runtime::AnimLibraryDef& lib) {
    require(lib.symbols.count(lib.rootSymbol) == 1);
    for (const auto& [name, symbol] : lib.symbols) {
        // Symbols of other kinds carry no promise checked here beyond their place in the symbol
        // table; the rest is about a clip's timeline.
        if (symbol->kind != runtime::SymbolDef::Kind::Clip) continue;
        const auto& tl = symbol->timeline;
        require(tl.totalFrames >= 1);
        for (const auto& [label, frame] : tl.labels)
            require(frame >= 1 && frame <= tl.totalFrames);
        for (const auto& child : tl.children) {
            require(lib.symbols.count(child.symbol) == 1 && child.symbol != name);
            require(child.firstFrame >= 1 && child.firstFrame <= child.lastFrame &&
                    child.lastFrame <= tl.totalFrames);
            // The first key must sit exactly on the child's first frame. With the strict rise
            // checked next and the bound on the last key, this keeps every key inside the child's
            // span: a child on frames 2 to 5 may have keys at 2, 4 and 5, but not at 3 and 4, nor
            // 2 and 2.
            require(!child.keys.empty() && child.keys.front().frame == child.firstFrame);
            for (std::size_t i = 1; i < child.keys.size(); ++i)
                require(child.keys[i - 1].frame < child.keys[i].frame);
            require(child.keys.back().frame <= child.lastFrame);
        }
        for (const auto& [frame, actions] : tl.scripts)
            require(frame >= 1 && frame <= tl.totalFrames && !actions.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto lib = runtime::AnimReader::parse(
            std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.anim");
        checkPromises(*lib);
    } catch (const runtime::Error&) {
    }
    return 0;
}
