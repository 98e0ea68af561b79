#pragma once

#include "reusables/ZoboLegs/DataProviders/HelpData/HelpData.hpp"
#include "runtime/services/Xml.hpp"

#include <optional>
#include <string>

namespace zobolegs {

// Reading one exercise's help out of a game's help document: the root holds one element per level, each
// level one element per exercise (both found by position, from 1), each exercise its "text", "sound"
// and optional "textSize".
struct HelpText {
    // Raises runtime::Error saying what is missing when the document has no such level or exercise.
    static HelpData build(const runtime::XmlDocument& document, int level, int exercise,
                          const std::optional<HelpVars>& vars, double defaultTextSize);

    // The text without line feeds, each "@var" replaced in order by the texts of `vars`.
    static std::string fillText(const std::string& raw, const std::optional<HelpVars>& vars);
    // The "sound" list, with the sounds of `vars` put in at the "@var" places of `raw`.
    static std::vector<std::string> fillSounds(const std::string& raw, const std::string& soundList,
                                               const std::optional<HelpVars>& vars);
};

} // namespace zobolegs
