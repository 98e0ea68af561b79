/*
 * Checks and writes the text of a flat record: parsing reports failure through its result and an
 * optional reason instead of throwing on bad JSON.
 */
#include "runtime/services/KeyValueRecordFormat.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/Json.hpp"

#include <cmath>

namespace runtime {

bool KeyValueRecordFormat::isFieldValue(const nlohmann::json& value) {
    // The library writes NaN and infinity as null, which parse would refuse on the next read.
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    return value.is_string() || value.is_boolean() || value.is_number();
}

std::optional<nlohmann::json> KeyValueRecordFormat::parse(std::string_view text, std::string* whyNot) {
    const auto refuse = [&](std::string reason) -> std::optional<nlohmann::json> {
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    nlohmann::json fields;
    try {
        fields = Json::parse(text, "the record");
    } catch (const Error& e) {
        return refuse(e.what());
    }
    if (!fields.is_object()) return refuse("the record is not a JSON object");
    for (const auto& [key, value] : fields.items())
        if (!isFieldValue(value))
            return refuse("the field \"" + key + "\" is not a string, number or boolean");
    return fields;
}

std::string KeyValueRecordFormat::dump(const nlohmann::json& fields) {
    // An indent of 1 puts each field on its own line.
    return Json::dump(fields, 1) + "\n";
}

} // namespace runtime
