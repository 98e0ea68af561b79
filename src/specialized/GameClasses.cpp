#include "specialized/GameClasses.hpp"

#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "specialized/mod_0_0_0/Initializer.hpp"
#include "specialized/title/Initializer.hpp"

namespace specialized {

void registerGameClasses() {
    zobolegs::registerModule<title::Initializer, title::ModuleCode>(title::Initializer::CLASS_NAME,
                                                                    title::ModuleCode::CLASS_NAME);
    zobolegs::registerModule<mod_0_0_0::Initializer, mod_0_0_0::ModuleCode>(
        mod_0_0_0::Initializer::CLASS_NAME, mod_0_0_0::ModuleCode::CLASS_NAME);
}

} // namespace specialized
