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
    if (!files_.fileExists(completeFilePath_)) {
        ProgressFiles::save(files_, completeFilePath_, runtime::Json::dump(data_), OWNER);
        return;
    }
    const std::string text = files_.loadTextFile(completeFilePath_);
    if (auto object = decodeObject(text)) {
        data_ = std::move(*object);
        return;
    }
    ProgressFiles::keepAside(files_, completeFilePath_, text, OWNER,
                             "is no JSON object and is started afresh");
    ProgressFiles::save(files_, completeFilePath_, runtime::Json::dump(data_), OWNER);
}

void JSONDataProvider::saveObject(const std::string& objectName, nlohmann::json value) {
    data_[objectName] = std::move(value);
    ProgressFiles::save(files_, completeFilePath_, runtime::Json::dump(data_), OWNER);
}

nlohmann::json JSONDataProvider::loadObject(std::string_view objectName) const {
    const auto it = data_.find(std::string(objectName));
    return it == data_.end() ? nlohmann::json() : *it;
}

std::optional<nlohmann::json> JSONDataProvider::decodeObject(std::string_view text) {
    if (text.empty()) return nlohmann::json::object();
    try {
        nlohmann::json value = runtime::Json::parse(text, "marks and rewards");
        if (value.is_object()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace zobolegs
