/*
 * Sets up the two web-page screens through one shared helper, with the same module class,
 * about-screen initializer and numbers. Only the address differs: each constructor passes the
 * ADDRESS of its own class.
 */
#include "specialized/mod_0_0_0/About/WebPageModules/Initializers.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"

namespace mod_0_0_0::About::WebPageModules {

KorvaloInitializer::KorvaloInitializer() {
    zobolegs::setUpWebPageScreen(*this, ModuleCode::CLASS_NAME, zobolegs::DefaultInitializerModules::ABOUT(),
                                 ADDRESS, 5, 5, 5, 12, true);
}

KidoraInitializer::KidoraInitializer() {
    zobolegs::setUpWebPageScreen(*this, ModuleCode::CLASS_NAME, zobolegs::DefaultInitializerModules::ABOUT(),
                                 ADDRESS, 5, 5, 5, 12, true);
}

} // namespace mod_0_0_0::About::WebPageModules
