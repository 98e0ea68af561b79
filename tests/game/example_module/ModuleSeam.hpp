#pragma once

#include "reusables/ZoboLegs/utils/ClassRef.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"

#include <memory>

namespace runtime {
class DisplayObjectContainer;
}

// The two sides of a module as the loader sees them, reduced to what this example needs: a settings
// class, made by name from the class registry, that starts the module's logic in a container.
namespace example {

class ModuleLogic : public runtime::EventDispatcher, public runtime::Owner {
public:
    // Ends the module: its scope ends, so nothing it started fires afterwards.
    virtual void unload() = 0;
};

class ModuleSettings {
public:
    virtual ~ModuleSettings() = default;
    virtual std::shared_ptr<ModuleLogic> start(runtime::DisplayObjectContainer& container) = 0;
};

} // namespace example
