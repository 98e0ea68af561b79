/*
 * Configures a web page screen through one shared helper call, which gets the screen class by name
 * and the address.
 */
#include "specialized/mod_0_0_0/Facebook/Initializer.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"

namespace mod_0_0_0::Facebook {

Initializer::Initializer() {
    zobolegs::setUpWebPageScreen(*this, ModuleCode::CLASS_NAME, zobolegs::DefaultInitializerModules::MAIN(),
                                 ADDRESS, 5, 5, 5, 12, true);
}

} // namespace mod_0_0_0::Facebook
