// A module for the program's start-up test, linked into a copy of the program: it registers itself
// before main() runs, so `--module playthrough::Initializer` makes it the first module.
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace playthrough {

struct Initializer : zobolegs::ModuleInitializer {
    Initializer() {
        MODULE_ID.set(1, 1, 1);
        MODULE_TYPE = zobolegs::ModuleTypes::GAME;
        MODULE_CLASS = zobolegs::ClassRef("playthrough::ModuleCode");
        ZOBO_MC.show = false;
        addMenuButton("HomeButton");
        addTaskSound("common/acasa.mp3");
    }
};

class ModuleCode : public zobolegs::Module {
public:
    using Module::Module;
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}
};

const bool registered = [] {
    zobolegs::registerModule<Initializer, ModuleCode>("playthrough::Initializer", "playthrough::ModuleCode");
    return true;
}();

} // namespace playthrough
