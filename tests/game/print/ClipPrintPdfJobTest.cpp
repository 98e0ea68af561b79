/*
 * Prints clips through a ClipPrintPdfJob and checks the rendered page, the command run, the events
 * and the removal of the PDF. Most tests replace the print command with a RecordingSpawner that
 * answers at once, and LentJob lets a test keep the job so that it can read the page image after
 * the print is over. The last test runs a real but slow command, to show that startPrint returns
 * without waiting for it.
 */
#include "PrintFixture.hpp"

#include "reusables/ZoboLegs/utils/ClipPrintPdfJob.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// The print command, played by the test: it answers with a fixed status and notes what it was given.
class RecordingSpawner : public runtime::ProcessSpawner {
public:
    // A number stands for the command's exit status; an empty optional stands for a command that
    // could not be run.
    explicit RecordingSpawner(std::optional<int> status) : status_(status) {}
    // Always reports failure, so a print can succeed here only by way of run().
    bool start(const std::vector<std::string>&) override { return false; }
    std::optional<int> run(const std::vector<std::string>& argv) override {
        calls.push_back(argv);
        // The size is tested first so that argv[2] exists. The file has to be read during the
        // call, because the job deletes it once it has been sent.
        fileWasPdf = argv.size() == 3 && TempFolder::read(argv[2]).starts_with("%PDF-");
        return status_;
    }
    std::vector<std::vector<std::string>> calls;
    bool fileWasPdf = false;

private:
    std::optional<int> status_;
};

// Lends a job that the test keeps to the print, which drops its job when done.
class LentJob : public ClipPrintJob {
public:
    // Holds a plain reference, so the lent job must outlive the print that owns this wrapper.
    explicit LentJob(ClipPrintJob& job) : job_(job) {}
    bool start() override { return job_.start(); }
    double pageWidth() const override { return job_.pageWidth(); }
    double pageHeight() const override { return job_.pageHeight(); }
    ClipPrintPageFit::Orientation orientation() const override { return job_.orientation(); }
    void addPage(const runtime::DisplayObject& clip, const runtime::Rect& area) override {
        job_.addPage(clip, area);
    }
    void send(std::function<void(const std::string& failure)> done) override { job_.send(std::move(done)); }

private:
    ClipPrintJob& job_;
};

class ClipPrintPdfJobTest : public PrintFixture {
protected:
    // The spawner is shared, not handed over, so a test can keep its own pointer and look at the
    // recorded calls afterwards.
    std::unique_ptr<ClipPrintPdfJob> job(std::shared_ptr<RecordingSpawner> spawner) {
        ClipPrintPdfOptions options;
        options.dotsPerInch = 72; // one pixel per point keeps the page small
        options.folder = temp.path();
        return std::make_unique<ClipPrintPdfJob>(options, std::move(spawner));
    }

    // The red span of a row or a column of the page: first and last red pixel.
    static std::pair<int, int> redSpan(const runtime::BitmapData& page, bool row, int at) {
        const int length = row ? page.width : page.height;
        int first = -1, last = -1;
        for (int i = 0; i < length; ++i) {
            const std::uint32_t pixel = row ? page.at(i, at) : page.at(at, i);
            // Counts fully opaque pure red alone. Blended pixels at the clip's edge are left out,
            // which is why the tests allow a pixel or so of difference.
            if (pixel == 0xFFFF0000u) {
                if (first < 0) first = i;
                last = i;
            }
        }
        // Returns the pixels free before and after the red, not the two positions: on a row of 596
        // with red from 45 to 550 it gives 45 and 596 − 1 − 550 = 45. Without any red it gives −1
        // and the full length.
        return {first, length - 1 - last};
    }

    TempFolder temp;
};

TEST_F(ClipPrintPdfJobTest, AnUnturnedClipPrintsCentredAcrossThePage) {
    const auto tall = clip(300, 500);
    const auto spawner = std::make_shared<RecordingSpawner>(0);
    const auto pdf = job(spawner);
    const auto print = listenTo(ClipPrint::create(tall, std::make_unique<LentJob>(*pdf)));
    print->startPrint();
    run.advance(1);
    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "pageFitDone", "printFinished"));

    const runtime::BitmapData& page = *pdf->pageImage();
    // At 72 dots per inch a point is a pixel, and the A4 size of 595.28 × 841.89 is rounded up to
    // whole pixels.
    EXPECT_EQ(page.width, 596);
    EXPECT_EQ(page.height, 842);
    const auto [left, right] = redSpan(page, true, page.height / 2);
    // A 300 × 500 clip fitted to the page height is about 505.1 wide, which leaves (595.3 − 505.1)
    // / 2, or about 45, on each side.
    EXPECT_NEAR(left, 45, 1);
    EXPECT_NEAR(left, right, 1) << "the free space is shared equally";
    const auto [top, bottom] = redSpan(page, false, page.width / 2);
    EXPECT_LE(top + bottom, 1);

    ASSERT_EQ(spawner->calls.size(), 1u);
    EXPECT_EQ(spawner->calls[0][0], "lp");
    EXPECT_TRUE(spawner->fileWasPdf);
    EXPECT_TRUE(std::filesystem::is_empty(temp.path())) << "the PDF is removed once sent";
}

TEST_F(ClipPrintPdfJobTest, ATurnedClipPrintsCentredDownThePage) {
    const auto wide = clip(800, 600);
    const auto pdf = job(std::make_shared<RecordingSpawner>(0));
    ClipPrint::create(wide, std::make_unique<LentJob>(*pdf))->startPrint();
    run.advance(1);

    const runtime::BitmapData& page = *pdf->pageImage();
    const auto [left, right] = redSpan(page, true, page.height / 2);
    EXPECT_LE(left + right, 2) << "turned, the clip is as wide as the page (the last pixel is partly off it)";
    const auto [top, bottom] = redSpan(page, false, page.width / 2);
    // Turned, the 800 × 600 clip is about 793.7 long at full page width, so (841.9 − 793.7) / 2
    // leaves about 24 at the top and the same at the bottom.
    EXPECT_NEAR(top, 24, 1);
    EXPECT_NEAR(top, bottom, 1);
}

TEST_F(ClipPrintPdfJobTest, WhereNoPrinterTakesTheJobThePrintFailsAndSaysSo) {
    // The first status is a command that ran and failed, the second one that could not run. Both
    // end in the same printError event; only the debug text tells them apart.
    for (const auto status : {std::optional<int>(1), std::optional<int>()}) {
        events.clear();
        const auto print =
            listenTo(ClipPrint::create(clip(200, 100), job(std::make_shared<RecordingSpawner>(status))));
        print->startPrint();
        run.advance(1);
        EXPECT_THAT(events, ElementsAre("prepareForPageFit", "pageFitDone", "printError"));
    }
    EXPECT_TRUE(debug.any("no printer took the job"));
    EXPECT_TRUE(debug.any("the print command lp is missing"));
    // The PDF is removed after a failed print as well.
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

TEST_F(ClipPrintPdfJobTest, ASlowPrintCommandDoesNotHoldTheGame) {
    // An lp that takes two seconds to queue the job.
    const std::string bin = temp / "bin";
    std::filesystem::create_directory(bin);
    TempFolder::write(bin + "/lp", "#!/bin/sh\nsleep 2\nexit 0\n");
    std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + savedPath).c_str(), 1);

    ClipPrintPdfOptions options;
    options.dotsPerInch = 72;
    // A folder apart from "bin", so that the final check for emptiness sees the job's files and
    // not the script.
    options.folder = temp / "pages";
    std::filesystem::create_directory(options.folder);
    const auto print = listenTo(ClipPrint::create(
        clip(200, 100),
        std::make_unique<ClipPrintPdfJob>(options, std::make_shared<runtime::SystemProcessSpawner>())));
    const auto started = std::chrono::steady_clock::now();
    print->startPrint();
    // The script sleeps for two seconds, so returning within one proves that startPrint did not
    // wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "pageFitDone"));

    // The command runs in real time, so the loop sleeps as well as advancing the run, until the
    // third event arrives. The limit of 20 seconds keeps a print that never ends from hanging the
    // test.
    while (events.size() < 3 && std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        run.advance(50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "pageFitDone", "printFinished"));
    EXPECT_TRUE(std::filesystem::is_empty(options.folder)) << "the page's file is removed once lp is done";
}

} // namespace
