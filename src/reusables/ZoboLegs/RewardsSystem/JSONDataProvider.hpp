#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace runtime {
class DesktopWrapper;
}

namespace zobolegs {

// One file holding one JSON object, bound to that object in memory: every save encodes the whole object
// and rewrites the file (atomically) before the call returns. A file that is there but cannot be read is
// never written over: the object then lives in memory for the run. The file service must outlive the
// provider.
class JSONDataProvider {
public:
    // The file is the folder followed directly by the file name (which starts with a separator). Makes
    // the missing folders, removes what killed writes left, writes "{}" when the file is absent, and
    // reads it. Damage (no JSON object, no small regular file) is set aside as ".corrupt" (told in the
    // debug output) and a fresh "{}" takes its place.
    JSONDataProvider(runtime::DesktopWrapper& files, const std::string& folder, const std::string& fileName);

    const std::string& filePath() const { return completeFilePath_; }

    void saveObject(const std::string& objectName, nlohmann::json value);
    // Null when the object has no such key; the file is not read again.
    nlohmann::json loadObject(std::string_view objectName) const;

    const nlohmann::json& data() const { return data_; }
    // False when the file could not be read or its damage could not be set aside.
    bool writesToFile() const { return writesToFile_; }

    // The object that `text` decodes to, or null when it is no JSON object (the empty text gives the
    // empty object).
    static std::optional<nlohmann::json> decodeObject(std::string_view text);

private:
    void save();

    runtime::DesktopWrapper& files_;
    std::string completeFilePath_;
    nlohmann::json data_ = nlohmann::json::object();
    bool writesToFile_ = true;
};

} // namespace zobolegs
