#pragma once

#include "runtime/display/TimelineDef.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace runtime {

// Reads the JSON text of an .anim file (docs/anim-format.md) into its library definition.
// Everything is checked; a file that breaks any rule throws runtime::Error with a message
// "AnimReader : <fileName> : <what is wrong>". Hostile input is bounded by the limits below, set from the
// largest files the game ships (a few thousand values, 80 symbols, 350 objects an instance, 4 levels of
// clips) with a wide margin: a file beyond them is refused before time or memory is spent on it.
class AnimReader {
public:
    static constexpr std::size_t maxFileBytes = 16u << 20;
    static constexpr std::size_t maxJsonValues = 500'000;
    static constexpr int maxJsonDepth = 32;
    static constexpr std::size_t maxSymbols = 5'000;
    static constexpr int maxTotalFrames = 100'000;
    static constexpr std::size_t maxChildren = 2'000;
    static constexpr std::size_t maxActionsPerFrame = 64;
    static constexpr std::size_t maxDrawCommands = 100'000;
    static constexpr std::size_t maxNameBytes = 256;
    static constexpr std::size_t maxTextBytes = 65'536;
    // Clips nested in clips, and display objects one instance of a symbol may create.
    static constexpr int maxNesting = 16;
    static constexpr double maxInstances = 20'000;

    // `fileName` only labels messages and is kept in the result.
    static std::shared_ptr<const AnimLibraryDef> parse(std::string_view bytes, const std::string& fileName);
};

} // namespace runtime
