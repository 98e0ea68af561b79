/*
 * Turns the progress text into named lists and strings, and back. The constructor cuts the text
 * into records at the separator, each record at ":", and list values at ","; toFileString joins
 * them in the reverse way. Both maps are sorted by name, so the written order follows names, not
 * the order of adding.
 */
#include "reusables/ZoboLegs/RewardsSystem/TextData.hpp"

namespace zobolegs {
namespace {

constexpr char RECORD_SEPARATOR = '\r';

// Always returns at least one part: "a," gives "a" and "", and an empty text gives one empty part.
// The parts are views into `text`, whose characters must outlive them.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// The separator goes before a record unless `out` is still empty, so a second call continues the
// first one's text without a missing or doubled separator.
template <class Map>
void joinRecords(std::string& out, std::string_view kind, const Map& records, const auto& valueOf) {
    for (const auto& [name, value] : records) {
        if (!out.empty()) out += RECORD_SEPARATOR;
        out.append(kind).append(":").append(name).append(":").append(valueOf(value));
    }
}

} // namespace

TextData::TextData(std::string_view textDataString) {
    if (textDataString.empty()) return;
    for (const std::string_view line : splitAt(textDataString, RECORD_SEPARATOR)) {
        const auto parts = splitAt(line, ':');
        if (parts.size() < 2) continue;
        const std::string name(parts[1]);
        const std::string_view value = parts.size() > 2 ? parts[2] : std::string_view{};
        if (parts[0] == "list") {
            List items;
            // "list:x:" gives a list of one empty item, as splitAt never returns zero parts.
            for (const std::string_view item : splitAt(value, ','))
                items.emplace_back(item);
            lists_[name] = std::move(items);
        } else if (parts[0] == "string") {
            strings_[name] = std::string(value);
        }
    }
}

// The pointer leads into the store and dies with resetListsData.
const TextData::List* TextData::getListData(std::string_view listName) const {
    const auto it = lists_.find(listName);
    return it == lists_.end() ? nullptr : &it->second;
}

// A stored empty value is returned as an empty string, distinct from the null for no record.
std::optional<std::string> TextData::getStringData(std::string_view stringName) const {
    const auto it = strings_.find(stringName);
    if (it == strings_.end()) return std::nullopt;
    return it->second;
}

void TextData::addListItem(const std::string& listName, const std::string& listItem) {
    lists_[listName].push_back(listItem);
}

void TextData::addString(const std::string& stringName, const std::string& value) {
    strings_[stringName] = value;
}

// List a with items x and y, and string b with value 1, give "list:a:x,y", a carriage return, then
// "string:b:1".
std::string TextData::toFileString() const {
    std::string out;
    joinRecords(out, "list", lists_, [](const List& items) {
        std::string joined;
        for (std::size_t i = 0; i < items.size(); ++i)
            joined.append(i ? "," : "").append(items[i]);
        return joined;
    });
    joinRecords(out, "string", strings_, [](const std::string& value) { return value; });
    return out;
}

} // namespace zobolegs
