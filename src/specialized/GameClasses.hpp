#pragma once

namespace specialized {

// Registers the game's modules (settings and logic classes) under their names; call before the
// configuration is initialised.
void registerGameClasses();

} // namespace specialized
