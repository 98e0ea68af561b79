/*
 * Checks the settings record from which a VisualObject is created: its defaults, which
 * combinations of content sources it refuses, and when the object reads its values. The record
 * guards its own setters, so conflicts appear at the assignment, before an object exists. One
 * record may serve several objects in turn, with its clip exchanged between them. For clips
 * already on the stage create() makes the object ready at once, while records with a file need
 * settle().
 */
#include "VisualTestSupport.hpp"

#include "reusables/ZoboLegs/Input/InputController.hpp"
#include "runtime/core/Error.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace visualtest;

namespace {

class VisualSettings : public VisualTest {};

// Common end of the refusal messages; each case puts the refused field and the field already set
// in front of it.
const std::string kTail =
    " is already set and only one of them can be used in the same instance of VisualObjectInitializer";

TEST_F(VisualSettings, AFreshRecordHoldsTheDefaults) {
    const VisualObjectInitializer record;
    EXPECT_EQ(record.content(), nullptr);
    EXPECT_EQ(record.fileToLoad(), "");
    EXPECT_TRUE(record.visualObjectLibraryClass().empty());
    EXPECT_EQ(record.container(), nullptr);
    EXPECT_FALSE(record.visualObjectAddedListener());
    EXPECT_TRUE(record.showVisualObjectAfterLoad());
    EXPECT_EQ(record.buttonActionEventType(), "InputEvent_CLICK");
    EXPECT_FALSE(record.name().has_value());
    EXPECT_TRUE(record.customEventsClass().empty());
    EXPECT_EQ(record.customFilePath(), "");
    EXPECT_EQ(record.enabledAlpha(), 1);
    EXPECT_EQ(record.disabledAlpha(), 0.8);
    EXPECT_EQ(record.visualStyleMC(), nullptr);
    EXPECT_TRUE(record.inputColtrollersConfigList().empty());
}

// Each case sets fields in order; the last assignment is the one that is refused (or not).
struct AssignmentCase {
    const char* what;
    // Runs outside the try block, so a refusal in the preparation fails the test and is not
    // mistaken for the expected one.
    std::function<void(VisualObjectInitializer&)> before;
    std::function<void(VisualObjectInitializer&)> last;
    std::string error; // empty: accepted
};

TEST_F(VisualSettings, OneSourceOfContentIsEnforced) {
    const auto clip = runtime::MovieClip::create();
    const auto holder = runtime::MovieClip::create();
    // Refers to "star" in an empty library. That is enough here because the class is only assigned
    // and never instantiated.
    const LibraryClass someClass{runtime::SymbolLibrary::create(std::make_shared<runtime::AnimLibraryDef>()),
                                 "star"};
    const auto setClip = [&](VisualObjectInitializer& r) { r.setContent(clip); };
    const auto setHolder = [&](VisualObjectInitializer& r) { r.setContainer(holder); };
    const auto setFile = [](VisualObjectInitializer& r) { r.setFileToLoad("panel.anim"); };
    const auto setClass = [&](VisualObjectInitializer& r) { r.setVisualObjectLibraryClass(someClass); };
    const auto setHidden = [](VisualObjectInitializer& r) { r.setShowVisualObjectAfterLoad(false); };
    const auto nothing = [](VisualObjectInitializer&) {};

    // The order of two assignments matters: a container refuses a later clip and a clip refuses a
    // later container, but a file accepts a later clip while a clip refuses a later file. A class
    // given after a file or clip is ignored without an error.
    const std::vector<AssignmentCase> cases = {
        {"container, then clip", setHolder, setClip,
         "VisualObjectInitializer._content - invalid assignment. _container" + kTail},
        {"class, then clip", setClass, setClip,
         "VisualObjectInitializer._content - invalid assignment. _visualObjectLibraryClass" + kTail},
        {"clip, then container", setClip, setHolder,
         "VisualObjectInitializer._container - invalid assignment. _content" + kTail},
        {"clip, then hidden", setClip, setHidden,
         "VisualObjectInitializer._showVisualObjectAfterLoad - invalid assignment. _content" + kTail},
        {"clip, then file", setClip, setFile,
         "VisualObjectInitializer.fileToLoad - invalid assignment. _content" + kTail},
        {"class, then file (names _content)", setClass, setFile,
         "VisualObjectInitializer.fileToLoad - invalid assignment. _content" + kTail},
        {"file, then clip", setFile, setClip, ""},
        {"file, then class (dropped)", setFile, setClass, ""},
        {"clip, then class (dropped)", setClip, setClass, ""},
        {"container and hidden", nothing, [&](VisualObjectInitializer& r) { setHolder(r), setHidden(r); },
         ""},
    };
    for (const auto& c : cases) {
        VisualObjectInitializer record;
        c.before(record);
        // Taken between the two assignments, so the catch branch can show that a refusal left the
        // record as it was.
        const auto clipBefore = record.content();
        const auto fileBefore = record.fileToLoad();
        try {
            c.last(record);
            // Also catches a missing refusal: if last() returns although the case names an error,
            // this comparison fails.
            EXPECT_EQ(c.error, "") << c.what;
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.what(), c.error) << c.what;
            EXPECT_EQ(record.content(), clipBefore) << c.what << ": a refused value is not stored";
            EXPECT_EQ(record.fileToLoad(), fileBefore) << c.what;
        }
    }

    // Acceptance without an error does not show that the class was dropped, so the field is read
    // here.
    VisualObjectInitializer fileFirst;
    fileFirst.setFileToLoad("panel.anim");
    fileFirst.setVisualObjectLibraryClass(someClass);
    EXPECT_TRUE(fileFirst.visualObjectLibraryClass().empty());

    // A clip given to the constructor counts as set.
    VisualObjectInitializer adopted(clip);
    EXPECT_THROW(adopted.setContainer(holder), runtime::Error);
    // Even true, the default value, is refused once a clip is set; the rule looks at the
    // assignment and not at the value.
    EXPECT_THROW(adopted.setShowVisualObjectAfterLoad(true), runtime::Error);
    EXPECT_THROW(adopted.setFileToLoad("panel.anim"), runtime::Error);
}

TEST_F(VisualSettings, AClipWinsOverAFileSetBeforeIt) {
    auto record = VisualObjectInitializer::create();
    record->setFileToLoad("panel.anim");
    const auto clip = squareOnStage();
    record->setContent(clip);
    const auto vo = VisualObject::create(record);
    // Both sources are present in the record at this point, and the load type shows that the file
    // was not used.
    EXPECT_EQ(vo->loadType(), VisualObject::ALREADY_ON_STAGE);
    EXPECT_EQ(vo->content(), clip);
}

TEST_F(VisualSettings, AnEmptyControllerListGetsOneMouseEntryKeptByTheRecord) {
    auto record = VisualObjectInitializer::create(squareOnStage());
    const auto first = VisualObject::create(record);
    // The entry is written into the record while the object is created, so the caller's record
    // changes.
    ASSERT_EQ(record->inputColtrollersConfigList().size(), 1u);
    EXPECT_EQ(record->inputColtrollersConfigList()[0],
              (InputControllerConfig{InputController::MOUSE_INPUT_CONTROLLER, -1}));
    record->setContent(squareOnStage());
    const auto second = VisualObject::create(record);
    // The second object finds the entry left by the first and adds none, so a reused record does
    // not collect a controller for each object.
    EXPECT_EQ(record->inputColtrollersConfigList().size(), 1u);
    ASSERT_EQ(second->inputControllers().size(), 1u);
    EXPECT_EQ(second->inputControllers()[0]->inputDevice(), "mouse");
}

TEST_F(VisualSettings, OneReadyHandlerServesEachObjectOnceWithItsOwnEvent) {
    std::vector<runtime::EventDispatcher*> targets;
    auto record = VisualObjectInitializer::create(squareOnStage(),
                                                  [&](runtime::Event& e) { targets.push_back(e.target()); });
    const auto first = VisualObject::create(record);
    record->setContent(squareOnStage());
    const auto second = VisualObject::create(record);
    // Repeats by hand the event that made the first object ready. The handler must ignore it, or
    // the list would hold a third target.
    first->dispatchEvent(VisualObjectEvents::ADDED_TO_STAGE);
    EXPECT_EQ(targets, (std::vector<runtime::EventDispatcher*>{first.get(), second.get()}));
}

TEST_F(VisualSettings, AlphasAreReadAtReadiness) {
    auto record = fileRecord("panel.anim", containerOnStage());
    const auto vo = VisualObject::create(record);
    // Set after create() but before the file has loaded, so the object must take 0.5 and 0.3 from
    // the record at readiness and not at construction.
    record->setEnabledAlpha(0.5);
    record->setDisabledAlpha(0.3);
    settle();
    EXPECT_EQ(vo->content()->alpha(), 0.5);
    EXPECT_EQ(vo->disabledAlpha(), 0.3);
    // The record says 0.9 now, yet a refresh keeps 0.5: from readiness on, the two no longer
    // follow each other.
    record->setEnabledAlpha(0.9);
    vo->refreshVisualStyle();
    EXPECT_EQ(vo->content()->alpha(), 0.5) << "after readiness only the object's own alphas count";
}

TEST_F(VisualSettings, ACustomEventsClassDecidesWhatIsTheObjectsOwn) {
    struct OnlyAdded {
        // Decides which types count as the object's own; addEventListener() throws for a type it
        // denies, even for a built-in one such as ENABLED.
        static bool hasEvent(std::string_view type) { return type == VisualObjectEvents::ADDED_TO_STAGE; }
    };
    auto record = fileRecord("panel.anim", containerOnStage());
    record->setCustomEventsClass(EventsClass::of<OnlyAdded>());
    const auto vo = VisualObject::create(record);
    EXPECT_NO_THROW(vo->addEventListener(VisualObjectEvents::ADDED_TO_STAGE, [](runtime::Event&) {}));
    EXPECT_THROW(vo->addEventListener(VisualObjectEvents::ENABLED, [](runtime::Event&) {}), runtime::Error);
}

} // namespace
