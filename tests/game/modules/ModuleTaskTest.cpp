/*
 * Drives ModuleTask without the loader: lists of sounds, pausing, stopping, a missing file, and
 * the real mascot whose mouth moves with the speech. The task() helper builds a task on the stage
 * without a mascot, writes its events into log and keeps it in tasks, so that the fixture can
 * unload it at the end. The tests then move the simulated clock and compare the log exactly, so an
 * extra event fails as well as a missing one. One test leaves tasks aside and checks how a visual
 * object adopts a clip that already exists.
 */
#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/FloatingTools/ZoboStates.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/TalkingMouth.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/media/SpeechEnvelope.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class ModuleTaskTest : public ModuleScene {
protected:
    // A task's owner unloads it before letting it go.
    ~ModuleTaskTest() override {
        // This runs before ModuleScene takes down the stage and the sound. Some tests have already
        // unloaded their task and left it in the list, so unload() has to bear a second call.
        for (const auto& made : tasks)
            made->unload();
    }
    // Without a mascot the task must have the stage. With interruption set it also lays its
    // tap-to-stop overlay there.
    std::shared_ptr<ModuleTask> task(std::vector<std::string> sounds, bool interruption = true) {
        auto made = std::make_shared<ModuleTask>(std::move(sounds), nullptr, &run_.stage(), interruption);
        tasks.push_back(made);
        using E = ModuleTaskEvent;
        for (const auto* type : {&E::MODULE_TASK_SOUND_STARTED, &E::MODULE_TASK_SOUND_COMPLETE,
                                 &E::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE, &E::MODULE_TASK_INTERRUPTED,
                                 &E::MODULE_TASK_SOUNDS_LIST_LOADED})
            made->addEventListener(*type, [this](runtime::Event& e) {
                const auto* task = e.as<ModuleTaskEvent>();
                // Only a completed sound carries its index, so the first one is logged as
                // "moduleTaskSoundComplete 0" while the other events are logged by type alone.
                log.push_back(e.type() + (task && e.type() == ModuleTaskEvent::MODULE_TASK_SOUND_COMPLETE
                                              ? " " + std::to_string(task->lastSoundIndex)
                                              : ""));
            });
        return made;
    }
    std::vector<std::string> log;
    std::vector<std::shared_ptr<ModuleTask>> tasks;
};

TEST_F(ModuleTaskTest, ASpokenListReportsEachSoundThenItsEnd) {
    auto spoken = task({"common/acasa.mp3", "common/ajutor.mp3", "common/inapoi.mp3"});
    EXPECT_TRUE(log.empty()) << "the constructor sends nothing";
    EXPECT_DOUBLE_EQ(spoken->currentTime(), 0);
    speakTask();
    // Three sounds give indexes 0 to 2 and then a single end. The list given to the constructor
    // logs no start and no loaded list, unlike one set later with setTaskSoundsList().
    EXPECT_THAT(log, ElementsAre("moduleTaskSoundComplete 0", "moduleTaskSoundComplete 1",
                                 "moduleTaskSoundComplete 2", "moduleTaskAudioSequenceComplete"));
    EXPECT_DOUBLE_EQ(spoken->currentTime(), 0);
    EXPECT_EQ(spoken->interruptVisualObject()->outerClip()->parent(), &run_.stage())
        << "the overlay is on the stage";
    // Unloading also lets go of the overlay, so the task gives back no visual object afterwards.
    spoken->unload();
    EXPECT_FALSE(spoken->interruptVisualObject());
}

TEST_F(ModuleTaskTest, PauseAndResumeSayNothingAndANewListStartsAtOnce) {
    auto spoken = task({"common/acasa.mp3"});
    settle(300);
    ASSERT_TRUE(spoken->isPlaying());
    spoken->pauseTask();
    // The position is read after the pause and again 500 ms later. Equal values show that the
    // pause holds the sound in place and does not merely silence it.
    const double at = spoken->currentTime();
    EXPECT_GT(at, 0);
    settle(500);
    EXPECT_DOUBLE_EQ(spoken->currentTime(), at);
    spoken->resumeTask();
    EXPECT_TRUE(log.empty());

    // The list is replaced while the first sound is still under way. The new list reports its
    // start, but the old one reports neither an interruption nor an end.
    spoken->setTaskSoundsList({"common/ajutor.mp3"});
    EXPECT_THAT(log, ElementsAre("moduleTaskStarted"))
        << "at once, before the files load, and no interruption";
    EXPECT_DOUBLE_EQ(spoken->audioObject()->volume(), 0.7);
    speakTask();
    EXPECT_THAT(log, ElementsAre("moduleTaskStarted", "moduleTaskSoundsListLoaded",
                                 "moduleTaskSoundComplete 0", "moduleTaskAudioSequenceComplete"));
}

TEST_F(ModuleTaskTest, WithoutTheOverlayPressesPassButStopStillStops) {
    auto spoken = task({"common/acasa.mp3"}, false);
    EXPECT_FALSE(spoken->interruptVisualObject());
    settle(300);
    // Switching the overlay off removes only the tap as a way to stop; a call from code still
    // interrupts the task.
    spoken->stopTask();
    EXPECT_THAT(log, ElementsAre("moduleTaskInterrupted"));
    spoken->stopTask();
    EXPECT_EQ(log.size(), 1u) << "a task that is not playing reports nothing";
}

TEST_F(ModuleTaskTest, AMissingFileCountsAsSpokenAndNeitherMascotNorStageIsRefused) {
    auto spoken = task({"common/nothing_here.mp3"});
    settle();
    // No sound was ever finished, so the index is -1, but the sequence still reports its end.
    // Whoever waits for that end is not held up by a missing file.
    EXPECT_THAT(log, ElementsAre("moduleTaskSoundComplete -1", "moduleTaskAudioSequenceComplete"));
    try {
        // The constructor itself throws, so no task comes into being and nothing has to be put in
        // tasks or unloaded.
        ModuleTask none({"a.mp3"}, nullptr, nullptr);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.what(), ModuleTask::NO_MASCOT_NOR_STAGE_ERROR);
    }
}

TEST_F(ModuleTaskTest, AnOverlayAdoptsANamedClipOnlyWhenTheContainerHoldsIt) {
    // The named clip must already be in the container when the object is made, because adoption
    // looks it up at that moment and does not wait for it.
    auto container = runtime::MovieClip::create();
    run_.stage().addChild(container);
    auto clip = runtime::MovieClip::create();
    clip->setName("zoboMc");
    container->addChild(clip);
    auto settings = std::make_shared<FloatingToolInitializer>();
    settings->container = container;
    settings->location = runtime::Point{12, 34};
    settings->setName("zoboMc");
    std::vector<std::string> order;
    settings->floatingToolConstructedHandler = [&](FloatingTool&) { order.push_back("handler"); };
    auto mascot = VisualObject::make<tests::TestMascot>(settings);
    order.push_back("returned");
    EXPECT_THAT(order, ElementsAre("handler", "returned")) << "an adopted clip is ready inside create()";
    // The location in the settings is applied to the adopted clip too, so its x becomes 12.
    EXPECT_DOUBLE_EQ(clip->x(), 12);
    mascot->unload();

    // The same settings are used again with a name that no child of the container bears, so the
    // lookup fails and the error tells which name was sought.
    settings->setName("nobody");
    try {
        (void)VisualObject::make<tests::TestMascot>(settings);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "[object TestMascot] : Clipul cu numele nobody nu a fost gasit pe stage. Verificati numele sau "
            "daca acesta este deja instantiat in momentul crearii obiectului [object TestMascot]");
    }
}

// The real mascot speaks a real two-part sentence: his mouth follows it, shut in its pause and at its end.
TEST_F(ModuleTaskTest, TheMascotsMouthFollowsTheSpokenSentence) {
    const std::string sentence = "common/corect_4.mp3";
    // The envelope is read from the build's data folder. The sound played below comes through a
    // link to that same folder, so both describe one recording.
    const auto envelope =
        runtime::SpeechEnvelope::readBeside(std::string(TIKOLO_DATA_DIR) + "/sound/" + sentence);
    ASSERT_NE(envelope, nullptr);
    // The pause between its two parts: far under its loudest moment for a good while.
    const auto& levels = envelope->levels();
    // Quiet is measured against the loudest level: with a peak of 60, a level of 34 is quiet and
    // one of 35 is not.
    const auto quiet = [&](std::size_t i) { return levels[i] < envelope->peak() - 25; };
    double pauseFrom = -1, pauseTo = -1;
    // Finds the first quiet stretch with speech on both sides. With steps of 10 ms, a stretch from
    // index 40 up to 75 lasts 350 ms and gives a pause from 400 to 750.
    for (std::size_t i = 1; i < levels.size() && pauseFrom < 0; ++i) {
        // A stretch is examined only where it begins, right after a loud level. Starting at index
        // 1 leaves out any silence at the head of the recording.
        if (!quiet(i) || quiet(i - 1)) continue;
        std::size_t j = i;
        while (j < levels.size() && quiet(j))
            ++j;
        // A stretch that runs to the end of the levels is the silence after the sentence and not a
        // pause within it; one under 300 ms is too short to watch.
        if (j < levels.size() && (j - i) * envelope->stepMs() >= 300) {
            pauseFrom = i * envelope->stepMs();
            pauseTo = j * envelope->stepMs();
        }
    }
    ASSERT_GT(pauseFrom, 0) << "the sentence has no pause";

    auto container = runtime::MovieClip::create();
    run_.stage().addChild(container);
    auto settings = std::make_shared<FloatingToolInitializer>();
    settings->container = container;
    settings->setFilename(Defaults::ZOBO_STATES_FILENAME);
    auto mascot = VisualObject::make<ZoboStates>(settings, false);
    // The mascot's graphics come from a file, so its content is there only after the clock has
    // moved, unlike an adopted clip.
    settle();
    ASSERT_TRUE(mascot->content());

    // The task gets the mascot as a plain pointer and does not own it, so at the end the task is
    // unloaded before the mascot.
    auto spoken = std::make_shared<ModuleTask>(std::vector<std::string>{sentence}, mascot.get(), nullptr);
    tasks.push_back(spoken);
    ASSERT_EQ(mascot->stateFrame(), ZoboStates::ZOBO_SPEAKING_FRAME);
    const auto mouth = mascot->speakingMouth();
    ASSERT_NE(mouth, nullptr);
    // The shut mouth is the frame labelled "stop"; the open one is the frame right after the label
    // "play".
    const int closed = mouth->frameOfLabel("stop"), open = mouth->frameOfLabel("play") + 1;
    EXPECT_TRUE(mouth->isPlaying()) << "before the sentence starts the mouth talks by itself";

    // The mouth may finish the shape it holds and wait for its next frame, then it shuts.
    const double settleMs =
        zobolegs::MouthTrack::HOLD_MS + zobolegs::TalkingMouth::FRAME_MS + envelope->stepMs();
    bool opened = false, shutInPause = false;
    while (!spoken->isPlaying())
        settle(10);
    // Each turn moves the clock by 10 ms, so the guard ends the loop after 10 simulated seconds if
    // the sentence never stops.
    for (int guard = 0; spoken->isPlaying() && guard < 1000; ++guard) {
        const double at = spoken->currentTime();
        // While the sentence plays, the mouth clip must not run by itself, or its own frames would
        // overwrite the shapes taken from the speech.
        ASSERT_FALSE(mouth->isPlaying()) << "at " << at << " ms the sentence moves the mouth";
        opened = opened || mouth->currentFrame() == open;
        if (at > pauseFrom + settleMs && at < pauseTo) {
            ASSERT_EQ(mouth->currentFrame(), closed) << "at " << at << " ms, in the pause";
            shutInPause = true;
        }
        settle(10);
    }
    EXPECT_TRUE(opened);
    // Shows that at least one sample fell inside the pause. Without it the check in the loop could
    // be passed by never being reached.
    EXPECT_TRUE(shutInPause);
    EXPECT_EQ(mouth->currentFrame(), closed) << "after the end";
    EXPECT_FALSE(mouth->isPlaying());
    EXPECT_EQ(mascot->stateFrame(), ZoboStates::ZOBO_WAITING_FRAME);
    spoken->unload();
    mascot->unload();
}

} // namespace
