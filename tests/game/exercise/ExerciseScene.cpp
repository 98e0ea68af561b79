/*
 * Sets up a complete exercise for tests: the constructor enters a quiz initializer, its module
 * class and the companions in registries reached through static calls, and the destructor takes
 * the quiz entries out again. A test first sets `Quiz::tweak` if it needs other settings, then
 * calls `quiz()`, which loads the module and discards what was recorded while it opened. From
 * there the test acts on the module and reads the outcome as lists of strings, events from the
 * recorder and file names from the sound log, so that order is compared along with content.
 */
#include "game/exercise/ExerciseScene.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

#include <fstream>

namespace tests {

Quiz::Quiz() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(QuizModule::CLASS_NAME);
    GAME_GRAPHICS_FILENAME = "modules/board.anim";
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::InitializerClass(Plain::NAME);
    PLAY_TASK_WHEN_MODULE_STARTS = false;
    addMenuButton(zobolegs::MenuButtons::VERIFY);
    // Runs last so that a test can override any value set above; an empty function is skipped.
    if (tweak) tweak(*this);
}

} // namespace tests

ExerciseScene::ExerciseScene() {
    zobolegs::registerCompanions();
    run_.stage().setSnapshotProvider(std::make_shared<runtime::FillSnapshotProvider>());
    zobolegs::ClassRegistry<zobolegs::ModuleInitializer>::add<tests::Quiz>(tests::Quiz::NAME);
    zobolegs::ModuleClasses::add<tests::QuizModule>(tests::QuizModule::CLASS_NAME);
    // The recorder is attached from the construction hook, so it already listens when the module
    // goes on to load and start.
    tests::TestModule::onConstructed = [this](tests::TestModule& module) {
        recorder.watch(module, "module", flowTypes());
        constructed.push_back(&module);
    };
    zobolegs::registerProgressEngines();
    zobolegs::RewardsSystem::initialize(zobolegs::Defaults::DOMAINS_GAMES_LEVELS_TREE,
                                        zobolegs::Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, wrapper);
    // These indices are static and would carry over from an earlier test; starting at 0 makes the
    // first right sound the same file whatever ran before.
    zobolegs::AnswerSoundRotation::rightAnswersSoundIndex = 0;
    zobolegs::AnswerSoundRotation::wrongAnswersSoundIndex = 0;
    zobolegs::AnswerSoundRotation::timeExpiredSoundIndex = 0;
}

ExerciseScene::~ExerciseScene() {
    // The loader goes first, then what is left on the stage, and the flush runs the work queued
    // for the end of the turn while the quiz registrations still exist.
    loader.reset();
    run_.stage().removeChildren();
    run_.endOfTurn().flush();
    // The tweak is static and usually a lambda of one test; left in place it would change the quiz
    // of the next one.
    tests::Quiz::tweak = nullptr;
    zobolegs::ClassRegistry<zobolegs::ModuleInitializer>::remove(tests::Quiz::NAME);
    zobolegs::ModuleClasses::remove(tests::QuizModule::CLASS_NAME);
    zobolegs::CompanionMakers::remove(zobolegs::FloatingToolKind::GameLives);
    zobolegs::CompanionMakers::remove(zobolegs::FloatingToolKind::Hourglass);
    zobolegs::RewardsSystem::unload();
    zobolegs::StoredPlayingHistory::unload();
    zobolegs::MarksAndRewardsPlayingHistory::unload();
}

std::vector<std::string> ExerciseScene::flowTypes() {
    using E = zobolegs::ModuleEvent;
    auto types = moduleTypes();
    for (const auto* type :
         {&E::VERIFICATION_SEQUENCE_STARTED, &E::VERIFICATION_SOUND_COMPLETE,
          &E::VERIFICATION_SEQUENCE_FINISHED, &E::INVALID_INPUT_SOUND_FINISHED, &E::RIGHT_ANSWER,
          &E::RIGHT_ANSWER_NOTIFICATION_FINISHED, &E::RIGHT_ANSWER_SEQUENCE_FINISHED, &E::WRONG_ANSWER,
          &E::WRONG_ANSWER_NOTIFICATION_FINISHED, &E::LIVES_STATUS_NOTIFICATION_FINISHED,
          &E::TRY_DIFFERENT_ANSWER, &E::SHOW_ANSWER_SOUND_STARTED, &E::TIME_EXPIRED,
          &E::TIME_EXPIRED_NOTIFICATION_FINISHED, &E::NEXT_EXERCISE_SOUND_STARTED, &E::NEXT_EXERCISE,
          &E::ZOBO_OPTIONS_LISTENERS_ADDED, &E::REPLAY_OPTION_PRESSED})
        types.push_back(*type);
    return types;
}

tests::QuizModule& ExerciseScene::quiz() {
    load(tests::Quiz::NAME);
    // Lets the opening of the module pass, so that the two clears below leave only what the test
    // itself causes.
    settle(500);
    recorder.clear();
    sounds.lines.clear();
    return module();
}

std::vector<std::string> ExerciseScene::moduleEvents() const {
    std::vector<std::string> events;
    // Keeps the entries labelled "module " and cuts those 7 characters, so "module rightAnswer"
    // becomes "rightAnswer".
    for (const auto& entry : recorder.only("module "))
        events.push_back(entry.substr(7));
    return events;
}

std::vector<std::string> ExerciseScene::soundsOn(const std::string& channel) const {
    std::vector<std::string> started;
    // The spaces on both sides make the channel match as a whole word. With "mainAudioChannel", a
    // line ending in " start mainAudioChannel data/sound/common/no_input.mp3" gives
    // "common/no_input.mp3", the 11 characters of "data/sound/" being dropped.
    const std::string mark = " start " + channel + " ";
    for (const auto& line : sounds.lines)
        if (const auto at = line.find(mark); at != std::string::npos) {
            std::string name = line.substr(at + mark.size());
            if (name.starts_with("data/sound/")) name.erase(0, 11);
            started.push_back(name);
        }
    return started;
}

std::vector<std::string> ExerciseScene::flowSounds() const {
    return soundsOn("mainAudioChannel");
}

void ExerciseScene::pressOption(const std::string& name) {
    auto* child = module().zobo()->content()->getChildByName(name);
    ASSERT_NE(child, nullptr) << name;
    // Bounds are taken in stage coordinates because `tap` works on the stage, whatever the nesting
    // or scale of the mascot.
    const auto b = child->getBounds(run_.stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
}

std::string ExerciseScene::hourglassFile(int frames) {
    const std::string name = "modules/hourglass_" + std::to_string(frames) + ".anim";
    // The stream is a temporary, so the file is closed and complete at the end of this statement.
    // It does not create folders: data/graphics/modules has to exist already.
    std::ofstream(std::filesystem::path(temp.path()) / "data" / "graphics" / name)
        << R"({"format": "tikolo-anim", "version": 1, "root": "main", "symbols": {
  "main": {"kind": "clip", "children": [{"symbol": "sand", "name": "hourglass"}]},
  "sand": {"kind": "clip", "totalFrames": )"
        << frames << R"(, "children": [{"symbol": "grain"}]},
  "grain": {"kind": "shape", "commands": [{"cmd": "beginFill", "color": "#c2a060"},
    {"cmd": "rect", "x": 0, "y": 0, "width": 40, "height": 60}, {"cmd": "endFill"}]}}})";
    return name;
}
