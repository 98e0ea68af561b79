#pragma once

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SymbolLibrary.hpp"

#include <memory>
#include <string>

namespace zobolegs {

// A class of a loaded graphics file's library, taken as a value: the library and the symbol's name.
// Two values are the same class when they name the same symbol of the same library.
struct LibraryClass {
    std::shared_ptr<const runtime::SymbolLibrary> library;
    std::string name;

    bool empty() const { return !library || name.empty(); }
    bool operator==(const LibraryClass&) const = default;

    // A new instance of the symbol, which must be a clip; raises runtime::Error otherwise.
    std::shared_ptr<runtime::MovieClip> instantiate() const;
};

} // namespace zobolegs
