#pragma once

#include "runtime/core/Event.hpp"
#include "runtime/core/EventDispatcher.hpp"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

// The values put into a help text's "@var" places: the texts, then the sound files.
struct HelpValues {
    std::vector<std::string> texts;
    std::vector<std::string> soundFiles;
};

// The help of one exercise: its text, the narration's sound files and the text's size (not a number
// when the source gives none; the provider normally fills in the default size).
struct HelpData {
    std::string text;
    std::vector<std::string> soundsNamesList;
    double textSize = std::numeric_limits<double>::quiet_NaN();
};

// "helpDataLoaded", sent by a help data source when the data asked for is there.
class HelpDataEvent : public runtime::Event {
public:
    static inline const std::string HELP_DATA_LOADED = "helpDataLoaded";

    explicit HelpDataEvent(HelpData data, std::string type = HELP_DATA_LOADED)
        : Event(std::move(type)), helpData(std::move(data)) {}

    HelpData helpData;
};

// What the help window needs of the module's help data provider: a call that asks for the data of an
// exercise, answered by "helpDataLoaded" (at once or once the help file has loaded). Exercise 0 and no
// values mean those the provider was made with.
class HelpDataSource : public runtime::EventDispatcher {
public:
    virtual void loadHelpData(int exerciseNumber = 0, const std::optional<HelpValues>& helpValues = {}) = 0;
};

} // namespace zobolegs
