/*
 * Sets up a screen that plays one song and then leaves it for the main menu. The settings register
 * the song as the task sound and add the back button. The module code sends the song's end, its
 * interruption and the back request to one handler, so every way out shown here does the same
 * thing.
 */
#include "specialized/mod_0_0_0/ZoboSong/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace mod_0_0_0::ZoboSong {

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::SECTION;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    GAME_GRAPHICS_FILENAME = "common/ZoboSongWindow.anim";
    addMenuButton(zobolegs::MenuButtons::BACK);
    addTaskSound(ModuleCode::SONG);
    TASK_INTERRUPTION_ALLOWED = false;
    // The background music is kept off so that it does not sound over the song.
    BACKGROUND_MUSIC_IS_ON = false;
    ZOBO_MC.show = false;
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    using E = zobolegs::ModuleEvent;
    addEventListener(E::LOAD_PREV_MODULE, this, &ModuleCode::openPrevious);
    addEventListener(E::MODULE_UI_LOADED, this, &ModuleCode::UILoaded);
    addEventListener(E::MODULE_TASK_INTERRUPTED, this, &ModuleCode::openPrevious);
    addEventListener(E::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE, this, &ModuleCode::openPrevious);
}

void ModuleCode::UILoaded() {
    // The back slot works while the song plays.
    resumeActivity();
}

void ModuleCode::openPrevious() {
    loadModule(zobolegs::DefaultInitializerModules::MAIN());
}

} // namespace mod_0_0_0::ZoboSong
