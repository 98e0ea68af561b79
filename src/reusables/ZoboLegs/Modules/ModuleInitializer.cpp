/*
 * Gives a screen's settings their defaults, collects its buttons and drag records, and decides
 * which companions are built. The values set here are starting points that a derived settings
 * class can override before the module reads them. Checks fall in two places: repeated names throw
 * at the add call, while missing companion settings throw only in getFloatingToolsList(), when the
 * settings class has finished.
 */
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "runtime/core/Error.hpp"

#include <algorithm>

namespace zobolegs {

ModuleInitializer::ModuleInitializer()
    : SHOW_GAME_COMPLETE_ZOBO_REWARD_ANIMATION(Defaults::SHOW_GAME_COMPLETE_ZOBO_REWARD_ANIMATION),
      SHOW_GAME_COMPLETE_ANIMATION(Defaults::SHOW_GAME_COMPLETE_ANIMATION),
      START_CUSTOM_MODULE_SEQUENCE(Defaults::START_CUSTOM_MODULE_SEQUENCE),
      PLAY_TASK_WHEN_MODULE_STARTS(Defaults::PLAY_TASK_WHEN_MODULE_STARTS),
      SHOWN_ANSWER_DISPLAY_TIME(Defaults::SHOWN_ANSWER_DISPLAY_TIME) {
    ZOBO_MC.setFilename(Defaults::ZOBO_STATES_FILENAME);

    // Zero lives here and zero duration below stand for not set: a module that shows either
    // companion without giving a number gets an error from getFloatingToolsList().
    LIVES.setLivesNumber(0);
    LIVES.setMistakesPerLife(1);
    LIVES.setFilename(Defaults::LIVES_GRAPHICS_FILENAME);
    LIVES.setAlignment(FloatingToolInitializer::LEFT_TOP_ALIGN);

    TIME_LIMIT.setDuration(0);
    TIME_LIMIT.setFilename(Defaults::HOURGLASS_FILENAME);
    TIME_LIMIT.setAlignment(FloatingToolInitializer::RIGHT_TOP_ALIGN);
    TIME_LIMIT.showZoboOptionsOnTimeExpired = true;

    REWARD_SYSTEM.setFilename(Defaults::REWARD_SYSTEM_FILENAME);
    REWARD_SYSTEM.setAlignment(FloatingToolInitializer::LEFT_BOTTOM_ALIGN);

    VERIFICATION_SEQUENCE.rightAnswerGlow = Defaults::GLOWS.rightAnswer;
    VERIFICATION_SEQUENCE.wrongAnswerGlow = Defaults::GLOWS.wrongAnswer;
    VERIFICATION_SEQUENCE.preventDefaultSequenceEnd = false;
}

ModuleInitializer::~ModuleInitializer() = default;

void ModuleInitializer::addMenuButton(const std::string& name, bool enabledAtStart, bool enabledAtFinish) {
    const bool listed =
        std::ranges::any_of(menuButtons_, [&](const auto& slot) { return slot->name == name; });
    // Thrown before the list changes. Adding "a", "" and "" gives three slots; a second "a"
    // throws.
    if (listed && !name.empty()) throw runtime::Error(MENU_BUTTON_ALREADY_ADDED);
    menuButtons_.push_back(std::make_shared<MenuButtonInitializer>(name, enabledAtStart, enabledAtFinish));
}

void ModuleInitializer::addGameButton(const std::string& clipName, bool enabled) {
    // Unlike with menu buttons, a repeated empty name is an error here too.
    if (std::ranges::find(gameButtons_, clipName) != gameButtons_.end())
        throw runtime::Error(GAME_BUTTON_ALREADY_ADDED);
    gameButtons_.push_back(clipName);
    // Pushed together with the name, so both lists keep the same length and order, and an index
    // means the same button in each.
    gameButtonStates_.push_back(enabled);
}

void ModuleInitializer::addDraggableObject(const std::string& clipName,
                                           const std::vector<std::string>& dropTargetNames) {
    auto record = std::make_shared<DraggableObjectInitializer>();
    record->setDraggableObjectName(clipName);
    for (const auto& target : dropTargetNames)
        record->addDropObject(target);
    // Assigning new values to the template between two calls gives the two clips different
    // settings.
    const DraggableObjectInitializer& from = DRAG_AND_DROP_PROPERTIES;
    record->buttonMode = from.buttonMode;
    record->useHandCursor = from.useHandCursor;
    record->dropTestType = from.dropTestType;
    record->hideDraggedMCOnDrop = from.hideDraggedMCOnDrop;
    record->hideOriginalMCOnDrop = from.hideOriginalMCOnDrop;
    record->leaveOnTopAfterDrop = from.leaveOnTopAfterDrop;
    record->mouseCentered = from.mouseCentered;
    record->moveToFrontOnTweenPlay = from.moveToFrontOnTweenPlay;
    record->returnOnDropOutside = from.returnOnDropOutside;
    record->setDuplicateDraggableObject(from.duplicateDraggableObject());
    record->setDraggableObjectLibraryClassName(from.draggableObjectLibraryClassName());
    record->tweenDuration = from.tweenDuration;
    record->rollOverSoundFile = from.rollOverSoundFile;
    record->dragBoundingRect = from.dragBoundingRect;
    // Created on the first call, so draggableObjectsList() returns null, not an empty list, for a
    // module without drag records.
    if (!draggableObjects_) draggableObjects_.emplace();
    draggableObjects_->push_back(std::move(record));
}

std::vector<FloatingToolKind> ModuleInitializer::getFloatingToolsList() const {
    std::vector<FloatingToolKind> list;
    if (ZOBO_MC.show) {
        // Either one is enough, and the constructor has already set a filename from Defaults.
        const bool named = ZOBO_MC.name() && !ZOBO_MC.name()->empty();
        const bool filed = ZOBO_MC.filename() && !ZOBO_MC.filename()->empty();
        if (!named && !filed) throw runtime::Error(ZOBO_MC_ERROR);
        list.push_back(FloatingToolKind::ZoboStates);
    }
    if (LIVES.show) {
        if (LIVES.livesNumber() == 0) throw runtime::Error(LIVES_ERROR);
        list.push_back(FloatingToolKind::GameLives);
    }
    if (TIME_LIMIT.show) {
        if (TIME_LIMIT.duration() == 0) throw runtime::Error(TIME_LIMIT_ERROR);
        list.push_back(FloatingToolKind::Hourglass);
    }
    // Unlike the other three, this companion is switched by Defaults and not by the module's own
    // settings.
    if (Defaults::ENABLE_REWARDS_SYSTEM) list.push_back(FloatingToolKind::RewardsSystem);
    return list;
}

} // namespace zobolegs
