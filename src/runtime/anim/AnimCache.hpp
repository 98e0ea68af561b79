#pragma once

#include "runtime/display/TimelineDef.hpp"

#include <map>
#include <memory>
#include <string>

namespace runtime {

// Parsed .anim files by path, so that a file loaded by many objects is read and checked once per
// run. Loaders that share one cache share the definitions (they are immutable). Failures are not
// kept: a later request reads the file again.
class AnimCache {
public:
    // The definition of the file at `path` (on disk); `name` is how messages and the definition
    // name it. Raises runtime::Error when the file is missing, unreadable or malformed.
    std::shared_ptr<const AnimLibraryDef> get(const std::string& path, const std::string& name);

    bool contains(const std::string& path) const { return entries_.count(path) != 0; }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const AnimLibraryDef>> entries_;
};

// Reads and parses one file without a cache; the same errors as AnimCache::get.
std::shared_ptr<const AnimLibraryDef> readAnimFile(const std::string& path, const std::string& name);

} // namespace runtime
