/*
 * Runs the factory registered under a class name and passes the frame script it returns to the
 * caller, who owns it.
 */
#include "runtime/display/FrameScript.hpp"

#include "runtime/core/Error.hpp"

namespace runtime {

std::unique_ptr<FrameScript> FrameScriptRegistry::make(const std::string& className) const {
    const auto it = factories_.find(className);
    if (it == factories_.end())
        throw Error("FrameScriptRegistry.make() : no frame script class is registered as \"" + className +
                    "\".");
    return it->second();
}

} // namespace runtime
