/*
 * Checks the static configuration record: the paths it composes, its tables, its score store, and
 * the classes it names and creates. The fixture configures the record for the shipped switches
 * before each test, and a test calls configure() again to reach another target or to see what a
 * second initialisation resets. Record and class registries are global, so what a test writes or
 * registers stays until it is reset or removed. The score store lies in the fixture's own folder
 * and so carries its value from one configure() to the next within a test.
 */
#include "game/defaults/ConfiguredGame.hpp"
#include "runtime/services/KeyValueStore.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/AccessMode.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/DebugModes.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"

#include <array>

namespace zobolegs {
namespace {

using DefaultsTest = ConfiguredGame;

// The fixture starts from the shipped switches, so the build's own have to be configured first.
// The expected values are the compile definitions themselves, which lets the test hold for any
// target.
TEST_F(DefaultsTest, TakesTheBuildSwitchesOfTheCompileDefinitions) {
    configure(BuildSwitches::ofBuild());
    EXPECT_EQ(Defaults::TARGET_OS, TIKOLO_TARGET_OS);
    EXPECT_EQ(Defaults::COMPILE_TYPE, TIKOLO_COMPILE_TYPE);
    EXPECT_EQ(Defaults::DEBUG_MODE, TIKOLO_DEBUG_MODE);
    EXPECT_TRUE(Defaults::isInitialized());
}

TEST_F(DefaultsTest, ComposesPathsWithTheInitTimeBackslashAndKeepsThemAfterStartUp) {
    configure({OperatingSystem::ANDROID, CompileType::PLAYER, DebugModes::NO_DEBUG});
    // Comes after the paths are composed, so the values below must still have their backslashes:
    // changing the separator does not rewrite strings already built.
    switchSeparatorAsStartUpDoes();

    // The pairs hold references to the record's strings, so the loop reads the live values and not
    // copies. The last two entries contain no composed path and are the same whatever the
    // separator is.
    const std::pair<const std::string&, const char*> cases[] = {
        {Defaults::ANIM_FILES_PATH, "data\\graphics\\"},
        {Defaults::SOUND_FILES_PATH, "data\\sound\\"},
        {Defaults::HELP_TEXT_FILES_PATH, "data\\text\\help\\"},
        {Defaults::GAMEDATA_TEXT_FILES_PATH, "data\\text\\gameData\\"},
        {Defaults::HTML_TEXT_FILES_PATH, "data\\html\\"},
        {Defaults::IMAGES_FILES_PATH, "data\\images\\"},
        {Defaults::MOVIES_FILES_PATH, "data\\movies\\"},
        {Defaults::JOYSTICK_SERVER_PATH, "data\\input\\joystickServer.exe"},
        {Defaults::BUTTON_TRIGGER_FILENAME, "common\\buttonTrigger.anim"},
        {Defaults::ZOBO_STATES_FILENAME, "common\\zoboStates.anim"},
        {Defaults::GAME_COMPLETE_ANIMATION_FILENAME, "common\\gameCompleteAnimation.anim"},
        {Defaults::CHOOSEN_REWARD_WINDOW_FILENAME, "common\\rewards_1_2.anim"},
        {Defaults::VOLUME_BAR_FILENAME, "common\\volumeBar.anim"},
        {Defaults::REWARD_SYSTEM_FILENAME, "notReadyYet"},
        {Defaults::INTERNET_ACCESS_TEST_ADDRESS, "http://www.korvalo.example/web_adds/net_access.php"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value, expected);

    // Folder and file names are joined by plain concatenation.
    EXPECT_EQ(Defaults::PLAYING_HYSTORY_FILE_PATH + Defaults::PLAYING_HYSTORY_FILE_NAME,
              "Korvalo\\ZoboTap - Tikolo\\playingHistory.txt");
    EXPECT_EQ(Defaults::PLAYING_HYSTORY_FILE_PATH + Defaults::MARKS_AND_REWARDS_FILE_NAME,
              "Korvalo\\ZoboTap - Tikolo\\marks_rewards.txt");
    EXPECT_EQ(Defaults::WIN_PATH_SEPARATOR, "/");
}

TEST_F(DefaultsTest, ABrowserBuildComposesWithSlashes) {
    // The target is Windows, yet the paths get slashes: the compile type decides here, not the
    // operating system. No start-up switch is made, so the slash comes from the initialisation
    // itself.
    configure({OperatingSystem::WINDOWS, CompileType::PLAYER_IN_BROWSER, DebugModes::NO_DEBUG});
    EXPECT_EQ(Defaults::OS_DEPENDENT_PATH_SEPARATOR, "/");
    EXPECT_EQ(Defaults::ANIM_FILES_PATH, "data/graphics/");
    EXPECT_EQ(Defaults::HOURGLASS_FILENAME, "common/hourglass.anim");
}

TEST_F(DefaultsTest, HoldsTheTablesInTheirOrder) {
    // The order must match the rows of expected below, since the two are paired by index.
    const runtime::GlowFilter* glows[] = {&Defaults::GLOWS.rightAnswer, &Defaults::GLOWS.wrongAnswer,
                                          &Defaults::GLOWS.selectedAnswer, &Defaults::GLOWS.buttonRollover,
                                          &Defaults::GLOWS.buttonClicked};
    // Each row is colour, blur and strength. The blur fills two fields of the filter, so
    // {0xFF0000, 30, 2.2} becomes a red glow with 30 for both and strength 2.2. The remaining
    // fields are the same for all five.
    const std::array<std::tuple<runtime::Color, double, double>, 5> expected{
        {{0x00FF00, 20, 2}, {0xFF0000, 20, 2}, {0xFFFF00, 20, 2}, {0xFF0000, 30, 2.2}, {0xFFFF00, 20, 2}}};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& [color, blur, strength] = expected[i];
        EXPECT_EQ(*glows[i], (runtime::GlowFilter{color, 1, blur, blur, strength, 1, false, false})) << i;
    }

    const std::vector<std::array<int, 3>> levels{{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 2, 1}, {2, 2, 2},
                                                 {2, 2, 3}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}};
    EXPECT_EQ(Defaults::DOMAINS_GAMES_LEVELS_TREE, levels);
    // One inner list for each of the five different first numbers in the levels above. The lists
    // may differ in length, as the second one does.
    EXPECT_EQ(Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES,
              (std::vector<std::vector<int>>{{1}, {1, 2}, {1}, {1}, {1}}));

    EXPECT_EQ(Defaults::LIVES_LEFT_BOTTOM_POSITION, (runtime::Point{130, 530}));
    EXPECT_EQ(Defaults::DRAGGED_OBJECT_CURSOR_OFFSET, (runtime::Point{0, -50}));
    EXPECT_EQ(Defaults::REWARD_ANIMATION_ACCESS_MODE, AccessMode::AFTER_GAME_COMPLETION);
    EXPECT_EQ(Defaults::BUTTON_ACTION_EVENT, "InputEvent_CLICK");
    // The expected value is built here from the class name, so the comparison is by value and
    // needs no registered class.
    EXPECT_EQ(Defaults::FIRST_LOADED_MODULE_INITIALIZER_CLASS, InitializerClass("title::Initializer"));
}

TEST_F(DefaultsTest, ReinitialisingResetsWhatModulesWroteAtRunTime) {
    // Plain writes to the static fields, as a module makes them. Each one differs from the value
    // expected after the second initialisation, so a field that is not reset shows up.
    Defaults::ALARMA_ON = true;
    Defaults::ORA_ALARMA = "7";
    Defaults::TIMP_ZI = false;
    Defaults::TARGET_OS = OperatingSystem::MAC;
    configure(BuildSwitches::ofBuild());
    EXPECT_FALSE(Defaults::ALARMA_ON);
    EXPECT_FALSE(Defaults::ORA_ALARMA.has_value());
    EXPECT_TRUE(Defaults::TIMP_ZI);
    EXPECT_EQ(Defaults::TARGET_OS, TIKOLO_TARGET_OS);
}

TEST_F(DefaultsTest, TheScoreRecordOpensAtInitAndKeepsItsValueIntoTheNextRun) {
    ASSERT_TRUE(Defaults::topPunctaj);
    EXPECT_EQ(Defaults::topPunctaj->name(), "topPunctaj");
    // Nothing is stored yet, because each fixture has a store folder with a random name.
    EXPECT_FALSE(Defaults::topPunctaj->getNumber("punctaj"));
    Defaults::topPunctaj->setNumber("punctaj", 30);

    // Stands in for the next program run: the record is opened again over the same folder, so the
    // 30 has to come back from the store.
    configure(BuildSwitches::ofBuild());
    ASSERT_TRUE(Defaults::topPunctaj);
    EXPECT_EQ(Defaults::topPunctaj->getNumber("punctaj"), 30);
}

TEST_F(DefaultsTest, BuildsTheModuleSequencesFromTheirRegisteredClasses) {
    EXPECT_FALSE(Defaults::CUSTOM_MODULE_SEQUENCE); // nothing registered: no sequence

    std::vector<std::string> made;
    // The factories return null on purpose, since the test needs just the fact and the order of
    // the calls, which made records.
    ClassRegistry<ModuleSequence>::add(Defaults::ClassNames::GAME_START_SEQUENCE, [&] {
        made.push_back("start");
        return std::shared_ptr<ModuleSequence>();
    });
    ClassRegistry<ModuleSequence>::add(Defaults::ClassNames::CUSTOM_SEQUENCE, [&] {
        made.push_back("custom");
        return std::shared_ptr<ModuleSequence>();
    });
    configure(BuildSwitches::ofBuild());
    // Both are removed straight after the initialisation. The registry is global and the lambdas
    // hold a reference to the local made, so a later configure() would otherwise call them after
    // it is gone.
    ClassRegistry<ModuleSequence>::remove(Defaults::ClassNames::GAME_START_SEQUENCE);
    ClassRegistry<ModuleSequence>::remove(Defaults::ClassNames::CUSTOM_SEQUENCE);

    EXPECT_EQ(made, (std::vector<std::string>{"start", "custom"}));
}

TEST_F(DefaultsTest, TheExitScreenFollowsTheTarget) {
    const std::pair<const std::string&, const std::string&> cases[] = {
        {OperatingSystem::ANDROID, DefaultInitializerModules::ClassNames::ANDROID_EXIT},
        {OperatingSystem::WINDOWS, DefaultInitializerModules::ClassNames::DESKTOP_EXIT},
        {OperatingSystem::MAC, DefaultInitializerModules::ClassNames::DESKTOP_EXIT},
        {OperatingSystem::IOS, DefaultInitializerModules::ClassNames::DESKTOP_EXIT},
    };
    for (const auto& [target, exitClass] : cases) {
        // configure() rebuilds the module table as well as the record, so EXIT() answers for the
        // new target. Android has an exit screen of its own, and the other three share the desktop
        // one.
        configure({target, CompileType::PLAYER, DebugModes::NO_DEBUG});
        EXPECT_EQ(DefaultInitializerModules::EXIT().name(), exitClass) << target;
    }
    EXPECT_EQ(DefaultInitializerModules::MAIN().name(), "mod_0_0_0::Initializer");
}

// A small interface for the registry test. The registry is a template on the base type, so entries
// made for Settings stay apart from those for ModuleSequence.
struct Settings {
    virtual ~Settings() = default;
    virtual std::string id() const = 0;
};
struct AboutSettings : Settings {
    std::string id() const override { return "about"; }
};

TEST_F(DefaultsTest, AClassValueCreatesThroughItsRegistryAndFailsWhenUnregistered) {
    const ClassRef about(DefaultInitializerModules::ClassNames::ABOUT);
    EXPECT_FALSE(about.isRegistered<Settings>());
    // Caught by hand and not with EXPECT_THROW, so that the message can be compared. It has to
    // name the missing class.
    try {
        (void)about.create<Settings>();
        FAIL() << "an unregistered class was created";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "ClassRegistry.create() : no class is registered under the name "
                               "\"mod_0_0_0::About::Initializer\".");
    }

    // The reference was made before this registration and still finds it, because the name is
    // looked up at the time of create().
    ClassRegistry<Settings>::add<AboutSettings>(about.name());
    const auto first = about.create<Settings>();
    const auto second = about.create<Settings>();
    // Removed before the checks so that no later test finds it registered. The two objects already
    // made do not depend on the entry.
    ClassRegistry<Settings>::remove(about.name());
    EXPECT_EQ(first->id(), "about");
    EXPECT_NE(first, second); // a new object each time
    // Two references built separately from the same class name compare equal, unlike the objects
    // they create.
    EXPECT_EQ(about, DefaultInitializerModules::ABOUT());
}

} // namespace
} // namespace zobolegs
