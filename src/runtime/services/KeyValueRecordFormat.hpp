#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// The text of one key-value record on disk: a flat JSON object whose fields are strings, numbers or
// booleans. Only the store writes these files, so anything else is taken as damage.
struct KeyValueRecordFormat {
    // The fields, or nothing (with the reason in `whyNot`) when the text is not a record.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string* whyNot = nullptr);
    static std::string dump(const nlohmann::json& fields);
    static bool isFieldValue(const nlohmann::json& value);
};

} // namespace runtime
