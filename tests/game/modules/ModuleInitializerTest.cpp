/*
 * Pins down the rules of a module's settings object, which a chain of constructors fills and the
 * framework later reads. It covers which write to an identity field wins, which additions are
 * refused, what is copied and what is shared, and which companion tools follow from the records.
 * Refused input is reported by a thrown runtime::Error, and where the text is compared, the exact
 * message is part of the contract. No module is loaded; each test works on settings objects of its
 * own.
 */
#include "game/defaults/ConfiguredGame.hpp"

#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/core/Error.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class ModuleInitializerTest : public ConfiguredGame {};

// A chain of settings classes: the base class's constructor writes first.
struct BaseSettings : ModuleInitializer {
    BaseSettings() {
        MODULE_TYPE = ModuleTypes::GAME_INTRO;
        GAME_GRAPHICS_FILENAME = "";
        MODULE_CLASS = ClassRef("base::ModuleCode");
        HOME_MODULE_INITIALIZER_CLASS = InitializerClass("home::Initializer");
    }
};
struct DerivedSettings : BaseSettings {
    // The base constructor has finished by now, so three of these four writes come second and
    // change nothing. Only the graphics file name, which the base wrote as an empty text, is still
    // open.
    DerivedSettings() {
        MODULE_TYPE = ModuleTypes::GAME;
        GAME_GRAPHICS_FILENAME = "mod_2_2_1.anim";
        MODULE_CLASS = ClassRef("derived::ModuleCode");
        HOME_MODULE_INITIALIZER_CLASS = InitializerClass("other::Initializer");
    }
};

TEST_F(ModuleInitializerTest, IdentityFieldsKeepTheFirstRealWriteAndTheEmptyTextLeavesThemOpen) {
    DerivedSettings settings;
    EXPECT_EQ(settings.MODULE_TYPE.get(), ModuleTypes::GAME_INTRO);
    EXPECT_EQ(settings.MODULE_CLASS.get().name(), "base::ModuleCode");
    EXPECT_EQ(settings.HOME_MODULE_INITIALIZER_CLASS.get().name(), "home::Initializer");
    EXPECT_EQ(settings.GAME_GRAPHICS_FILENAME.get(), "mod_2_2_1.anim");
}

TEST_F(ModuleInitializerTest, RepeatedButtonsAreRefusedExceptEmptySlots) {
    ModuleInitializer settings;
    for (int i = 0; i < 3; ++i)
        settings.addMenuButton("");
    settings.addMenuButton("HomeButton");
    try {
        settings.addMenuButton("HomeButton");
        FAIL() << "a repeated menu button is refused";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "ModuleInitializer error : Menu Button already added.");
    }
    // Three empty slots and one home button make four. The refused second home button must not
    // have been added before the error was thrown.
    EXPECT_EQ(settings.menu_buttons().size(), 4u);

    settings.addGameButton("cancelButton", false);
    try {
        settings.addGameButton("cancelButton");
        FAIL() << "a repeated game button is refused";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "ModuleInitializer error : Game Button already added.");
    }
    // The second call would have added the default state, so a single false shows that the refused
    // call left both the name and the state list alone.
    EXPECT_THAT(settings.game_buttons_enabled_states(), ElementsAre(false));
}

TEST_F(ModuleInitializerTest, ListsAreCopiesButMenuRecordsAreShared) {
    ModuleInitializer settings;
    settings.addGameButton("a");
    settings.addMenuButton("HelpButton");
    // The button goes into a temporary copy and is lost with it; addGameButton is the way to
    // change the list.
    settings.game_buttons().push_back("b");
    EXPECT_THAT(settings.game_buttons(), ElementsAre("a"));
    // The list is a copy here too, but it holds pointers to the same records, so a change to a
    // record is seen by everyone who reads it.
    settings.menu_buttons()[0]->enabledAtStart = false;
    EXPECT_FALSE(settings.menu_buttons()[0]->enabledAtStart);
}

TEST_F(ModuleInitializerTest, DragRecordsCopyTheTemplateAsItStandsAtTheCall) {
    ModuleInitializer settings;
    // Before the first draggable object the list is null, not empty, so readers must check the
    // pointer.
    EXPECT_EQ(settings.draggableObjectsList(), nullptr);
    settings.DRAG_AND_DROP_PROPERTIES.tweenDuration = 0.2;
    settings.DRAG_AND_DROP_PROPERTIES.returnOnDropOutside = false;
    settings.addDraggableObject("hand", {"slot_1", "slot_2"});
    // Changed after the record was made. The record must still say 0.2, so the template can be
    // altered between calls to give each object its own values.
    settings.DRAG_AND_DROP_PROPERTIES.tweenDuration = 0.9;
    ASSERT_NE(settings.draggableObjectsList(), nullptr);
    const auto& record = *settings.draggableObjectsList()->front();
    EXPECT_EQ(record.draggableObjectName(), "hand");
    EXPECT_DOUBLE_EQ(record.tweenDuration, 0.2);
    EXPECT_FALSE(record.returnOnDropOutside);
}

TEST_F(ModuleInitializerTest, CompanionListFollowsTheRecordsAndNamesTheFirstMissingSetting) {
    {
        ModuleInitializer settings;
        EXPECT_EQ(settings.getFloatingToolsList(),
                  (std::vector{FloatingToolKind::ZoboStates, FloatingToolKind::RewardsSystem}));
    }
    {
        ModuleInitializer settings;
        // No show flag is set here: giving a number, a duration or a name is enough to bring the
        // tool into the list. The expected order is fixed and does not follow the order of these
        // calls, as the mascot is set last and listed first.
        settings.LIVES.setLivesNumber(3);
        settings.TIME_LIMIT.setDuration(60);
        settings.ZOBO_MC.setName("zoboMc");
        EXPECT_EQ(settings.getFloatingToolsList(),
                  (std::vector{FloatingToolKind::ZoboStates, FloatingToolKind::GameLives,
                               FloatingToolKind::Hourglass, FloatingToolKind::RewardsSystem}));
    }
    struct Case {
        const char* what;
        std::function<void(ModuleInitializer&)> set;
        std::string message;
    };
    // Setting show by hand turns a tool on without the value it needs, and the list refuses to be
    // built. Each case gets new settings, so no error carries over.
    const std::vector<Case> cases = {
        {"lives on without a number", [](ModuleInitializer& s) { s.LIVES.show = true; },
         ModuleInitializer::LIVES_ERROR},
        {"hourglass on without a duration", [](ModuleInitializer& s) { s.TIME_LIMIT.show = true; },
         ModuleInitializer::TIME_LIMIT_ERROR},
        {"the mascot error comes first",
         [](ModuleInitializer& s) {
             s.LIVES.show = true;
             s.ZOBO_MC.setName("x");
             // Assigning a new record drops the name set just before, and show then turns on a
             // mascot with neither name nor file. The lives are incomplete as well, so the message
             // tells which check runs first.
             s.ZOBO_MC = FloatingToolInitializer();
             s.ZOBO_MC.show = true;
         },
         ModuleInitializer::ZOBO_MC_ERROR},
    };
    for (const auto& c : cases) {
        ModuleInitializer settings;
        c.set(settings);
        try {
            settings.getFloatingToolsList();
            ADD_FAILURE() << c.what;
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

TEST_F(ModuleInitializerTest, CompanionRecordsRefuseMixedSourcesAndBadValues) {
    ModuleInitializer settings;
    EXPECT_THROW(settings.ZOBO_MC.setFilename("other.anim"), runtime::Error)
        << "the default file stays the only one";
    settings.ZOBO_MC.setName("");
    EXPECT_EQ(settings.ZOBO_MC.filename(), Defaults::ZOBO_STATES_FILENAME) << "an empty name changes nothing";
    // A name and a file are two alternative sources for the mascot. A real name clears the default
    // file, while setFilename above is refused as long as that default is there.
    settings.ZOBO_MC.setName("zoboMc");
    EXPECT_EQ(settings.ZOBO_MC.filename(), "");
    EXPECT_THROW(settings.ZOBO_MC.setAlignment(""), runtime::Error);
    try {
        // 16 is the first value above the allowed range of 1 to 15.
        settings.LIVES.setMistakesPerLife(16);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Valoarea lui mistakesPerLife este inafara limitelor.(1-15)");
    }
}

TEST_F(ModuleInitializerTest, IdentityCannotBeReadHalfSet) {
    ModuleID id;
    id.setIndexDomeniu(2);
    // Two of the three parts are set. Reading one of them still throws, because the check covers
    // the whole identity and not just the part asked for.
    id.setIndexJoc(2);
    try {
        (void)id.indexDomeniu();
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Cel putin una din proprietatile MODULE_ID nu a fost setata.");
    }
    // Zero is a real level, so "not set" has to be told apart from 0.
    id.setIndexNivel(0);
    EXPECT_EQ(id.indexNivel(), 0);
}

TEST_F(ModuleInitializerTest, TargetClipsAreAnnouncedBeforeTheyChange) {
    ModuleInitializer settings;
    settings.VERIFICATION_SEQUENCE.setTargetClips(std::vector<std::string>{"old"});
    // The listener is added after the first write, so seen is filled by the second one alone. It
    // reads the property during the event and finds "old": a listener can still clean up the
    // leaving clips, but must not expect the new ones yet.
    std::vector<std::string> seen;
    settings.VERIFICATION_SEQUENCE.addEventListener(
        VerificationSequenceInitializer::TARGET_CLIPS_CHANGED,
        [&](runtime::Event&) { seen = *settings.VERIFICATION_SEQUENCE.targetClips(); });
    settings.VERIFICATION_SEQUENCE.setTargetClips(std::vector<std::string>{"new"});
    EXPECT_THAT(seen, ElementsAre("old"));
}

TEST_F(ModuleInitializerTest, ModuleEventVocabularyKnowsItsStrings) {
    EXPECT_TRUE(ModuleEvent::hasEvent("loadModule"));
    EXPECT_TRUE(ModuleEvent::hasEvent("moduleTaskInterrupted"));
    EXPECT_FALSE(ModuleEvent::hasEvent("unload"));
    // Two constants name one event, so a listener registered under either hears it.
    EXPECT_EQ(ModuleEvent::LOAD, ModuleEvent::LOAD_MODULE);
}

} // namespace
