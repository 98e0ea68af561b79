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
    void changed();

    std::shared_ptr<const Settings> settings_;
    std::string name_;
    std::string filePath_;
    nlohmann::json fields_ = nlohmann::json::object();
    bool pending_ = false;
};

// Small named records kept between runs, one JSON file per record in one folder (by default the
// product's folder under the user's XDG data folder). A record damaged on disk opens empty; the damaged
// file is kept beside it with the suffix ".corrupt" (or ".corrupt-2", ...).
class KeyValueStore {
public:
    // Runs after a record's temporary file is written and before it replaces the record (tests interrupt
    // writes here).
    using BeforeCommit = std::function<void(const std::string& tempPath)>;

    explicit KeyValueStore(std::string folder, BeforeCommit beforeCommit = {});
    // `productFolder` (e.g. the product's name) is one folder name under the XDG data folder.
    static KeyValueStore forProduct(std::string_view productFolder);

    const std::string& folder() const;

    // The record with that name; every open of one name gives the same record while any handle lives.
    // A bad name raises runtime::Error.
    std::shared_ptr<KeyValueRecord> open(std::string_view name);

    // A record name is an identifier, never a path: letters, digits, '_', '-', '.' and spaces, not starting
    // with '.' or a space, no "..", at most 100 characters.
    static bool isValidRecordName(std::string_view name);

private:
    std::shared_ptr<const KeyValueRecord::Settings> settings_;
    std::map<std::string, std::weak_ptr<KeyValueRecord>, std::less<>> open_;
};

} // namespace runtime
