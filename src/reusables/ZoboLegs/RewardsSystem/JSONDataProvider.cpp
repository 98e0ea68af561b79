/*
 * Binds a JSON object in memory to one file reached through the desktop wrapper. The constructor
 * makes the folders, reads the file and settles in writesToFile_ whether this run may write it.
 * Later changes go into the object first, and save() then encodes it whole, while lookups are
 * answered from memory alone.
 */
#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider.hpp"

#include "reusables/ZoboLegs/RewardsSystem/ProgressFiles.hpp"
#include "runtime/services/Json.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

namespace zobolegs {
namespace {

constexpr std::string_view OWNER = "JSONDataProvider";

} // namespace

JSONDataProvider::JSONDataProvider(runtime::DesktopWrapper& files, const std::string& folder,
                                   const std::string& fileName)
    : files_(files), completeFilePath_(folder + fileName) {
    ProgressFiles::createFoldersHierarchy(files_, folder);
    using State = ProgressFiles::Found::State;
    const ProgressFiles::Found found = ProgressFiles::read(files_, completeFilePath_, OWNER);
    // In both cases the old bytes are still at the path, so returning before save() is what keeps
    // them.
    if (found.state == State::Unreadable || (found.state == State::Damaged && !found.keptAside)) {
        writesToFile_ = false;
        return;
    }
    if (found.state == State::Read) {
        // An empty file decodes to the empty object, so it returns here and stays empty until the
        // first saveObject.
        if (auto object = decodeObject(found.text)) {
            data_ = std::move(*object);
            return;
        }
        if (!ProgressFiles::setAside(files_, completeFilePath_, OWNER,
                                     "is no JSON object and is started afresh")) {
            writesToFile_ = false;
            return;
        }
    }
    // Reached when the file is missing or has just been moved away, so the empty object replaces
    // nothing.
    save();
}

void JSONDataProvider::saveObject(const std::string& objectName, nlohmann::json value) {
    data_[objectName] = std::move(value);
    save();
}

void JSONDataProvider::save() {
    if (writesToFile_) ProgressFiles::save(files_, completeFilePath_, runtime::Json::dump(data_), OWNER);
}

nlohmann::json JSONDataProvider::loadObject(std::string_view objectName) const {
    const auto it = data_.find(std::string(objectName));
    return it == data_.end() ? nlohmann::json() : *it;
}

std::optional<nlohmann::json> JSONDataProvider::decodeObject(std::string_view text) {
    if (text.empty()) return nlohmann::json::object();
    try {
        nlohmann::json value = runtime::Json::parse(text, "marks and rewards");
        // Valid JSON of another kind, such as "[1]", falls through to the same null answer as a
        // parse error.
        if (value.is_object()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace zobolegs
