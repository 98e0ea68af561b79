/*
 * Keeps one module's sound replacements in a map and falls back to the shared DefaultSounds entry
 * at lookup.
 */
#include "reusables/ZoboLegs/Defaults/ModuleSounds.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"

namespace zobolegs {

void ModuleSounds::setSoundsNames(const std::string& entryName, std::optional<SoundValue> value) {
    replacements_[entryName] = std::move(value);
}

const SoundValue* ModuleSounds::getSoundsNames(std::string_view entryName) const {
    // The map's transparent comparator lets find() take the string_view without building a string.
    if (const auto it = replacements_.find(entryName); it != replacements_.end() && it->second)
        return &*it->second;
    return DefaultSounds::byName(entryName);
}

} // namespace zobolegs
