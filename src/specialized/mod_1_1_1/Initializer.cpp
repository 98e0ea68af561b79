/*
 * Leaves all setup to the shared practice helper, called with 1.
 */
#include "specialized/mod_1_1_1/Initializer.hpp"

#include "specialized/freePractice/PracticeSettings.hpp"

namespace mod_1_1_1 {

Initializer::Initializer() {
    freepractice::practiceSettings(*this, 1, ModuleCode::CLASS_NAME, "d1_11_src.mp3");
}

} // namespace mod_1_1_1
