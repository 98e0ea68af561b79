#pragma once

#include "runtime/display/Graphic.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <set>
#include <string>

namespace runtime::anim_detail {

// The reader's error: "AnimReader : <file> : <what>".
[[noreturn]] void failFile(const std::string& file, const std::string& what);

// A number as messages show it (integers without a fraction).
std::string show(double value);

// Typed, range-checked access to the fields of one JSON object. It remembers the fields read, so
// that finish() can refuse the ones the format does not have. Messages start with `where`.
class Fields {
public:
    Fields(const nlohmann::json& value, std::string where, const std::string& file);

    bool has(const char* key) const { return object_.contains(key); }

    int integer(const char* key, int lo, int hi);
    int integer(const char* key, int fallback, int lo, int hi);
    double number(const char* key, double lo, double hi);
    double number(const char* key, double fallback, double lo, double hi);
    bool boolean(const char* key, bool fallback);
    // A name: non-empty, at most AnimReader::maxNameBytes, no control characters.
    std::string name(const char* key);
    std::string name(const char* key, const std::string& fallback);
    // Any string up to `maxBytes`.
    std::string text(const char* key, const std::string& fallback, std::size_t maxBytes);
    // "#rrggbb".
    Color color(const char* key);
    Color color(const char* key, Color fallback);
    // The array under `key` (empty when absent), at most `maxCount` long.
    const nlohmann::json& array(const char* key, std::size_t maxCount);
    // The object under `key`, required.
    const nlohmann::json& object(const char* key);

    // Refuses fields that were never asked for.
    void finish() const;

    [[noreturn]] void fail(const std::string& what) const;
    const std::string& where() const { return where_; }
    const std::string& file() const { return file_; }

private:
    const nlohmann::json* take(const char* key);
    const nlohmann::json& require(const char* key);
    int toInteger(const char* key, const nlohmann::json& v, int lo, int hi) const;
    double toNumber(const char* key, const nlohmann::json& v, double lo, double hi) const;
    std::string toName(const char* key, const nlohmann::json& v) const;
    Color toColor(const char* key, const nlohmann::json& v) const;

    const nlohmann::json& object_;
    std::string where_;
    const std::string& file_;
    std::set<std::string> read_;
};

// Checks a name that is not a field value (a label or symbol key).
void checkName(const std::string& name, const std::string& what, const std::string& file);
// An integer that is not a field value (a label's frame); `what` starts the message.
int integerValue(const nlohmann::json& v, const std::string& what, int lo, int hi, const std::string& file);

} // namespace runtime::anim_detail
