#pragma once

#include "reusables/ZoboLegs/Defaults/SoundValue.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zobolegs {

// One module's replacements of DefaultSounds entries, looked up by entry name. The module base makes
// a new table for every module and checks names and kinds before storing (this table checks nothing).
class ModuleSounds {
public:
    // Stores the value under the entry name, replacing an earlier one; std::nullopt stores a null,
    // which reads as no replacement.
    void setSoundsNames(const std::string& entryName, std::optional<SoundValue> value);

    // The replacement when one is stored and not null, else the DefaultSounds entry of that name;
    // nullptr when neither exists. The very stored object is returned, not a copy.
    const SoundValue* getSoundsNames(std::string_view entryName) const;

private:
    std::map<std::string, std::optional<SoundValue>, std::less<>> replacements_;
};

} // namespace zobolegs
