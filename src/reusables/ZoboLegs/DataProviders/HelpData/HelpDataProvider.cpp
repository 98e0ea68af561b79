/*
 * Answers help requests from one parsed document that is kept after the first successful read. A
 * request either goes straight to the answer or waits for a later turn to read the file. Both ways
 * end in one event, loaded or error, formed from the module's level and the exercise and values
 * kept at that moment.
 */
#include "reusables/ZoboLegs/DataProviders/HelpData/HelpDataProvider.hpp"

#include "reusables/ZoboLegs/DataProviders/HelpData/HelpText.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <algorithm>

namespace zobolegs {

HelpDataProvider::HelpDataProvider(ModuleID moduleID, int exerciseIndex, std::optional<HelpVars> helpVars)
    : moduleID_(moduleID), exerciseIndex_(exerciseIndex), helpVars_(std::move(helpVars)) {}

// A read still waiting ends with the provider's scope.
HelpDataProvider::~HelpDataProvider() = default;

std::string HelpDataProvider::fileName() const {
    return "help_" + std::to_string(moduleID_.indexDomeniu()) + "_" + std::to_string(moduleID_.indexJoc()) +
           ".xml";
}

void HelpDataProvider::loadHelpData(int exerciseIndex, std::optional<HelpVars> helpVars) {
    // Exercise 0 keeps the exercise and its values as they are, so values passed along with 0 are
    // ignored.
    if (exerciseIndex != 0) {
        exerciseIndex_ = exerciseIndex;
        helpVars_ = std::move(helpVars);
    }
    // Only a parse that succeeded sets the document, so after a failed read the next request tries
    // the file again.
    if (document_) {
        answer();
        return;
    }
    // Each request made before the file has arrived reads it and is answered by its own read.
    callLater(0, [this] { readFile(); });
}

void HelpDataProvider::readFile() {
    try {
        // The data folder resolves the game's name, also when the desktop wrapper made it absolute.
        const std::string path = runtime::Runtime::current().dataFolder().fileOf(
            Utils::localFilePath(Defaults::HELP_TEXT_FILES_PATH + fileName()));
        document_ = runtime::Xml::parseFile(path, MAX_HELP_FILE_BYTES);
    } catch (const runtime::Error& error) {
        fail(error.what());
        return;
    }
    answer();
}

void HelpDataProvider::answer() {
    HelpDataEvent event(HelpDataEvent::HELP_DATA_LOADED);
    try {
        event.helpData = HelpText::build(*document_, moduleID_.indexNivel(), exerciseIndex_, helpVars_,
                                         Defaults::HELP_TEXT_FONT_SIZE);
    } catch (const runtime::Error& error) {
        fail(error.what());
        return;
    }
    // Sent outside the try block, so an error raised by a listener is not reported as a failed
    // help file.
    dispatchEvent(event);
}

void HelpDataProvider::fail(const std::string& reason) {
    const std::string line = "XML help file not found : " + fileName() + " (" + reason + ")";
    runtime::debugLog(line);
    HelpDataEvent event(HelpDataEvent::HELP_DATA_ERROR);
    event.error = line;
    dispatchEvent(event);
}

} // namespace zobolegs
