#pragma once

#include "runtime/anim/JsonFields.hpp"
#include "runtime/display/TimelineDef.hpp"

namespace runtime::anim_detail {

// Largest magnitude of a coordinate, scale or rotation in a file.
inline constexpr double maxCoordinate = 1e6;

// Each reads the fields of one symbol kind into `def`; `f` is the symbol's object.
void readClip(Fields& f, SymbolDef& def);
void readShape(Fields& f, SymbolDef& def);
void readText(Fields& f, SymbolDef& def);

// The checks that need the whole library: references, script targets, cycles, sizes.
void checkLibrary(const AnimLibraryDef& library);

} // namespace runtime::anim_detail
