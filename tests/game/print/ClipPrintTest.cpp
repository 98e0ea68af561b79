/*
 * Runs ClipPrint against a fake print job and checks the order of its events, the numbers the job
 * is given and the state of the clip afterwards. The job copies the clip's rotation and scale when
 * the page is added, so a test can compare the turned clip on the page with the restored clip
 * later. The fake answers a sent job through the scheduler, so the closing event of a sent print
 * needs run.advance(1), while a refused or missing job is reported within startPrint().
 */
#include "PrintFixture.hpp"

#include "runtime/display/Shape.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;
using Orientation = ClipPrintPageFit::Orientation;

namespace {

class ClipPrintTest : public PrintFixture {};

TEST_F(ClipPrintTest, AWideClipOnAPortraitPageIsTurnedPrintedAndPutBack) {
    const auto wide = clip(800, 600);
    // The clip measures 400 by 360 at these scales, still wider than high, so a portrait page
    // turns it. The factors differ so that an even scale on the page can be told from the restored
    // 0.5 and 0.6.
    wide->setScaleX(0.5);
    wide->setScaleY(0.6);
    // The job writes through a reference to this record, so the record is declared before the
    // print and outlives it.
    FakePrintJob::Record job;
    const auto print =
        listenTo(ClipPrint::create(wide, std::make_unique<FakePrintJob>(job, Orientation::Portrait)));
    print->addEventListener(ClipPrint::PAGE_FIT_DONE, [&](runtime::Event&) {
        job.frameOnClip = print->frame() != nullptr && print->frame()->parent() == wide.get();
    });
    print->startPrint();
    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "pageFitDone")) << "the answer comes later";
    run.advance(1);

    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "pageFitDone", "printFinished"));
    EXPECT_EQ(print->turnApplied(), 90);
    EXPECT_EQ(job.pages, 1);
    EXPECT_TRUE(job.sent);
    EXPECT_TRUE(job.frameOnClip) << "the guide is on the clip until the page is added";
    EXPECT_EQ(job.rotation, 90);
    EXPECT_DOUBLE_EQ(job.scaleX, job.scaleY);
    // After the quarter turn the area's height lies along the 595 of the page width, and its width
    // along the 842 of the height.
    EXPECT_NEAR(job.area.height * job.scaleX, 595, 1e-6) << "turned, the area fills the page";
    EXPECT_NEAR(job.area.width * job.scaleX, 842, 1e-6);

    EXPECT_EQ(wide->rotation(), 0);
    EXPECT_DOUBLE_EQ(wide->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(wide->scaleY(), 0.6);
    EXPECT_DOUBLE_EQ(wide->width(), 400);
    EXPECT_DOUBLE_EQ(wide->height(), 360);
    EXPECT_EQ(wide->numChildren(), 0) << "the guide is gone";
}

TEST_F(ClipPrintTest, ACancelledDialogLeavesTheClipUntouched) {
    const auto square = clip(300, 300);
    FakePrintJob::Record job;
    const auto print = listenTo(
        ClipPrint::create(square, std::make_unique<FakePrintJob>(job, Orientation::Landscape, false)));
    print->startPrint();
    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "printCancelled"));
    EXPECT_EQ(square->rotation(), 0);
    EXPECT_EQ(square->numChildren(), 0);
    EXPECT_EQ(job.pages, 0);
}

TEST_F(ClipPrintTest, AFailedSendReportsAnErrorAfterTheFitAndRestoresTheClip) {
    const auto square = clip(300, 300);
    // A start at 10 degrees shows that the old rotation is put back, not simply zero.
    square->setRotation(10);
    FakePrintJob::Record job;
    const auto print = listenTo(
        ClipPrint::create(square, std::make_unique<FakePrintJob>(job, Orientation::Landscape, true, true)));
    print->startPrint();
    run.advance(1);
    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "pageFitDone", "printError"));
    EXPECT_EQ(print->turnApplied(), 90) << "a square clip turns on a landscape page";
    EXPECT_DOUBLE_EQ(square->rotation(), 10);
    EXPECT_DOUBLE_EQ(square->scaleX(), 1);
    EXPECT_EQ(square->numChildren(), 0);
    EXPECT_TRUE(debug.any("the printer is on fire"));
}

TEST_F(ClipPrintTest, WithoutAClipThereIsAnErrorAndNoJob) {
    FakePrintJob::Record job;
    const auto print =
        listenTo(ClipPrint::create(nullptr, std::make_unique<FakePrintJob>(job, Orientation::Portrait)));
    print->startPrint();
    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "printError"));
    // The fake would set this to true if start() were called.
    EXPECT_FALSE(job.started);
}

TEST_F(ClipPrintTest, AClipOffTheStageIsComposedOnceItArrives) {
    const auto tall = clip(300, 500, false);
    FakePrintJob::Record job;
    const auto print =
        listenTo(ClipPrint::create(tall, std::make_unique<FakePrintJob>(job, Orientation::Portrait)));
    print->startPrint();
    EXPECT_THAT(events, ElementsAre("prepareForPageFit"));
    EXPECT_EQ(print->turnApplied(), 0);
    run.stage().addChild(tall);
    run.advance(1);
    EXPECT_THAT(events, ElementsAre("prepareForPageFit", "pageFitDone", "printFinished"));
    EXPECT_NEAR(job.area.width * job.scaleX, 595, 1e-6);
    EXPECT_NEAR(job.area.height * job.scaleX, 842, 1e-6);
    // The second call does not even send prepareForPageFit again.
    print->startPrint();
    EXPECT_EQ(events.size(), 3u) << "one print per object";
}

TEST_F(ClipPrintTest, AListenerThatDropsThePrintDoesNotCutItShort) {
    const auto wide = clip(800, 600);
    FakePrintJob::Record job;
    auto print = ClipPrint::create(wide, std::make_unique<FakePrintJob>(job, Orientation::Landscape));
    // This drops the test's only pointer in the middle of the print, so the print has to stay
    // alive by other means until the job answers. The next listener therefore captures the flag
    // and does not touch the print.
    print->addEventListener(ClipPrint::PAGE_FIT_DONE, [&](runtime::Event&) { print.reset(); });
    bool finished = false;
    print->addEventListener(ClipPrint::PRINT_FINISHED, [&](runtime::Event&) { finished = true; });
    print->startPrint();
    run.advance(1);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(job.sent);
    EXPECT_DOUBLE_EQ(wide->scaleX(), 1);
}

} // namespace
