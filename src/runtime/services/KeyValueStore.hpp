#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class KeyValueStore;

// One small named record of the store: fields holding strings, numbers or booleans. Every change is
// written to disk at once, atomically; a write that fails stays pending (with a debug line) and is tried
// again by the next change, by flush() and when the record is released.
// Another running game may share the record: a write locks the store's folder, reads the record again,
// applies only the fields this one changed and replaces the file, so neither loses the other's fields.
// A record file that exists but cannot be read (no permission, I/O error) is never overwritten: this
// record then refuses every write, with a debug line.
class KeyValueRecord {
public:
    ~KeyValueRecord();
    KeyValueRecord(const KeyValueRecord&) = delete;
    KeyValueRecord& operator=(const KeyValueRecord&) = delete;

    const std::string& name() const { return name_; }
    const std::string& filePath() const { return filePath_; }

    bool has(std::string_view field) const;
    std::vector<std::string> fields() const;
    // Empty when the field is absent or holds another kind of value.
    std::optional<std::string> getString(std::string_view field) const;
    std::optional<double> getNumber(std::string_view field) const;
    std::optional<bool> getBoolean(std::string_view field) const;

    void setString(std::string_view field, std::string value);
    // Only finite numbers: anything else raises runtime::Error.
    void setNumber(std::string_view field, double value);
    void setBoolean(std::string_view field, bool value);
    void remove(std::string_view field);
    void clear();

    // Writes pending changes; true when the disk holds every change.
    bool flush();
    bool pending() const { return pending_; }

private:
    friend class KeyValueStore;
    struct Settings;
    KeyValueRecord(std::shared_ptr<const Settings> settings, std::string name);
    void load();
    void changed(std::string_view field, std::optional<nlohmann::json> value);
    bool write();

    std::shared_ptr<const Settings> settings_;
    std::string name_;
    std::string filePath_;
    nlohmann::json fields_ = nlohmann::json::object();
    // The fields changed since the last write: a value, or nothing for a removal.
    std::map<std::string, std::optional<nlohmann::json>, std::less<>> changes_;
    bool pending_ = false;
    bool unreadable_ = false;
};

// Small named records kept between runs, one JSON file per record in one folder readable by its owner
// only (by default the product's folder under the user's XDG data folder). A record damaged on disk (bad
// text, not a regular file, over 1 MiB) opens empty; the damaged file is kept beside it with the suffix
// ".corrupt" (or ".corrupt-2", ...). A store without a folder keeps its records for the run only.
class KeyValueStore {
public:
    // Runs after a record's temporary file is written and before it replaces the record (tests interrupt
    // writes here).
    using BeforeCommit = std::function<void(const std::string& tempPath)>;

    explicit KeyValueStore(std::string folder, BeforeCommit beforeCommit = {});
    // Records kept in memory for the life of the program.
    static KeyValueStore forThisRunOnly();
    // `productFolder` (e.g. the product's name) is one folder name under the XDG data folder. Without a
    // home folder the store keeps its records for this run only, and a debug line says so.
    static KeyValueStore forProduct(std::string_view productFolder);

    // Empty for a store kept in memory.
    const std::string& folder() const;

    // The record with that name; every open of one name gives the same record while any handle lives.
    // A bad name raises runtime::Error.
    std::shared_ptr<KeyValueRecord> open(std::string_view name);

    // A record name is an identifier, never a path: letters, digits, '_', '-', '.' and spaces, not starting
    // with '.' or a space, no "..", at most 100 characters.
    static bool isValidRecordName(std::string_view name);

    // The largest record file read; a larger one is taken as damaged.
    static constexpr std::size_t MAX_RECORD_BYTES = 1 << 20;

private:
    struct InMemory {};
    explicit KeyValueStore(InMemory);
    std::shared_ptr<const KeyValueRecord::Settings> settings_;
    std::map<std::string, std::weak_ptr<KeyValueRecord>, std::less<>> open_;
};

} // namespace runtime
