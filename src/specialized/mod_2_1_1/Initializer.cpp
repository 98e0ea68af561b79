/*
 * Builds the settings of the numeral-swapping game. One list of clip names feeds the verification
 * sequence, the draggable objects and their drop targets, so its order decides which answer index
 * belongs to which clip.
 */
#include "specialized/mod_2_1_1/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace mod_2_1_1 {

using zobolegs::MenuButtons;

// The order must match brokendial::correctNumerals(): index 2 is drag_4 here and 4 there.
const std::vector<std::string>& Initializer::numeralClipNames() {
    static const std::vector<std::string> names{"drag_1", "drag_2", "drag_4",  "drag_5",
                                                "drag_7", "drag_8", "drag_10", "drag_11"};
    return names;
}

Initializer::Initializer() {
    MODULE_ID.set(2, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "mod_2_1_1\\mod_2_1_1.anim";
    addMenuButton(MenuButtons::HOME);
    addMenuButton(MenuButtons::REPLAY_TASK);
    addMenuButton(MenuButtons::HELP);
    addMenuButton(MenuButtons::VERIFY);
    addTaskSound("d2_11_src.mp3");
    SHOW_ANSWER_ENABLED = true;
    VERIFICATION_SEQUENCE.setTargetClips(numeralClipNames());
    // The module ends the game itself, after its ring or sigh has played out.
    VERIFICATION_SEQUENCE.preventDefaultSequenceEnd = true;
    // Clips stay visible after a drop because they only exchange numerals and go on being used.
    DRAG_AND_DROP_PROPERTIES.hideOriginalMCOnDrop = false;
    DRAG_AND_DROP_PROPERTIES.hideDraggedMCOnDrop = false;
    DRAG_AND_DROP_PROPERTIES.returnOnDropOutside = true;
    DRAG_AND_DROP_PROPERTIES.useHandCursor = true;
    // Each clip's target list includes its own name; ModuleCode::dragStarted takes the dragged
    // clip out.
    for (const auto& name : numeralClipNames())
        addDraggableObject(name, numeralClipNames());
    ZOBO_MC.location = runtime::Point{600, 350};
    ZOBO_MC.scale = 1.2;
    TIME_LIMIT.setDuration(60);
}

} // namespace mod_2_1_1
