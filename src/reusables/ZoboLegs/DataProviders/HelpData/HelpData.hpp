#pragma once

#include "runtime/core/Event.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zobolegs {

// The help of one exercise: its text, the sound files that speak it and the text's font size.
class HelpData {
public:
    HelpData(std::string helpText = {}, std::vector<std::string> soundNamesList = {}, double size = 16)
        : text(std::move(helpText)), soundsNamesList(std::move(soundNamesList)), textSize(size) {}

    std::string text;
    std::vector<std::string> soundsNamesList;
    double textSize;
};

// What fills a help text's "@var" places: two lists, the texts and the sound files spoken in their places.
using HelpVars = std::array<std::vector<std::string>, 2>;

// "helpDataLoaded": the help asked for is there. "helpDataError" (this system's own addition): the
// help file could not give it, `error` says why; the help window then closes so the module goes on.
class HelpDataEvent : public runtime::Event {
public:
    static inline const std::string HELP_DATA_LOADED = "helpDataLoaded";
    static inline const std::string HELP_DATA_ERROR = "helpDataError";

    explicit HelpDataEvent(std::string type) : Event(std::move(type)) {}

    HelpData helpData;
    std::string error;
};

} // namespace zobolegs
