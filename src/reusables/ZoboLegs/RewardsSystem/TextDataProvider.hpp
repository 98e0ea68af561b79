#pragma once

#include "reusables/ZoboLegs/RewardsSystem/TextData.hpp"

#include <string>
#include <string_view>

namespace runtime {
class DesktopWrapper;
}

namespace zobolegs {

// One text file bound to a TextData store: every change rewrites the whole file (atomically) before the
// call returns. A file that is there but cannot be read is never written over: the store then lives in
// memory for the run. The file service must outlive the provider.
class TextDataProvider {
public:
    // The file is the folder followed directly by the file name (which starts with a separator). Makes
    // the missing folders, removes what killed writes left, creates the file empty when absent and
    // reads it. A file that is no small regular file is set aside and the store starts empty.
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

    // Sets the file aside, telling why in the debug output, before a caller replaces content it could
    // not use. When the file cannot be moved, nothing is written over it from then on.
    void setFileAside(std::string_view why);
    bool loadedTextIsEmpty() const { return loadedText_.empty(); }
    // False when the file could not be read or its damage could not be set aside.
    bool writesToFile() const { return writesToFile_; }

private:
    void saveData();
    void loadData();

    runtime::DesktopWrapper& files_;
    std::string completeFilePath_;
    std::string loadedText_;
    bool writesToFile_ = true;
    TextData textData_;
};

} // namespace zobolegs
