#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace runtime {

// JSON through nlohmann-json, with parse failures turned into runtime::Error naming the source.
struct Json {
    // Nesting deeper than this is refused: later walks and dumps of the value recurse.
    static constexpr int MAX_DEPTH = 256;

    static nlohmann::json parse(std::string_view text, std::string_view sourceName);
    static nlohmann::json parseFile(const std::string& path);

    // Compact with indent < 0. Invalid UTF-8 in strings is replaced rather than thrown over.
    static std::string dump(const nlohmann::json& value, int indent = -1);
};

} // namespace runtime
