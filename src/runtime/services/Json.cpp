/*
 * Parses and writes JSON through nlohmann-json, checking the nesting while the text is read and
 * giving both kinds of parse failure the source's name.
 */
#include "runtime/services/Json.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/Files.hpp"

namespace runtime {
namespace {

// A type of its own, so that the depth refusal is told apart from the library's exceptions.
struct TooDeep {};

} // namespace

nlohmann::json Json::parse(std::string_view text, std::string_view sourceName) {
    const auto depthGuard = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // The library calls this during parsing, so too deep a text stops before the whole value
        // is built.
        if (depth > MAX_DEPTH) throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), depthGuard);
    } catch (const TooDeep&) {
        throw Error("Json.parse: " + std::string(sourceName) + " nests deeper than " +
                    std::to_string(MAX_DEPTH) + " levels");
    } catch (const nlohmann::json::exception& e) {
        throw Error("Json.parse: " + std::string(sourceName) + " is not valid JSON: " + e.what());
    }
}

nlohmann::json Json::parseFile(const std::string& path) {
    return parse(Files::readText(path), "\"" + path + "\"");
}

std::string Json::dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace runtime
