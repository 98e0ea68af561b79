/*
 * Creates a clip from the library and symbol name, raising an error first if either one is absent.
 */
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/LibraryClass.hpp"

#include "runtime/core/Error.hpp"

namespace zobolegs {

std::shared_ptr<runtime::MovieClip> LibraryClass::instantiate() const {
    if (empty()) throw runtime::Error("LibraryClass.instantiate() error: no library class given.");
    return library->instantiateClip(name);
}

} // namespace zobolegs
