/*
 * Couples an in-memory TextData with one file: loading fills the store, and each added item or
 * string changes the store first and then rewrites the file from it. writesToFile_ decides whether
 * the file may be touched; while it is false, the store goes on working in memory.
 */
#include "reusables/ZoboLegs/RewardsSystem/TextDataProvider.hpp"

#include "reusables/ZoboLegs/RewardsSystem/ProgressFiles.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <algorithm>

namespace zobolegs {
namespace {

constexpr std::string_view OWNER = "TextDataProvider";

} // namespace

TextDataProvider::TextDataProvider(runtime::DesktopWrapper& files, const std::string& folder,
                                   const std::string& fileName)
    : files_(files), completeFilePath_(folder + fileName) {
    Utils::trace_debug("Exista ieraria de fisiere????    " + completeFilePath_);
    // Comes before loadData, which may have to create the file in this folder.
    ProgressFiles::createFoldersHierarchy(files_, folder);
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

void TextDataProvider::setFileAside(std::string_view why) {
    // Success leaves the path free for the next save; failure stops saveData until a reload
    // decides anew.
    if (!ProgressFiles::setAside(files_, completeFilePath_, OWNER, why)) writesToFile_ = false;
}

void TextDataProvider::saveData() {
    if (writesToFile_) ProgressFiles::save(files_, completeFilePath_, textData_.toFileString(), OWNER);
}

void TextDataProvider::loadData() {
    using State = ProgressFiles::Found::State;
    const ProgressFiles::Found found = ProgressFiles::read(files_, completeFilePath_, OWNER);
    // Read and Missing allow writing, Damaged only once it was moved aside, Unreadable not at all.
    writesToFile_ = found.state != State::Unreadable && (found.state != State::Damaged || found.keptAside);
    // Saved directly instead of through saveData, since on a reload textData_ still holds the
    // earlier records.
    if (found.state == State::Missing || (found.state == State::Damaged && found.keptAside))
        ProgressFiles::save(files_, completeFilePath_, "", OWNER);
    // Kept as loaded and not updated by saves, so loadedTextIsEmpty can tell an empty file from
    // one whose content yielded no records.
    loadedText_ = found.text;
    textData_ = TextData(loadedText_);
}

} // namespace zobolegs
