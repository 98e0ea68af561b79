/*
 * Leaves all setup to the shared practice helper, called with 2.
 */
#include "specialized/mod_1_1_2/Initializer.hpp"

#include "specialized/freePractice/PracticeSettings.hpp"

namespace mod_1_1_2 {

Initializer::Initializer() {
    freepractice::practiceSettings(*this, 2, ModuleCode::CLASS_NAME, "d1_12_src.mp3");
}

} // namespace mod_1_1_2
