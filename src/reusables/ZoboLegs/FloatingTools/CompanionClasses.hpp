#pragma once

namespace zobolegs {

// Registers the makers of the mascot, the lives and the hourglass with the module base.
void registerCompanions();

} // namespace zobolegs
