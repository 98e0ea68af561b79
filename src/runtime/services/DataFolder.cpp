/*
 * Turns the names a game uses into paths on disk, based on two folders set at construction. The
 * static makers work out one folder from the other and go through a constructor that gives the
 * application folder a trailing slash and the data folder none. Lookups fold the name, refuse one
 * that climbs out and join by plain concatenation, which relies on those slash forms.
 */
#include "runtime/services/DataFolder.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/Printable.hpp"

namespace runtime {
namespace {

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string withoutSlash(std::string folder) {
    // Stops at one character, so that the root "/" stays itself.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace

DataFolder::DataFolder(std::string applicationFolder, std::string dataFolder)
    : applicationFolder_(withSlash(std::move(applicationFolder))),
      dataFolder_(withoutSlash(std::move(dataFolder))) {}

DataFolder DataFolder::inApplicationFolder(std::string applicationFolder) {
    std::string data = withSlash(applicationFolder) + std::string(DATA_PART);
    return DataFolder(std::move(applicationFolder), std::move(data));
}

DataFolder DataFolder::at(std::string dataFolder) {
    dataFolder = withoutSlash(std::move(dataFolder));
    const auto slash = dataFolder.rfind('/');
    // "/srv/game" gives "/srv"; for "/game" the slash is at 0 and one character is kept, giving
    // "/".
    std::string application = slash == std::string::npos ? "" : dataFolder.substr(0, slash == 0 ? 1 : slash);
    return DataFolder(std::move(application), std::move(dataFolder));
}

std::string DataFolder::folderOf(std::string_view name) const {
    if (name.empty()) return applicationFolder_;
    return fileOf(name);
}

std::string DataFolder::fileOf(std::string_view name) const {
    const auto refuse = [&](const std::string& why) -> std::string {
        throw Error("DataFolder : " + printable(name) + " : " + why);
    };
    if (name.find('\0') != std::string_view::npos) refuse("the name holds a NUL byte");
    std::string_view relative = name;
    if (Path::isAbsolute(relative)) {
        // The desktop wrapper puts the application folder in front of the game's names.
        if (applicationFolder_.empty() || !Path::isAbsolute(applicationFolder_) ||
            !relative.starts_with(applicationFolder_))
            refuse("absolute names are refused; names are relative to the data folder");
        relative.remove_prefix(applicationFolder_.size());
    }
    const std::string inner = Path::normalise(relative);
    if (inner.empty()) refuse("no file name given");
    // Only a whole ".." part climbs; a name such as "..x" passes.
    if (inner == ".." || inner.starts_with("../")) refuse("the name leads outside the data folder");
    if (inner == DATA_PART) return dataFolder_;
    // The rest keeps its leading slash: "data/a.mp3" with "/srv/d" gives "/srv/d/a.mp3".
    if (inner.starts_with(std::string(DATA_PART) + "/")) return dataFolder_ + inner.substr(DATA_PART.size());
    return applicationFolder_ + inner;
}

} // namespace runtime
