#include "reusables/ZoboLegs/RewardsSystem/TextDataProvider.hpp"

#include "reusables/ZoboLegs/RewardsSystem/ProgressFiles.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <algorithm>

namespace zobolegs {

TextDataProvider::TextDataProvider(runtime::DesktopWrapper& files, const std::string& folder,
                                   const std::string& fileName)
    : files_(files), completeFilePath_(folder + fileName) {
    Utils::trace_debug("Exista ieraria de fisiere????    " + completeFilePath_);
    ProgressFiles::createFoldersHierarchy(files_, folder);
    if (!files_.fileExists(completeFilePath_))
        ProgressFiles::save(files_, completeFilePath_, "", "TextDataProvider");
    loadData();
}

void TextDataProvider::addListItem(const std::string& listName, const std::string& listItem) {
    textData_.addListItem(listName, listItem);
    saveData();
}

void TextDataProvider::addString(const std::string& stringName, const std::string& value) {
    textData_.addString(stringName, value);
    saveData();
}

bool TextDataProvider::listContainsValue(std::string_view listName, std::string_view value) const {
    const TextData::List* list = textData_.getListData(listName);
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

void TextDataProvider::keepLoadedTextAside(std::string_view why) {
    ProgressFiles::keepAside(files_, completeFilePath_, loadedText_, "TextDataProvider", why);
}

void TextDataProvider::saveData() {
    ProgressFiles::save(files_, completeFilePath_, textData_.toFileString(), "TextDataProvider");
}

void TextDataProvider::loadData() {
    loadedText_ = files_.loadTextFile(completeFilePath_);
    textData_ = TextData(loadedText_);
}

} // namespace zobolegs
