#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zobolegs {

// The JSON-object file of JSONDataProvider kept by the runtime's own file access, in the application's
// storage folder, without the desktop wrapper. The file is one length-prefixed text: a 16-bit big-endian
// byte count and that many bytes of UTF-8, so the encoded object can be at most 65535 bytes; a save
// that would be longer is refused (told in the debug output) rather than cut. Failures are told in the
// debug output, never raised. Nothing in the game makes one; it stands ready for builds without the
// wrapper that should keep progress.
class JSONDataProvider_runtime {
public:
    static constexpr std::size_t MAX_TEXT_BYTES = 0xFFFF;

    // `folder` and `fileName` are resolved under `storageFolder` (empty: the product's folder under the
    // user's data folder) and may not leave it. Makes the folders, creates the file holding the empty
    // text when absent, and reads it. A file that does not read whole is kept aside with ".corrupt".
    JSONDataProvider_runtime(const std::string& folder, const std::string& fileName,
                             std::string storageFolder = {});

    const std::string& filePath() const { return completeFilePath_; }

    void saveObject(const std::string& objectName, nlohmann::json value);
    nlohmann::json loadObject(std::string_view objectName) const;

    // The JSON text of a length-prefixed file, or null when the bytes are not one whole such text.
    static std::optional<std::string> decodeLengthPrefixed(std::string_view bytes);
    static std::string encodeLengthPrefixed(std::string_view text);

private:
    void writeText(std::string_view text);

    std::string completeFilePath_;
    nlohmann::json data_ = nlohmann::json::object();
};

} // namespace zobolegs
