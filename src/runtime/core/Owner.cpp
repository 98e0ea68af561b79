/*
 * Marks an owner unloaded before its scope ends, so a stop that calls back into the unload just
 * gets false.
 */
#include "runtime/core/Owner.hpp"

#include "runtime/Runtime.hpp"

namespace runtime {

bool Owner::beginUnload(std::shared_ptr<const void> self) {
    if (unloaded_) return false;
    unloaded_ = true;
    keepUntilEndOfTurn(std::move(self));
    scope_.end();
    return true;
}

void keepUntilEndOfTurn(std::shared_ptr<const void> object) {
    if (object && Runtime::exists()) Runtime::current().endOfTurn().keepUntilEnd(std::move(object));
}

} // namespace runtime
