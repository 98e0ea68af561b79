/*
 * Calls the operations of a finished VisualObject and compares the events it sends with the state
 * it ends in. Tests on a clip already on the stage can act at once; those that load "panel.anim"
 * call settle() first when they need the outer clip or the library. Listeners are attached after
 * create(), so the events of becoming ready stay out of the log.
 */
#include "VisualTestSupport.hpp"

#include <gtest/gtest.h>

using namespace visualtest;

namespace {

using Entries = std::vector<std::string>;

class VisualOperations : public VisualTest {
protected:
    EventLog log;
};

TEST_F(VisualOperations, EveryCallAnnouncesItselfOnlyTheFirstChangesState) {
    auto clip = squareOnStage();
    auto vo = VisualObject::create(VisualObjectInitializer::create(clip));
    log.listenOwnTypes(*vo);
    vo->enable();
    vo->enable();
    vo->lockInput();
    vo->lockInput();
    vo->unlockInput();
    vo->disable();
    vo->disable();
    // Unlocking does not enable: enabled and inputLocked are separate states, so the object ends
    // disabled and unlocked.
    vo->unlockInput();
    EXPECT_EQ(log.entries, (Entries{"enabled", "enabled", "inputLocked", "inputLocked", "inputUnlocked",
                                    "disabled", "disabled", "inputUnlocked"}));
    EXPECT_FALSE(vo->enabled());
    EXPECT_FALSE(vo->inputLocked());
}

TEST_F(VisualOperations, ShowAndHideSendTheirEventFirst) {
    auto clip = squareOnStage();
    auto vo = VisualObject::create(VisualObjectInitializer::create(clip));
    vo->addEventListener(VisualObjectEvents::HIDE, [&](runtime::Event&) {
        // Reads the clip from inside the listener, the one moment that shows whether the event
        // precedes the change of visibility.
        log.mark(clip->visible() ? "hide: still visible" : "hide: already hidden");
    });
    vo->addEventListener(VisualObjectEvents::SHOW, [&](runtime::Event&) {
        log.mark(clip->visible() ? "show: already visible" : "show: still hidden");
    });
    vo->hide();
    vo->show();
    EXPECT_EQ(log.entries, (Entries{"| hide: still visible", "| show: still hidden"}));
    EXPECT_TRUE(clip->visible());

    // Without an outer clip they only announce.
    auto loading = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    log.listen(*loading, {VisualObjectEvents::SHOW, VisualObjectEvents::HIDE});
    loading->hide();
    loading->show();
    // Two entries from the first object plus two from this one.
    EXPECT_EQ(log.entries.size(), 4u);
}

TEST_F(VisualOperations, TimelineOperationsDriveTheOuterClip) {
    auto holder = containerOnStage();
    auto vo = VisualObject::create(fileRecord("panel.anim", holder));
    // Needed before the calls below, which read outerClip() directly.
    settle();
    log.listen(*vo, {VisualObjectEvents::PLAY, VisualObjectEvents::PAUSE, VisualObjectEvents::RESUME,
                     VisualObjectEvents::STOP});
    vo->stop();
    EXPECT_FALSE(vo->outerClip()->isPlaying());
    vo->play();
    EXPECT_TRUE(vo->outerClip()->isPlaying());
    vo->pause();
    vo->resume();
    EXPECT_EQ(log.entries,
              (Entries{"stopOutputObject", "playOutputObject", "pauseOutputObject", "resumeOutputObject"}));
}

TEST_F(VisualOperations, LibraryClassesOfTheLoadedFile) {
    auto vo = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    settle();
    const LibraryClass star = vo->getLibraryClass("star");
    EXPECT_EQ(star.name, "star");
    // Instantiating shows that the returned class is usable with the loaded library and does not
    // merely carry the requested name.
    EXPECT_EQ(star.instantiate()->className(), "star");
    try {
        vo->getLibraryClass("moon");
        // Without this a lookup that returned normally for the unknown name would pass unnoticed.
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "Class name moon not found in the loaded anim object.");
    }
}

} // namespace
