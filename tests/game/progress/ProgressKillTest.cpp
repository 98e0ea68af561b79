// A writer killed at any moment leaves every progress file whole: the content before the write or after.
#include "runtime/services/ServiceTestSupport.hpp"

#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider.hpp"
#include "reusables/ZoboLegs/RewardsSystem/TextData.hpp"
#include "reusables/ZoboLegs/RewardsSystem/TextDataProvider.hpp"
#include "runtime/services/KeyValueStore.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Sets both the length of the test and its lower bound on progress: KILLS / 20 is 15, so more than
// 15 writers must get at least one step written.
constexpr int KILLS = 300;
// Backslashes as the shipped settings have them. The checks read the same files under
// data/Korvalo/ZoboTap - Tikolo with forward slashes, so the providers have to turn the separators
// themselves.
const std::string FOLDER_NAME = "Korvalo\\ZoboTap - Tikolo";

// The history record of step k: the step and five slots, so that a torn write shows.
std::string historyValue(long k) {
    // Step 7 gives "7,true,false,null,true,false". The fixed tail after the step lets a reader
    // rebuild the record from the number alone.
    return std::to_string(k) + ",true,false,null,true,false";
}
// Nine copies of the step, so a file mixing two writes cannot equal marksValue of either one.
nlohmann::json marksValue(long k) {
    return nlohmann::json::array({k, k, k, k, k, k, k, k, k});
}

// The step the whole history file holds, or -1 when it is not one whole record of some step.
long historyStep(const std::string& text) {
    // The parser accepts damaged text too, so its answer serves just to find a candidate step. The
    // verdict comes from the comparison with the full text below.
    const auto value = zobolegs::TextData(text).getStringData("playedGames");
    if (!value) return -1;
    // strtol stops at the first comma, so "7,true,..." gives 7. A value with no leading digits
    // gives 0 and is then rejected by the comparison, unless the text really is the record of step
    // 0.
    const long k = std::strtol(value->c_str(), nullptr, 10);
    return text == "string:playedGames:" + historyValue(k) ? k : -1;
}

long marksStep(const std::string& text) {
    // Text that does not decode, or an object without the marks, counts as torn and gives -1,
    // which matches no step that was ever written.
    const auto object = zobolegs::JSONDataProvider::decodeObject(text);
    if (!object || !object->contains("levelsMarks")) return -1;
    // The first mark names the candidate step. Comparing the whole object then demands the same
    // number in the other eight places and no further key beside levelsMarks.
    const long k = (*object)["levelsMarks"][0].get<long>();
    return *object == nlohmann::json{{"levelsMarks", marksValue(k)}} ? k : -1;
}

// Rewrites the three files from step `from` on, until it is killed.
[[noreturn]] void writeForever(const std::string& dataFolder, const std::string& storeFolder, long from) {
    // Made in the child after the fork, so each writer opens the files as a fresh start of the
    // program would.
    runtime::DesktopWrapper files(runtime::DesktopWrapper::Presence::Present);
    zobolegs::TextDataProvider history(files, dataFolder + FOLDER_NAME, "\\playingHistory.txt");
    zobolegs::JSONDataProvider marks(files, dataFolder + FOLDER_NAME, "\\marks_rewards.txt");
    runtime::KeyValueStore store(storeFolder);
    const auto score = store.open("topPunctaj");
    // The order is history, marks, score within each step. A kill between two of these calls
    // leaves the earlier file one step ahead, for example 13, 12, 12, which is allowed: each file
    // is whole by itself, not the three together.
    for (long k = from;; ++k) {
        history.addString("playedGames", historyValue(k));
        marks.saveObject("levelsMarks", marksValue(k));
        score->setNumber("punctaj", static_cast<double>(k));
    }
}

} // namespace

TEST(ProgressKillTest, EveryFileIsThePreviousOrTheNewContentAfterAKillAtAnyMoment) {
    TempFolder temp;
    const std::string dataFolder = temp / "data/";
    const std::string storeFolder = temp / "store";
    const std::string folder = temp / "data/Korvalo/ZoboTap - Tikolo";
    {
        // Step 0 is written in full before the first fork, so that a first writer killed before it
        // writes still leaves files to compare with the zeros below.
        runtime::DesktopWrapper files(runtime::DesktopWrapper::Presence::Present);
        zobolegs::TextDataProvider(files, dataFolder + FOLDER_NAME, "\\playingHistory.txt")
            .addString("playedGames", historyValue(0));
        zobolegs::JSONDataProvider(files, dataFolder + FOLDER_NAME, "\\marks_rewards.txt")
            .saveObject("levelsMarks", marksValue(0));
        runtime::KeyValueStore(storeFolder).open("topPunctaj")->setNumber("punctaj", 0);
    }

    // A fixed seed repeats the list of waits from run to run; where in a write each kill lands
    // still depends on the machine.
    std::mt19937 random(12);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 4000);
    long history = 0, marks = 0, score = 0;
    int interrupted = 0, advanced = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        // One above the highest step on disk. With 13, 13 and 12 left by the last writer, the next
        // starts at 14, so a value of 14 or more must be its own and any other value must equal
        // what that file held before.
        const long from = std::max({history, marks, score}) + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never returns from this call, so it cannot run on into the checks and the loop
        // that belong to the parent.
        if (child == 0) writeForever(dataFolder, storeFolder, from);
        // Every tenth writer is given long enough for many writes, whatever the machine's load.
        const int wait = kill % 10 == 9 ? 20000 : killAfterMicroseconds(random);
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child makes sure it is gone before the files are read; otherwise a late
        // write could change them between two checks.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";

        // A torn file gives -1, which is neither the previous step nor at least `from`, so the
        // assertions below catch it.
        const long historyNow = historyStep(TempFolder::read(folder + "/playingHistory.txt"));
        const long marksNow = marksStep(TempFolder::read(folder + "/marks_rewards.txt"));
        // A new store is opened in each round, so the number is the one a restarted program would
        // find; a missing number becomes -1 and fails in the same way.
        const auto record = runtime::KeyValueStore(storeFolder).open("topPunctaj");
        const long scoreNow = static_cast<long>(record->getNumber("punctaj").value_or(-1));
        ASSERT_TRUE(historyNow == history || historyNow >= from)
            << "kill " << kill << ": history " << historyNow;
        ASSERT_TRUE(marksNow == marks || marksNow >= from) << "kill " << kill << ": marks " << marksNow;
        ASSERT_TRUE(scoreNow == score || scoreNow >= from) << "kill " << kill << ": score " << scoreNow;
        // Counts rounds that end with the files at different steps. A round whose writer wrote
        // nothing counts again if the files already differed.
        interrupted += historyNow != marksNow || marksNow != scoreNow;
        // History is written first in each step, so it is the file that shows whether this writer
        // got anything done.
        advanced += historyNow >= from;
        history = historyNow;
        marks = marksNow;
        score = scoreNow;
    }
    EXPECT_GT(advanced, KILLS / 20) << "the writers got on";
    EXPECT_GT(interrupted, 0) << "some kills fell between the files' writes";
    EXPECT_FALSE(std::filesystem::exists(storeFolder + "/topPunctaj.json.corrupt"));

    // The next start removes what the killed writers left half-written.
    const auto temporaries = [&] {
        int count = 0;
        // Looks in the progress folder alone, not in the store's folder, and matches by the
        // ".tmp-" part of the name.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.path().filename().string().find(".tmp-") != std::string::npos;
        return count;
    };
    // Used for the failure message alone: it may be 0 when no kill hit a half-written file.
    const int left = temporaries();
    runtime::DesktopWrapper files(runtime::DesktopWrapper::Presence::Present);
    // Constructing the providers is enough to clear the leftovers; nothing is saved through them,
    // so the history must still show the step of the last round.
    zobolegs::TextDataProvider(files, dataFolder + FOLDER_NAME, "\\playingHistory.txt");
    zobolegs::JSONDataProvider(files, dataFolder + FOLDER_NAME, "\\marks_rewards.txt");
    EXPECT_EQ(temporaries(), 0) << left << " were left by the kills";
    EXPECT_EQ(historyStep(TempFolder::read(folder + "/playingHistory.txt")), history) << "and nothing else";
}
