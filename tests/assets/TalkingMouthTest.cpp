// The talking mouth against the loudness envelopes stored beside the built sentences: it is shut in a
// sentence's pauses and after its end, moves at the pace of syllables, and drives a real mouth clip.
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/TalkingMouth.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/anim/AnimReader.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/SymbolLibrary.hpp"
#include "runtime/media/SoundSystem.hpp"
#include "runtime/media/SpeechEnvelope.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using runtime::SpeechEnvelope;
using zobolegs::MouthShape;
using zobolegs::MouthTrack;

namespace {

const fs::path soundDir = fs::path{TIKOLO_DATA_DIR} / "sound";

// Gives an empty list when the folder is missing, where the iterator would throw, so the caller's
// count check reports it. Sorted because directory order is unspecified.
std::vector<fs::path> envelopes() {
    std::vector<fs::path> files;
    if (!fs::is_directory(soundDir)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(soundDir))
        if (entry.path().extension() == ".envelope") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs of at least `minMs` where the sound is far below its loudest moment: pauses, lead and tail.
struct Span {
    // Milliseconds from the start of the sound; the end is exclusive.
    double fromMs, toMs;
};
// Quiet means more than 25 below the peak: with a peak of -12, a level of -38 is quiet and -37 is
// not.
std::vector<Span> quietSpans(const SpeechEnvelope& e, double minMs) {
    std::vector<Span> spans;
    const auto& levels = e.levels();
    std::size_t i = 0;
    while (i < levels.size()) {
        if (levels[i] >= e.peak() - 25) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < levels.size() && levels[j] < e.peak() - 25)
            ++j;
        // With 10 ms steps and a minimum of 200, a run of 20 steps is kept and one of 19 is
        // dropped.
        if ((j - i) * e.stepMs() >= minMs) spans.push_back({i * e.stepMs(), j * e.stepMs()});
        // j has passed at least the step at i, so the outer loop always moves on.
        i = j;
    }
    return spans;
}

TEST(SpeechEnvelope, ReadsItsFormatAndRefusesOthers) {
    // Levels may be spread over several lines; four steps of 10 ms make the 40 ms checked below.
    const auto e = SpeechEnvelope::parse("tikolo-envelope 1\nstep 10\n-90 -20 -12\n-30\n", "t");
    EXPECT_EQ(e.levels(), (std::vector<int>{-90, -20, -12, -30}));
    EXPECT_EQ(e.peak(), -12);
    EXPECT_DOUBLE_EQ(e.lengthMs(), 40);
    // 25 ms falls in the third step, which covers 20 to 30 ms. The end is exclusive, so 40 ms
    // already counts as silence.
    EXPECT_EQ(e.levelAt(25), -12);
    EXPECT_EQ(e.levelAt(-1), SpeechEnvelope::SILENCE_DB);
    EXPECT_EQ(e.levelAt(40), SpeechEnvelope::SILENCE_DB);
    // In turn: empty text, another format number, a zero step, a level above zero, a level that is
    // no number, and one below -90, the lowest value accepted above.
    for (const char* bad : {"", "tikolo-envelope 2\nstep 10\n", "tikolo-envelope 1\nstep 0\n",
                            "tikolo-envelope 1\nstep 10\n-20 5\n", "tikolo-envelope 1\nstep 10\n-20 x\n",
                            "tikolo-envelope 1\nstep 10\n-91\n"}) {
        EXPECT_THROW(SpeechEnvelope::parse(bad, "t"), runtime::Error) << bad;
    }
    // A missing envelope is an ordinary case and gives null, unlike malformed text, which throws.
    EXPECT_EQ(SpeechEnvelope::readBeside("/nonexistent/a.mp3"), nullptr);
}

TEST(SpeechEnvelope, AFifoOrAHugeEnvelopeIsTakenAsNoneWithoutWaitingOrReadingIt) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tikolo-envelope-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "pipe.envelope").c_str(), 0600), 0); // no writer: opening it would wait
    std::ofstream(folder / "huge.envelope").close();
    // Grows the empty file to one byte over the limit without writing that much data.
    std::filesystem::resize_file(folder / "huge.envelope", SpeechEnvelope::MAX_FILE_BYTES + 1);
    // The sound's path is passed, and the envelope is looked for under the same stem; no mp3 needs
    // to exist.
    EXPECT_EQ(SpeechEnvelope::readBeside((folder / "pipe.mp3").string()), nullptr);
    EXPECT_EQ(SpeechEnvelope::readBeside((folder / "huge.mp3").string()), nullptr);
    std::filesystem::remove_all(folder);
}

TEST(TalkingMouth, IsShutInEverySentencesPausesAndAfterItsEnd) {
    const auto files = envelopes();
    // Without this, a data folder with no envelopes would pass, since the loop below would check
    // nothing.
    ASSERT_GT(files.size(), 50u) << "no envelopes in " << soundDir;
    int innerPauses = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        const auto envelope = SpeechEnvelope::parse(text.str(), file.string());
        const MouthTrack track(envelope);
        const double end = envelope.lengthMs();
        for (const Span& pause : quietSpans(envelope, 200)) {
            // Counts only pauses between spoken parts: a lead starts at 0 and a tail runs to the
            // end, so both are left out.
            if (pause.fromMs > 0 && pause.toMs < end) ++innerPauses;
            // The mouth may finish the shape it holds, then it shuts until the voice comes back.
            for (double t = pause.fromMs + MouthTrack::HOLD_MS + envelope.stepMs(); t < pause.toMs;
                 t += envelope.stepMs())
                ASSERT_EQ(track.at(t), MouthShape::Closed)
                    << "at " << t << " ms of a pause " << pause.fromMs << "-" << pause.toMs;
        }
        for (const double t : {end, end + 40, end + 5000})
            EXPECT_EQ(track.at(t), MouthShape::Closed);
        // It talks, and no faster than syllables: never more than 12 changes in any second.
        const auto& shapes = track.shapes();
        // A track that stayed shut would pass all the pause checks above, so the mouth must open
        // at least once.
        EXPECT_NE(std::find(shapes.begin(), shapes.end(), MouthShape::Open), shapes.end());
        std::vector<double> changes;
        for (std::size_t i = 1; i < shapes.size(); ++i)
            if (shapes[i] != shapes[i - 1]) changes.push_back(i * envelope.stepMs());
        // Compares each change with the twelfth before it. Changes 90 ms apart span 1080 ms and
        // pass; 80 ms apart they span 960 ms and fail.
        for (std::size_t i = 12; i < changes.size(); ++i)
            ASSERT_GT(changes[i] - changes[i - 12], 1000)
                << "13 changes within a second at " << changes[i] << " ms";
    }
    // Several sentences have two parts ("Nu de data aceasta. Data viitoare …"): their pause was seen.
    EXPECT_GT(innerPauses, 3);
}

// Time is virtual and moved on by rt.advance, so the sentence is stepped through frame by frame
// without waiting for real playback.
TEST(TalkingMouth, MovesTheMascotsMouthClipWithThePlayingSentence) {
    runtime::Runtime rt(runtime::Runtime::TimeKind::Virtual, 1);
    std::ifstream in(fs::path{TIKOLO_DATA_DIR} / "graphics" / "common" / "zoboStates.anim");
    std::ostringstream text;
    text << in.rdbuf();
    const auto library =
        runtime::SymbolLibrary::create(runtime::AnimReader::parse(text.str(), "zoboStates.anim"));
    const auto mouthClip = library->instantiateClip("ZoboMouth");
    rt.stage().addChild(mouthClip);

    rt.sound().setDataFolder(runtime::DataFolder::at(TIKOLO_DATA_DIR));
    const auto sound = rt.sound().loadSound("data/sound/common/gresit_10.mp3");
    ASSERT_NE(sound->envelope(), nullptr);
    const MouthTrack track(*sound->envelope());
    zobolegs::TalkingMouth mouth;
    const auto playback = sound->play();
    // The mouth gets the playback for its position and the envelope for its shapes before speak
    // hands it the clip to move.
    mouth.follow(playback, sound->envelope());
    ASSERT_TRUE(mouth.speak(mouthClip, "play", "stop"));
    // The half-open mouth is the frame labelled "play" and the open one is the frame right after
    // it.
    const int stopFrame = mouthClip->frameOfLabel("stop"), playFrame = mouthClip->frameOfLabel("play");
    std::set<int> seen;
    // Runs 400 ms past the sound's end, so the shutting of the mouth is checked as well.
    for (double t = 0; t < sound->lengthMs() + 400; t += zobolegs::TalkingMouth::FRAME_MS) {
        // Past the end, the position is held at the sound's length, so the expected shape is the
        // one at the end.
        const double at = std::min(playback->positionMs(), sound->lengthMs());
        const int expected = track.at(at) == MouthShape::Closed ? stopFrame
                             : track.at(at) == MouthShape::Half ? playFrame
                                                                : playFrame + 1;
        ASSERT_EQ(mouthClip->currentFrame(), expected) << "at " << at << " ms";
        // The clip must stand still: if its own timeline ran, it would leave the frame chosen for
        // the current loudness.
        ASSERT_FALSE(mouthClip->isPlaying());
        seen.insert(mouthClip->currentFrame());
        rt.advance(zobolegs::TalkingMouth::FRAME_MS);
    }
    // Proves that the sentence exercised all three shapes, so the comparison in the loop was not
    // met by a shut mouth alone.
    EXPECT_EQ(seen, (std::set<int>{stopFrame, playFrame, playFrame + 1}));
    EXPECT_EQ(mouthClip->currentFrame(), stopFrame); // after the end
    mouth.rest();
}

} // namespace
