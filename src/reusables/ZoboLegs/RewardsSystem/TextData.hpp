#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// A store of named text records as the playing-history file holds them: lists (a name and items) and
// strings (a name and one value). In the file each record is "list:NAME:ITEM,ITEM,..." or
// "string:NAME:VALUE", records are separated by one carriage return (no line feed, none after the last),
// lists come first, and an empty store is the empty text. Nothing is escaped, so names and values must
// hold no CR and no ":", and list items no ",".
class TextData {
public:
    using List = std::vector<std::string>;

    // Reads the file's text. Lines that are no record (empty, another first word, one starting with a
    // line feed) are skipped, parts after the third are dropped, a record without a value part has the
    // empty value, and a later record of a kind and name replaces the earlier one.
    explicit TextData(std::string_view textDataString = "");

    void resetListsData() { lists_.clear(); }
    void resetStringsData() { strings_.clear(); }

    // Null when there is no such record.
    const List* getListData(std::string_view listName) const;
    std::optional<std::string> getStringData(std::string_view stringName) const;

    // Appends to the list, making it with this one item when absent.
    void addListItem(const std::string& listName, const std::string& listItem);
    void addString(const std::string& stringName, const std::string& value);

    std::string toFileString() const;

    const std::map<std::string, List, std::less<>>& lists() const { return lists_; }
    const std::map<std::string, std::string, std::less<>>& strings() const { return strings_; }

private:
    std::map<std::string, List, std::less<>> lists_;
    std::map<std::string, std::string, std::less<>> strings_;
};

} // namespace zobolegs
