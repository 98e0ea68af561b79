#include "runtime/services/KeyValueStore.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/KeyValueRecordFormat.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/Printable.hpp"
#include "runtime/services/XdgFolders.hpp"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>

namespace runtime {

struct KeyValueRecord::Settings {
    std::string folder;
    KeyValueStore::BeforeCommit beforeCommit;
};

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 100;
constexpr std::string_view RECORD_SUFFIX = ".json";

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ' ';
}

// A temporary file of this record left by a writer that no longer runs (one that died mid-write).
bool isAbandonedTemporary(const std::string& fileName, const std::string& recordFileName) {
    const std::string prefix = "." + recordFileName + ".tmp-";
    if (!fileName.starts_with(prefix)) return false;
    const long pid = std::strtol(fileName.c_str() + prefix.size(), nullptr, 10);
    return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

std::string asideName(const std::string& filePath) {
    std::string candidate = filePath + ".corrupt";
    for (int n = 2; Files::exists(candidate) && n < 1000; ++n)
        candidate = filePath + ".corrupt-" + std::to_string(n);
    return candidate;
}

} // namespace

bool KeyValueStore::isValidRecordName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH || name.front() == '.' || name.front() == ' ')
        return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (const char c : name)
        if (!isNameCharacter(c)) return false;
    return true;
}

KeyValueStore::KeyValueStore(std::string folder, BeforeCommit beforeCommit)
    : settings_(std::make_shared<KeyValueRecord::Settings>(
          KeyValueRecord::Settings{Path::normalise(folder), std::move(beforeCommit)})) {
    if (settings_->folder.empty()) throw Error("KeyValueStore: the folder of the store is empty");
}

KeyValueStore KeyValueStore::forProduct(std::string_view productFolder) {
    if (!isValidRecordName(productFolder))
        throw Error("KeyValueStore.forProduct: " + printable(productFolder) +
                    " is not a single folder name (letters, digits, '_', '-', '.', spaces; no separators, "
                    "no '..')");
    return KeyValueStore(XdgFolders::dataHome() + "/" + std::string(productFolder));
}

const std::string& KeyValueStore::folder() const {
    return settings_->folder;
}

std::shared_ptr<KeyValueRecord> KeyValueStore::open(std::string_view name) {
    if (!isValidRecordName(name))
        throw Error("KeyValueStore.open: " + printable(name) +
                    " is not a record name (letters, digits, '_', '-', '.', spaces; no separators, no '..')");
    if (const auto found = open_.find(name); found != open_.end())
        if (auto record = found->second.lock()) return record;
    std::shared_ptr<KeyValueRecord> record(new KeyValueRecord(settings_, std::string(name)));
    record->load();
    open_[std::string(name)] = record;
    return record;
}

KeyValueRecord::KeyValueRecord(std::shared_ptr<const Settings> settings, std::string name)
    : settings_(std::move(settings)), name_(std::move(name)),
      filePath_(settings_->folder + "/" + name_ + std::string(RECORD_SUFFIX)) {}

KeyValueRecord::~KeyValueRecord() {
    if (pending_) flush();
}

void KeyValueRecord::load() {
    const std::string recordFileName = Path::basename(filePath_);
    if (Files::isFolder(settings_->folder))
        for (const auto& entry : Files::listFolder(settings_->folder))
            if (isAbandonedTemporary(entry, recordFileName))
                std::remove((settings_->folder + "/" + entry).c_str());

    if (!Files::exists(filePath_)) return;
    std::string text;
    try {
        text = Files::readText(filePath_);
    } catch (const Error& e) {
        debugLog("KeyValueStore: record \"" + name_ + "\" cannot be read, starting empty: " + e.what());
        return;
    }
    std::string whyNot;
    if (auto parsed = KeyValueRecordFormat::parse(text, &whyNot)) {
        fields_ = std::move(*parsed);
        return;
    }
    const std::string aside = asideName(filePath_);
    const bool keptAside = std::rename(filePath_.c_str(), aside.c_str()) == 0;
    debugLog("KeyValueStore: record \"" + name_ + "\" is damaged (" + whyNot + "), starting empty; " +
             (keptAside ? "the damaged file is kept as \"" + aside + "\""
                        : "the damaged file could not be moved"));
}

bool KeyValueRecord::has(std::string_view field) const {
    return fields_.contains(field);
}

std::vector<std::string> KeyValueRecord::fields() const {
    std::vector<std::string> names;
    for (const auto& item : fields_.items())
        names.push_back(item.key());
    return names;
}

std::optional<std::string> KeyValueRecord::getString(std::string_view field) const {
    const auto found = fields_.find(field);
    if (found == fields_.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<double> KeyValueRecord::getNumber(std::string_view field) const {
    const auto found = fields_.find(field);
    if (found == fields_.end() || !found->is_number()) return std::nullopt;
    return found->get<double>();
}

std::optional<bool> KeyValueRecord::getBoolean(std::string_view field) const {
    const auto found = fields_.find(field);
    if (found == fields_.end() || !found->is_boolean()) return std::nullopt;
    return found->get<bool>();
}

void KeyValueRecord::setString(std::string_view field, std::string value) {
    fields_[std::string(field)] = std::move(value);
    changed();
}

void KeyValueRecord::setNumber(std::string_view field, double value) {
    if (!std::isfinite(value))
        throw Error("KeyValueRecord.setNumber: the value for \"" + std::string(field) + "\" of record \"" +
                    name_ + "\" is not a finite number");
    // Whole numbers are kept as integers so that the file reads "10", not "10.0".
    constexpr double limit = 9007199254740992.0; // 2^53: every whole double up to here is exact
    if (std::trunc(value) == value && std::fabs(value) <= limit)
        fields_[std::string(field)] = static_cast<std::int64_t>(value);
    else
        fields_[std::string(field)] = value;
    changed();
}

void KeyValueRecord::setBoolean(std::string_view field, bool value) {
    fields_[std::string(field)] = value;
    changed();
}

void KeyValueRecord::remove(std::string_view field) {
    if (fields_.erase(std::string(field)) > 0) changed();
}

void KeyValueRecord::clear() {
    if (fields_.empty()) return;
    fields_ = nlohmann::json::object();
    changed();
}

void KeyValueRecord::changed() {
    pending_ = true;
    flush();
}

bool KeyValueRecord::flush() {
    if (!pending_) return true;
    try {
        Files::makeFolders(settings_->folder);
        Files::writeAtomically(filePath_, KeyValueRecordFormat::dump(fields_), settings_->beforeCommit);
        pending_ = false;
    } catch (const std::exception& e) {
        debugLog("KeyValueStore: record \"" + name_ +
                 "\" was not written, the change is kept pending: " + e.what());
    }
    return !pending_;
}

} // namespace runtime
