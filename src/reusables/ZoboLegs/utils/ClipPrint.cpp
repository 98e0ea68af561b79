#include "reusables/ZoboLegs/utils/ClipPrint.hpp"

#include "reusables/ZoboLegs/utils/ClipPrintPdfJob.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Shape.hpp"

namespace zobolegs {
namespace {

struct MakeShared : ClipPrint {
    MakeShared(std::shared_ptr<runtime::DisplayObjectContainer> clip, std::unique_ptr<ClipPrintJob> job)
        : ClipPrint(std::move(clip), std::move(job)) {}
};

} // namespace

std::shared_ptr<ClipPrint> ClipPrint::create(std::shared_ptr<runtime::DisplayObjectContainer> clip,
                                             std::unique_ptr<ClipPrintJob> job) {
    return std::make_shared<MakeShared>(std::move(clip), std::move(job));
}

ClipPrint::ClipPrint(std::shared_ptr<runtime::DisplayObjectContainer> clip, std::unique_ptr<ClipPrintJob> job)
    : clip_(std::move(clip)), job_(std::move(job)) {}

ClipPrint::~ClipPrint() {
    removeFrame();
}

void ClipPrint::startPrint() {
    if (started_) {
        runtime::debugLog("ClipPrint: serves one print; startPrint ignored");
        return;
    }
    started_ = true;
    dispatchEvent(PREPARE_FOR_PAGE_FIT);
    if (!clip_) {
        fail("there is no clip to print");
        return;
    }
    if (!job_) job_ = std::make_unique<ClipPrintPdfJob>();
    if (!job_->start()) {
        job_.reset();
        dispatchEvent(PRINT_CANCELLED);
        return;
    }
    prepare();
}

void ClipPrint::prepare() {
    rotationBefore_ = clip_->rotation();
    scaleXBefore_ = clip_->scaleX();
    scaleYBefore_ = clip_->scaleY();
    try {
        const double pageWidth = job_->pageWidth(), pageHeight = job_->pageHeight();
        if (ClipPrintPageFit::needsTurn(job_->orientation(), clip_->width(), clip_->height())) {
            turn_ = 90;
            clip_->setRotation(rotationBefore_ + turn_);
        }
        const runtime::Rect bounds = clip_->getBounds(*clip_);
        if (bounds.empty()) throw runtime::Error("ClipPrint : the clip has nothing to print.");
        // The page shows the clip at one scale for both axes, so it is fitted by its own proportions,
        // not by its present size (which a stretched clip would distort).
        const bool across = ClipPrintPageFit::lengthwise(clip_->rotation());
        const auto fitted =
            ClipPrintPageFit::fittedSize(across ? bounds.height : bounds.width,
                                         across ? bounds.width : bounds.height, pageWidth, pageHeight);
        printArea_ = ClipPrintPageFit::printArea(bounds, fitted, pageWidth, pageHeight, clip_->rotation());

        // The guide: the top and right sides of the print area, so that the clip's bounds become the area.
        frame_ = runtime::Shape::create();
        auto& lines = frame_->graphics();
        lines.lineStyle(1, 0xFF0000);
        lines.moveTo(printArea_.x, printArea_.y);
        lines.lineTo(printArea_.right(), printArea_.y);
        lines.lineTo(printArea_.right(), printArea_.bottom());
        clip_->addChild(frame_);
    } catch (const std::exception& error) {
        restore();
        fail(error.what());
        return;
    }
    if (frame_->stage() != nullptr) {
        composePage();
        return;
    }
    // Composed once the clip reaches the stage.
    listen(*frame_, runtime::DisplayEvent::ADDED_TO_STAGE, &ClipPrint::frameOnStage);
}

void ClipPrint::frameOnStage() {
    unlisten(*frame_, runtime::DisplayEvent::ADDED_TO_STAGE, &ClipPrint::frameOnStage);
    composePage();
}

void ClipPrint::composePage() {
    try {
        const double scale =
            ClipPrintPageFit::pageScale(printArea_, clip_->rotation(), job_->pageWidth(), job_->pageHeight());
        clip_->setScaleX(scale);
        clip_->setScaleY(scale);
        dispatchEvent(PAGE_FIT_DONE);
        removeFrame();
        job_->addPage(*clip_, printArea_);
        restore();
        // The job answers on a later turn. Until then the print is held by the scope of whoever runs the
        // screen; when that ends, the print goes, and its job with it, which ends the wait.
        waiting_ = runtime::Runtime::current().currentScope().hold(shared_from_this());
        job_->send([this](const std::string& failure) { sent(failure); });
    } catch (const std::exception& error) {
        restore();
        job_.reset();
        fail(error.what());
    }
}

void ClipPrint::sent(const std::string& failure) {
    job_.reset();
    // Let go of at the end of the turn, after its last notice.
    waiting_.release();
    if (failure.empty())
        dispatchEvent(PRINT_FINISHED);
    else
        fail(failure);
}

void ClipPrint::restore() {
    removeFrame();
    clip_->setRotation(rotationBefore_);
    clip_->setScaleX(scaleXBefore_);
    clip_->setScaleY(scaleYBefore_);
}

void ClipPrint::removeFrame() {
    if (!frame_) return;
    unlisten(*frame_, runtime::DisplayEvent::ADDED_TO_STAGE, &ClipPrint::frameOnStage);
    if (frame_->parent() != nullptr) frame_->parent()->removeChild(*frame_);
    frame_.reset();
}

void ClipPrint::fail(const std::string& why) {
    runtime::debugLog("ClipPrint: printError: " + why);
    dispatchEvent(PRINT_ERROR);
}

} // namespace zobolegs
