/*
 * Pins down when a VisualObject becomes ready and which events it sends on the way, for three
 * sources: a file, a library class taken from a loaded file, and a clip already on the stage.
 * Tests fill a record, pass it to make or create, call settle() where a file has to load, and
 * compare the log with an exact ordered list. A file object needs both a finished load and a
 * container on the stage before it is added and enabled; the other two sources can be ready before
 * make returns. Further cases cover failed loads, refused records, container lifetime, naming and
 * visibility.
 */
#include "VisualTestSupport.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/TextField.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace visualtest;

namespace {

using Entries = std::vector<std::string>;

class VisualReadiness : public VisualTest {
protected:
    // The recording listeners and the ready handler reach this log through a pointer or reference.
    // As a fixture member it is still there when a test's local objects are destroyed.
    EventLog log;

    // Sets the ready handler on the record itself and hands the same record back, so the call can
    // be nested inside make. The mark starts with "| ", which sets it apart from event types in
    // the log, and the cast shows whether the event's target is the VisualObject rather than one
    // of its clips.
    VisualObjectInitializerPtr withReadyMark(VisualObjectInitializerPtr record) {
        record->setVisualObjectAddedListener([this](runtime::Event& e) {
            log.mark(std::string("ready handler, target is object: ") +
                     (dynamic_cast<VisualObject*>(e.target()) ? "yes" : "no"));
        });
        return record;
    }
};

TEST_F(VisualReadiness, FileInContainerOnStage) {
    auto holder = containerOnStage();
    auto vo = VisualObject::make<RecordedVisual>(withReadyMark(fileRecord("panel.anim", holder)), log);
    // This mark splits the log in two: loadOutputObject is sent while make is still running, and
    // the rest follows when settle() lets the load finish. Until then content() is null.
    log.mark("created");
    EXPECT_EQ(vo->loadType(), VisualObject::LOADED_FROM_FILE);
    EXPECT_EQ(vo->content(), nullptr);
    settle();
    // Entries are compared exactly, including letter case and order. The record's ready handler
    // comes after OutputObjectLoaded but before the listeners for outputObjectAdded, and enabled
    // comes last.
    EXPECT_EQ(log.entries,
              (Entries{"loadOutputObject", "| created", "OutputObjectLoaded",
                       "| ready handler, target is object: yes", "outputObjectAdded", "enabled"}));

    // The loaded root sits in a wrapper named "container", stopped at frame 1 on the shipped target.
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->getChildAt(0)->name(), "container");
    EXPECT_EQ(vo->outerClip().get(), holder->getChildAt(0));
    ASSERT_NE(vo->content(), nullptr);
    EXPECT_EQ(vo->content().get(), vo->outerClip()->getChildAt(0));
    EXPECT_EQ(vo->content()->currentFrame(), 1);
    EXPECT_FALSE(vo->content()->isPlaying());
    EXPECT_TRUE(vo->enabled());
    EXPECT_NE(vo->applicationDomain(), nullptr);
    EXPECT_EQ(vo->visualStyleMC(), vo->content());
}

TEST_F(VisualReadiness, FileInContainerOffStageWaitsForTheStage) {
    auto holder = runtime::MovieClip::create();
    auto vo = VisualObject::make<RecordedVisual>(fileRecord("panel.anim", holder), log);
    settle();
    // Another 500 ms pass after the load so that a readiness driven by a timer, and not by the
    // stage, would show up in the log.
    run_.advance(500);
    EXPECT_EQ(log.entries, (Entries{"loadOutputObject", "OutputObjectLoaded"}));
    EXPECT_FALSE(vo->contentAvailable());
    log.mark("container to stage");
    // No settle() follows: attaching the container must make the object ready within addChild
    // itself, so the last two events stand directly after the mark.
    stage().addChild(holder);
    EXPECT_EQ(log.entries, (Entries{"loadOutputObject", "OutputObjectLoaded", "| container to stage",
                                    "outputObjectAdded", "enabled"}));
}

TEST_F(VisualReadiness, FileThatCannotBeReadNeverBecomesReady) {
    bool handlerCalled = false;
    auto record = fileRecord("missing.anim", containerOnStage());
    record->setVisualObjectAddedListener([&](runtime::Event&) { handlerCalled = true; });
    auto vo = VisualObject::make<RecordedVisual>(record, log);
    settle();
    run_.advance(1000);
    EXPECT_EQ(log.entries, (Entries{"loadOutputObject", "outputObjectLoadError"}));
    EXPECT_FALSE(handlerCalled);
    EXPECT_EQ(vo->content(), nullptr);
    // The inner try checks the message text and then rethrows, because EXPECT_THROW checks the
    // exception type alone and would see nothing if the catch swallowed it.
    EXPECT_THROW(
        {
            try {
                vo->getLibraryClass("star");
            } catch (const runtime::Error& e) {
                EXPECT_STREQ(e.what(),
                             "VisualObject.getLibraryClass() error: Connot get libraryClass - not a "
                             "library class visualObject.");
                throw;
            }
        },
        runtime::Error);
    // Unloading after a failed load adds nothing to the log, so the count stays at the two entries
    // already checked.
    vo->unload();
    EXPECT_EQ(log.entries.size(), 2u);
}

TEST_F(VisualReadiness, PicturesOutsideTheDataFolderAreRefused) {
    // A readable picture outside the data folder, named through ".." and absolutely.
    const auto outside = std::filesystem::temp_directory_path() / "tikolo-outside.png";
    // Copying a real picture makes sure that a refusal is not simply a missing file. Overwriting
    // is needed because copy_file throws when the target is left over from an interrupted run.
    std::filesystem::copy_file(std::string(TIKOLO_FIXTURES_DIR) + "/game/visual/tiny.png", outside,
                               std::filesystem::copy_options::overwrite_existing);
    // The absolute path starts with a slash on POSIX systems, so appending it to the row of ".."
    // gives a relative path such as "../../tmp/tikolo-outside.png", only with more steps up. The
    // second name is the bare absolute path.
    for (const std::string& name : {"../../../../../../../../../.." + outside.string(), outside.string()}) {
        SCOPED_TRACE(name);
        // Both names share one log, so without this the second round would also see the first
        // round's two entries.
        log.clear();
        auto vo = VisualObject::make<RecordedVisual>(fileRecord(name, containerOnStage()), log);
        settle();
        EXPECT_EQ(log.entries, (Entries{"loadOutputObject", "outputObjectLoadError"}));
        EXPECT_EQ(vo->content(), nullptr);
    }
    std::filesystem::remove(outside);
}

TEST_F(VisualReadiness, FailureWritesItsDebugLinesAroundTheEvent) {
    Defaults::DEBUG_MODE = "displayTextDebug";
    Utils::initializeTextStage();
    auto vo = VisualObject::create(fileRecord("broken.anim", containerOnStage()));
    vo->addEventListener(VisualObjectEvents::LOAD_ERROR,
                         [](runtime::Event&) { Utils::trace_debug("-- event --"); });
    settle();
    const std::string text = Utils::debugTextField()->text();
    const auto platform = text.find("AnimReader : broken.anim");
    const auto event = text.find("-- event --");
    const auto notFound = text.find("VisualObject._load error - FILE NOT FOUND : visual\\broken.anim");
    // find gives npos, the largest size_t, when text is missing, so a missing platform or notFound
    // needs its own check. A missing event needs none: it would pass the first comparison below
    // but fail the second, since npos is less than nothing.
    ASSERT_NE(platform, std::string::npos) << text;
    ASSERT_NE(notFound, std::string::npos) << text;
    EXPECT_LT(platform, event);
    EXPECT_LT(event, notFound);
}

TEST_F(VisualReadiness, AFailedLoadReachesTheDebugOutputInTheShippedBuildToo) {
    Defaults::DEBUG_MODE = "noDebug";
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous sink is put back before the checks.
    // Left installed, it would write into a destroyed vector after the test.
    const auto previous = runtime::setDebugSink([&](std::string_view line) { lines.emplace_back(line); });
    auto vo = VisualObject::create(fileRecord("broken.anim", containerOnStage()));
    settle();
    runtime::setDebugSink(previous);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& l) {
        return l == "VisualObject._load error - FILE NOT FOUND : visual\\broken.anim";
    })) << ::testing::PrintToString(lines);
}

TEST_F(VisualReadiness, LibraryClassReadyInsideCreateWhenOnStage) {
    auto panel = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    settle();
    auto record = withReadyMark(VisualObjectInitializer::create());
    // The panel has to be loaded before its class can be asked for; getLibraryClass throws on an
    // object whose load failed.
    record->setVisualObjectLibraryClass(panel->getLibraryClass("star"));
    record->setContainer(containerOnStage());
    auto star = VisualObject::make<RecordedVisual>(record, log);
    // No settle() comes between make and this check: with the container on the stage, a library
    // object goes through its whole sequence during construction.
    EXPECT_EQ(log.entries, (Entries{"createFromLibrary", "| ready handler, target is object: yes",
                                    "outputObjectAdded", "enabled"}));
    EXPECT_EQ(star->loadType(), VisualObject::LOADED_FROM_LIBRARY);
    EXPECT_EQ(star->content()->className(), "star");
    // A library object has no wrapper, so content and outer clip are the same clip. A file object
    // instead has its loaded root as a child of the "container" wrapper.
    EXPECT_EQ(star->content(), star->outerClip());
    EXPECT_EQ(star->applicationDomain(), nullptr);
}

TEST_F(VisualReadiness, AnObjectDoesNotKeepItsContainerAlive) {
    // An object holding the container it was loaded into (an ancestor, as far up as the stage) would
    // keep the whole tree alive through it after everything else let go.
    auto holder = containerOnStage();
    auto panel = VisualObject::create(fileRecord("panel.anim", holder));
    settle();
    ASSERT_EQ(panel->outerClip()->parent(), holder.get());
    // The panel lives on to the end of the test, so this pointer can expire only if the panel
    // holds no owning reference to the container. The stage's share and the local one are dropped
    // below.
    const std::weak_ptr<runtime::MovieClip> watched = holder;
    stage().removeChild(*holder);
    holder.reset();
    run_.endOfTurn().flush(); // what leaves the tree is kept to the end of the turn
    EXPECT_TRUE(watched.expired());

    // A container gone before the load ends: the content has nowhere to go and is not shown.
    auto gone = runtime::MovieClip::create();
    auto late = VisualObject::make<RecordedVisual>(fileRecord("panel.anim", gone), log);
    // Dropped before settle(), so the container no longer exists when the load completes. The
    // object still gets its outer clip, but without a parent, and it does not count as available.
    gone.reset();
    settle();
    ASSERT_NE(late->outerClip(), nullptr);
    EXPECT_EQ(late->outerClip()->parent(), nullptr);
    EXPECT_FALSE(late->contentAvailable());
}

TEST_F(VisualReadiness, LibraryClassOffStageWaitsForTheStage) {
    auto panel = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    settle();
    auto holder = runtime::MovieClip::create();
    auto record = VisualObjectInitializer::create();
    record->setVisualObjectLibraryClass(panel->getLibraryClass("star"));
    record->setContainer(holder);
    auto star = VisualObject::make<RecordedVisual>(record, log);
    EXPECT_EQ(log.entries, (Entries{"createFromLibrary"}));
    stage().addChild(holder);
    EXPECT_EQ(log.entries, (Entries{"createFromLibrary", "outputObjectAdded", "enabled"}));
}

TEST_F(VisualReadiness, AdoptedClipReadyInsideCreateAndNamedAfterTheClip) {
    auto clip = squareOnStage(0, 0, "bt_next");
    auto vo = VisualObject::make<RecordedVisual>(withReadyMark(VisualObjectInitializer::create(clip)), log);
    // An adopted clip has nothing to load or create, so the log starts straight at the ready
    // handler, with no load or library event before it.
    EXPECT_EQ(log.entries,
              (Entries{"| ready handler, target is object: yes", "outputObjectAdded", "enabled"}));
    EXPECT_EQ(vo->loadType(), VisualObject::ALREADY_ON_STAGE);
    EXPECT_EQ(vo->name(), "bt_next");
    EXPECT_EQ(vo->content(), clip);
    EXPECT_EQ(vo->visualStyleMC(), clip);

    // A name set on the record wins over the clip's own name, here "chosen" over "square". A file
    // object without a name in its record has an empty one, since there is no clip to take it from
    // yet.
    auto named = VisualObjectInitializer::create(squareOnStage());
    named->setName("chosen");
    EXPECT_EQ(VisualObject::create(named)->name(), "chosen");
    EXPECT_EQ(VisualObject::create(fileRecord("panel.anim", containerOnStage()))->name(), "");
}

TEST_F(VisualReadiness, BitmapFileBecomesAClipHoldingTheSmoothedBitmap) {
    auto vo = VisualObject::create(fileRecord("tiny.png", containerOnStage()));
    settle();
    ASSERT_TRUE(vo->contentAvailable());
    // The picture is not the content itself: content is a clip whose single child is the Bitmap,
    // so code that expects a clip works for pictures too.
    ASSERT_EQ(vo->content()->numChildren(), 1);
    const auto* bitmap = vo->content()->getChildAt(0)->as<runtime::Bitmap>();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(bitmap->smoothing());
    EXPECT_EQ(bitmap->bitmapData()->width, 4);
}

TEST_F(VisualReadiness, HiddenAfterLoadHidesTheNewContentOnly) {
    auto record = fileRecord("panel.anim", containerOnStage());
    record->setShowVisualObjectAfterLoad(false);
    auto file = VisualObject::create(record);
    settle();
    // For a file, the flag hides the loaded root while the wrapper around it stays visible. show()
    // therefore changes nothing on screen here, as it acts on the wrapper.
    EXPECT_TRUE(file->outerClip()->visible());
    EXPECT_FALSE(file->content()->visible());
    file->show();
    EXPECT_FALSE(file->content()->visible()) << "show() makes the wrapper visible, not the loaded root";

    auto library = VisualObjectInitializer::create();
    library->setVisualObjectLibraryClass(file->getLibraryClass("star"));
    library->setContainer(containerOnStage());
    library->setShowVisualObjectAfterLoad(false);
    // With a library object the outer clip is the content, so the same flag hides the outer clip
    // itself.
    EXPECT_FALSE(VisualObject::create(library)->outerClip()->visible());
}

TEST_F(VisualReadiness, DisableBeforeReadinessOnlyAnnounces) {
    auto vo = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    vo->addEventListener(VisualObjectEvents::DISABLED,
                         [&](runtime::Event& e) { log.entries.push_back(e.type()); });
    vo->addEventListener(VisualObjectEvents::ENABLED,
                         [&](runtime::Event& e) { log.entries.push_back(e.type()); });
    // There is no content yet, so disabling sends its event and clears enabled(), but the state
    // does not last: readiness enables the object again, giving disabled and then enabled. The
    // load event is missing from the log because only these two types are listened to.
    vo->disable();
    EXPECT_FALSE(vo->enabled());
    settle();
    EXPECT_EQ(log.entries, (Entries{"disabled", "enabled"}));
    EXPECT_TRUE(vo->enabled());
}

TEST_F(VisualReadiness, DesktopTargetsLeaveTheLoadedRootRunning) {
    // Set before the object is created. The same panel file is stopped at frame 1 under the
    // fixture's default target in the first test, and keeps playing here.
    Defaults::TARGET_OS = OperatingSystem::WINDOWS;
    auto vo = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    settle();
    EXPECT_TRUE(vo->content()->isPlaying());
}

TEST_F(VisualReadiness, CustomFolderReplacesTheGraphicsFolder) {
    // Replaces the "visual\\" folder chosen by the fixture, so the default would now lead to
    // "elsewhere\\panel.anim". The load succeeds through the record's custom folder, which is
    // written with a forward slash.
    Defaults::ANIM_FILES_PATH = "elsewhere\\";
    auto record = fileRecord("panel.anim", containerOnStage());
    record->setCustomFilePath("visual/");
    auto vo = VisualObject::create(record);
    settle();
    EXPECT_TRUE(vo->contentAvailable());
}

TEST_F(VisualReadiness, ARecordWithoutSourceOrContainerIsRefused) {
    // Both refusals are thrown from create itself, with no need to advance the run: first a record
    // with neither source nor container, then one that names a file but has no container.
    EXPECT_THROW(VisualObject::create(VisualObjectInitializer::create()), runtime::Error);
    auto noContainer = VisualObjectInitializer::create();
    noContainer->setFileToLoad("panel.anim");
    EXPECT_THROW(VisualObject::create(noContainer), runtime::Error);
}

} // namespace
