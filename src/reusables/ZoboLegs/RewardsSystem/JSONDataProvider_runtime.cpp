/*
 * Keeps a JSON object in memory and mirrors it to a length-prefixed file through runtime::Files.
 * The constructor resolves the path, then reads and decodes the bytes, and the object stays empty
 * when that fails. Saving changes the object first and then passes its whole encoding to
 * writeText, which does nothing while completeFilePath_ is empty.
 */
#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider_runtime.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/Json.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/XdgFolders.hpp"

#include <exception>

namespace zobolegs {
namespace {

constexpr std::string_view OWNER = "JSONDataProvider_runtime: ";

// Strips separators of both kinds from the front only: "//a/b.txt" becomes "a/b.txt".
std::string withoutLeadingSeparators(std::string_view name) {
    while (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        name.remove_prefix(1);
    return std::string(name);
}

} // namespace

JSONDataProvider_runtime::JSONDataProvider_runtime(const std::string& folder, const std::string& fileName,
                                                   std::string storageFolder) {
    try {
        if (storageFolder.empty())
            storageFolder = runtime::Path::join(runtime::XdgFolders::dataHome(), Defaults::PROJECT_NAME);
        const std::string fullFolder = runtime::Path::resolveUnder(storageFolder, folder);
        // Set before the folders are made: if makeFolders throws, later saves still have a path to
        // try, whereas a failure in resolving leaves it empty and turns them off.
        completeFilePath_ = runtime::Path::resolveUnder(fullFolder, withoutLeadingSeparators(fileName));
        runtime::Files::makeFolders(fullFolder);
        if (!runtime::Files::exists(completeFilePath_)) {
            // The empty text is stored as two zero bytes, which the next start decodes to the
            // empty object.
            writeText("");
            return;
        }
        const auto raw = runtime::Files::readBinary(completeFilePath_);
        const std::string bytes(raw.begin(), raw.end());
        const auto text = decodeLengthPrefixed(bytes);
        // A wrong length prefix and a text that is no JSON object both end as null here and share
        // the handling below.
        auto object = text ? JSONDataProvider::decodeObject(*text) : std::nullopt;
        if (object) {
            data_ = std::move(*object);
            return;
        }
        const std::string aside = completeFilePath_ + ".corrupt";
        // The copy is written before the file is replaced. If it throws, the catch skips the
        // rewrite below and the constructor leaves the file as it was.
        runtime::Files::writeAtomically(aside, bytes);
        runtime::debugLog(std::string(OWNER) + completeFilePath_ +
                          " does not hold one JSON object; it is kept as " + aside);
        writeText(runtime::Json::dump(data_));
    } catch (const std::exception& error) {
        runtime::debugLog(std::string(OWNER) + error.what());
    }
}

void JSONDataProvider_runtime::saveObject(const std::string& objectName, nlohmann::json value) {
    data_[objectName] = std::move(value);
    writeText(runtime::Json::dump(data_));
}

nlohmann::json JSONDataProvider_runtime::loadObject(std::string_view objectName) const {
    const auto it = data_.find(std::string(objectName));
    return it == data_.end() ? nlohmann::json() : *it;
}

std::optional<std::string> JSONDataProvider_runtime::decodeLengthPrefixed(std::string_view bytes) {
    if (bytes.size() < 2) return std::nullopt;
    // The bytes 0x01 0x02 give 1 * 256 + 2 = 258, so the file must be 260 bytes long. The casts to
    // unsigned char keep bytes from 0x80 up from turning negative where char is signed.
    const std::size_t length =
        static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    if (bytes.size() != 2 + length) return std::nullopt;
    return std::string(bytes.substr(2));
}

// The inverse of decodeLengthPrefixed: 258 bytes of text get the prefix 0x01 0x02. The text must
// not exceed MAX_TEXT_BYTES, since higher bits of the size are masked off; writeText checks this
// first.
std::string JSONDataProvider_runtime::encodeLengthPrefixed(std::string_view text) {
    std::string bytes;
    bytes += static_cast<char>(text.size() >> 8 & 0xFF);
    bytes += static_cast<char>(text.size() & 0xFF);
    bytes.append(text);
    return bytes;
}

void JSONDataProvider_runtime::writeText(std::string_view text) {
    if (completeFilePath_.empty()) return;
    // Refusing affects the file only: the object in memory keeps the change, and each later save
    // tries the whole object again.
    if (text.size() > MAX_TEXT_BYTES) {
        runtime::debugLog(std::string(OWNER) + completeFilePath_ +
                          " was not written: " + std::to_string(text.size()) +
                          " bytes do not fit its length prefix; the file keeps what it held");
        return;
    }
    try {
        runtime::Files::writeAtomically(completeFilePath_, encodeLengthPrefixed(text));
    } catch (const std::exception& error) {
        runtime::debugLog(std::string(OWNER) + completeFilePath_ + " was not written: " + error.what());
    }
}

} // namespace zobolegs
