/*
 * Keeps records of named fields, each in a JSON file in the store's folder, or in memory only when
 * there is no folder. The store hands out one shared object per open name. A setter changes the
 * fields in memory, notes the change as pending and flushes at once. The write locks the folder,
 * rereads the file, lays the pending changes over it and replaces it, so that several processes
 * can share a record. A change that could not be written stays pending for a later flush, the last
 * one being the destructor's.
 */
#include "runtime/services/KeyValueStore.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/KeyValueRecordFormat.hpp"
#include "runtime/services/Printable.hpp"
#include "runtime/services/XdgFolders.hpp"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>

namespace runtime {

// Shared by the store and its records, so a record that outlives its store can still be written.
// An empty folder marks records kept in memory.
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

// Tries "a.json.corrupt", then "a.json.corrupt-2", "a.json.corrupt-3" and so on, so that earlier
// damaged copies are kept. The search ends at 999, and that name is returned even if it is taken.
std::string asideName(const std::string& filePath) {
    std::string candidate = filePath + ".corrupt";
    for (int n = 2; Files::exists(candidate) && n < 1000; ++n)
        candidate = filePath + ".corrupt-" + std::to_string(n);
    return candidate;
}

} // namespace

// Also applied to product folders. The characters allowed include no separator, NUL or non-ASCII
// byte, so a valid name stays a single path part. Refusing a leading dot also keeps record files
// from looking like temporary ones.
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
          KeyValueRecord::Settings{std::move(folder), std::move(beforeCommit)})) {
    // Refused because an empty folder is the mark of the in-memory store, which would drop the
    // data at the end of the run.
    if (settings_->folder.empty()) throw Error("KeyValueStore: the folder of the store is empty");
}

KeyValueStore::KeyValueStore(InMemory) : settings_(std::make_shared<KeyValueRecord::Settings>()) {}

KeyValueStore KeyValueStore::forThisRunOnly() {
    return KeyValueStore(InMemory{});
}

KeyValueStore KeyValueStore::forProduct(std::string_view productFolder) {
    // Checked before the data home is looked up, so a wrong name is reported even where the store
    // would fall back to memory.
    if (!isValidRecordName(productFolder))
        throw Error("KeyValueStore.forProduct: " + printable(productFolder) +
                    " is not a single folder name (letters, digits, '_', '-', '.', spaces; no separators, "
                    "no '..')");
    std::string dataHome;
    try {
        dataHome = XdgFolders::dataHome();
    } catch (const Error& e) {
        debugLog(std::string("KeyValueStore: ") + e.what() + "; progress is kept for this run only");
        return forThisRunOnly();
    }
    return KeyValueStore(dataHome + "/" + std::string(productFolder));
}

const std::string& KeyValueStore::folder() const {
    return settings_->folder;
}

std::shared_ptr<KeyValueRecord> KeyValueStore::open(std::string_view name) {
    if (!isValidRecordName(name))
        throw Error("KeyValueStore.open: " + printable(name) +
                    " is not a record name (letters, digits, '_', '-', '.', spaces; no separators, no '..')");
    // open_ does not keep records alive. While someone holds the record, opening its name again
    // gives the same object, with its pending changes; after the last holder lets go, it is loaded
    // afresh.
    if (const auto found = open_.find(name); found != open_.end())
        if (auto record = found->second.lock()) return record;
    std::shared_ptr<KeyValueRecord> record(new KeyValueRecord(settings_, std::string(name)));
    // Loaded before it is entered in open_, so a load that throws leaves no half-ready record to
    // be found.
    record->load();
    open_[std::string(name)] = record;
    return record;
}

KeyValueRecord::KeyValueRecord(std::shared_ptr<const Settings> settings, std::string name)
    : settings_(std::move(settings)), name_(std::move(name)),
      filePath_(settings_->folder.empty() ? ""
                                          : settings_->folder + "/" + name_ + std::string(RECORD_SUFFIX)) {}

KeyValueRecord::~KeyValueRecord() {
    // A last attempt for changes that earlier flushes could not write. flush catches the write's
    // exceptions, so they do not leave the destructor.
    if (pending_) flush();
}

namespace {

enum class RecordRead { Read, Missing, Damaged, Unreadable };

// The record's fields from disk. Damage (bad text, not a small regular file) is moved aside so that the
// record can start anew; a file that cannot be read is left exactly as it is.
RecordRead readRecordFile(const std::string& filePath, const std::string& name, nlohmann::json& fields) {
    const Files::BoundedRead read = Files::readBounded(filePath, KeyValueStore::MAX_RECORD_BYTES);
    using Outcome = Files::BoundedRead::Outcome;
    // Missing and Damaged leave `fields` untouched; both callers pass in an empty object, so the
    // record starts empty.
    if (read.outcome == Outcome::Missing) return RecordRead::Missing;
    if (read.outcome == Outcome::Unreadable) {
        debugLog("KeyValueStore: record \"" + name + "\" cannot be read (" + read.reason +
                 "); the file is left as it is and no change is written to it");
        return RecordRead::Unreadable;
    }
    // Stands for a file of the wrong kind; when text was read but is no record, the parser
    // replaces it with its own reason.
    std::string whyNot = read.reason;
    if (read.outcome == Outcome::Read) {
        std::string text = read.bytes;
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        if (auto parsed = KeyValueRecordFormat::parse(text, &whyNot)) {
            fields = std::move(*parsed);
            return RecordRead::Read;
        }
    }
    const std::string aside = asideName(filePath);
    // The rename keeps the damaged contents and frees the record's name for the next write.
    const bool keptAside = std::rename(filePath.c_str(), aside.c_str()) == 0;
    debugLog("KeyValueStore: record \"" + name + "\" is damaged (" + whyNot + "), starting empty; " +
             (keptAside ? "the damaged file is kept as \"" + aside + "\""
                        : "the damaged file could not be moved"));
    return RecordRead::Damaged;
}

} // namespace

void KeyValueRecord::load() {
    if (filePath_.empty()) return;
    Files::removeAbandonedTemporaries(filePath_);

    nlohmann::json read = nlohmann::json::object();
    // Only Unreadable blocks later writes; a missing or damaged file gives an empty record that
    // may be written.
    unreadable_ = readRecordFile(filePath_, name_, read) == RecordRead::Unreadable;
    fields_ = std::move(read);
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

// A field of another type is answered like an absent one, with no conversion; the number and
// boolean getters do the same.
std::optional<std::string> KeyValueRecord::getString(std::string_view field) const {
    const auto found = fields_.find(field);
    if (found == fields_.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<double> KeyValueRecord::getNumber(std::string_view field) const {
    const auto found = fields_.find(field);
    // Accepts integers as well as floating-point values, since setNumber stores whole numbers as
    // integers.
    if (found == fields_.end() || !found->is_number()) return std::nullopt;
    return found->get<double>();
}

std::optional<bool> KeyValueRecord::getBoolean(std::string_view field) const {
    const auto found = fields_.find(field);
    if (found == fields_.end() || !found->is_boolean()) return std::nullopt;
    return found->get<bool>();
}

void KeyValueRecord::setString(std::string_view field, std::string value) {
    changed(field, nlohmann::json(std::move(value)));
}

void KeyValueRecord::setNumber(std::string_view field, double value) {
    // Checked before anything changes, since JSON has no way to write NaN or infinity.
    if (!std::isfinite(value))
        throw Error("KeyValueRecord.setNumber: the value for \"" + std::string(field) + "\" of record \"" +
                    name_ + "\" is not a finite number");
    // Whole numbers are kept as integers so that the file reads "10", not "10.0".
    constexpr double limit = 9007199254740992.0; // 2^53: every whole double up to here is exact
    // 10.0 is stored as the integer 10, while 2.5 and 1e300 stay floating-point. The limit also
    // keeps the cast within the range of int64_t.
    if (std::trunc(value) == value && std::fabs(value) <= limit)
        changed(field, nlohmann::json(static_cast<std::int64_t>(value)));
    else
        changed(field, nlohmann::json(value));
}

void KeyValueRecord::setBoolean(std::string_view field, bool value) {
    changed(field, nlohmann::json(value));
}

void KeyValueRecord::remove(std::string_view field) {
    // Removing an absent field notes no change and causes no write.
    if (fields_.contains(field)) changed(field, std::nullopt);
}

void KeyValueRecord::clear() {
    if (fields_.empty()) return;
    // Clearing removes the fields this game knows of; fields another game adds meanwhile stay.
    for (const auto& name : fields())
        changes_[name] = std::nullopt;
    fields_ = nlohmann::json::object();
    pending_ = true;
    // One flush writes all the removals together, where calling remove for each field would write
    // the file each time.
    flush();
}

void KeyValueRecord::changed(std::string_view field, std::optional<nlohmann::json> value) {
    if (value)
        fields_[std::string(field)] = *value;
    else
        fields_.erase(std::string(field));
    // An empty value stands for a removal. Only the latest change of a field is kept: set and then
    // removed before a write succeeds, it is just removed.
    changes_[std::string(field)] = std::move(value);
    // Must be set before the flush, which otherwise returns at once.
    pending_ = true;
    flush();
}

// Answers true when nothing is left to write, which includes the in-memory case.
bool KeyValueRecord::flush() {
    if (!pending_) return true;
    if (filePath_.empty()) { // kept for this run only
        changes_.clear();
        pending_ = false;
        return true;
    }
    if (unreadable_) {
        debugLog("KeyValueStore: record \"" + name_ +
                 "\" could not be read when opened; the change is not written, so as not to replace it");
        return false;
    }
    try {
        // The changes are dropped only after a successful write; otherwise the next flush merges
        // them again along with newer ones.
        if (write()) {
            changes_.clear();
            pending_ = false;
        }
    } catch (const std::exception& e) {
        debugLog("KeyValueStore: record \"" + name_ +
                 "\" was not written, the change is kept pending: " + e.what());
    }
    return !pending_;
}

bool KeyValueRecord::write() {
    Files::makeOwnerOnlyFolder(settings_->folder);
    // Held from the reread to the rename. Without it two processes could read the same state, and
    // the later write would lose the earlier one's change. The folder is locked because each write
    // puts a new file under the record's name.
    const Files::FolderLock lock(settings_->folder);
    // What is on disk now, with another game's latest writes, and this game's changes on top.
    nlohmann::json merged = nlohmann::json::object();
    if (readRecordFile(filePath_, name_, merged) == RecordRead::Unreadable) {
        debugLog("KeyValueStore: record \"" + name_ + "\" was not written, the change is kept pending");
        return false;
    }
    // With a=1 and b=2 on disk and only a=5 pending, the result is a=5 and b=2.
    for (const auto& [field, value] : changes_)
        if (value)
            merged[field] = *value;
        else
            merged.erase(field);
    Files::writeAtomically(filePath_, KeyValueRecordFormat::dump(merged), settings_->beforeCommit, 0600);
    // Reached only when the file was replaced; from here on the getters also see the fields other
    // processes wrote.
    fields_ = std::move(merged);
    return true;
}

} // namespace runtime
