#pragma once

#include "reusables/ZoboLegs/RewardsSystem/TextData.hpp"

#include <string>
#include <string_view>

namespace runtime {
class DesktopWrapper;
}

namespace zobolegs {

// One text file bound to a TextData store: every change rewrites the whole file (atomically) before the
// call returns. The file service must outlive the provider.
class TextDataProvider {
public:
    // The file is the folder followed directly by the file name (which starts with a separator). Makes
    // the missing folders, creates the file empty when absent and reads it.
    TextDataProvider(runtime::DesktopWrapper& files, const std::string& folder, const std::string& fileName);

    const std::string& filePath() const { return completeFilePath_; }

    // In memory only; the next change writes them.
    void resetLists() { textData_.resetListsData(); }
    void resetStrings() { textData_.resetStringsData(); }

    void addListItem(const std::string& listName, const std::string& listItem);
    void addString(const std::string& stringName, const std::string& value);

    const TextData::List* getList(std::string_view listName) const { return textData_.getListData(listName); }
    std::optional<std::string> getString(std::string_view stringName) const {
        return textData_.getStringData(stringName);
    }
    // False as well when there is no such list.
    bool listContainsValue(std::string_view listName, std::string_view value) const;

    void reloadDataFromFile() { loadData(); }

    // Keeps the text last read from the file beside it (before a caller replaces content it could not
    // use), telling why in the debug output.
    void keepLoadedTextAside(std::string_view why);
    bool loadedTextIsEmpty() const { return loadedText_.empty(); }

private:
    void saveData();
    void loadData();

    runtime::DesktopWrapper& files_;
    std::string completeFilePath_;
    std::string loadedText_;
    TextData textData_;
};

} // namespace zobolegs
