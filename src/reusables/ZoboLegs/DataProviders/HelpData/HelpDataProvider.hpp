#pragma once

#include "reusables/ZoboLegs/DataProviders/HelpData/HelpData.hpp"
#include "reusables/ZoboLegs/Modules/ModuleID.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/services/Xml.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

// The help of a module: reads the game's help file "help_D_G.xml" from the help folder once, and for
// each request sends "helpDataLoaded" with the entry of the module's level and the exercise asked for.
// The first request's answer comes on a later turn (the file is read then); later ones come at once.
//
// A file that is missing, not XML, or without the level or exercise asked for gives a debug line
// ("XML help file not found : help_2_2.xml" and the reason) and "helpDataError" instead.
class HelpDataProvider : public runtime::EventDispatcher, public runtime::Owner {
public:
    // A help file is a few pages of text; anything larger is not one.
    static constexpr std::size_t MAX_HELP_FILE_BYTES = 1u << 20;

    explicit HelpDataProvider(ModuleID moduleID, int exerciseIndex = 0,
                              std::optional<HelpVars> helpVars = {});
    ~HelpDataProvider() override;

    // A non-zero exercise replaces the kept exercise and values (no values clears them).
    virtual void loadHelpData(int exerciseIndex = 0, std::optional<HelpVars> helpVars = {});

    const ModuleID& moduleID() const { return moduleID_; }
    int exerciseIndex() const { return exerciseIndex_; }
    // "help_" + domain + "_" + game + ".xml".
    std::string fileName() const;

private:
    void readFile();
    void answer();
    void fail(const std::string& reason);

    ModuleID moduleID_;
    int exerciseIndex_;
    std::optional<HelpVars> helpVars_;
    std::optional<runtime::XmlDocument> document_;
};

} // namespace zobolegs
