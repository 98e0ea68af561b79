#pragma once

#include "reusables/ZoboLegs/utils/ClipPrintJob.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"

#include <memory>
#include <string>

namespace runtime {
class Shape;
}

namespace zobolegs {

// Prints one clip on one page: turns it a quarter turn when its shape and the page's orientation
// disagree, scales it to fill the page with the free space shared equally on both sides, prints it as a
// bitmap and puts it back as it was (rotation and scale).
//
// Events, in order: "prepareForPageFit", then "printCancelled" (no job), or "pageFitDone" and then
// "printFinished" or "printError" (composing or sending failed) once the print system has answered, on a
// later turn, or "printError" at once when there is no clip or the fit fails. The page is composed once
// the clip is on the stage; the clip is put back as soon as its page is drawn.
class ClipPrint : public runtime::EventDispatcher, public runtime::Owner {
public:
    static inline const std::string PREPARE_FOR_PAGE_FIT = "prepareForPageFit";
    static inline const std::string PRINT_CANCELLED = "printCancelled";
    static inline const std::string PAGE_FIT_DONE = "pageFitDone";
    static inline const std::string PRINT_FINISHED = "printFinished";
    static inline const std::string PRINT_ERROR = "printError";

    // Keeps the clip; nothing else happens yet. Without a job, the platform's (ClipPrintPdfJob).
    static std::shared_ptr<ClipPrint> create(std::shared_ptr<runtime::DisplayObjectContainer> clip,
                                             std::unique_ptr<ClipPrintJob> job = nullptr);
    ~ClipPrint() override;

    // Runs the one print this object serves; later calls are ignored.
    void startPrint();

    // What the print decided: the turn (0 or 90 degrees) and the area printed, in the clip's coordinates.
    double turnApplied() const { return turn_; }
    const runtime::Rect& printArea() const { return printArea_; }
    // The red guide the page is fitted to, while it is on the clip (it is never printed).
    runtime::Shape* frame() const { return frame_.get(); }

protected:
    ClipPrint(std::shared_ptr<runtime::DisplayObjectContainer> clip, std::unique_ptr<ClipPrintJob> job);

private:
    void prepare();
    void frameOnStage();
    void composePage();
    void sent(const std::string& failure);
    void restore();
    void removeFrame();
    void fail(const std::string& why);

    std::shared_ptr<runtime::DisplayObjectContainer> clip_;
    std::unique_ptr<ClipPrintJob> job_;
    bool started_ = false;
    double turn_ = 0;
    double rotationBefore_ = 0, scaleXBefore_ = 1, scaleYBefore_ = 1;
    runtime::Rect printArea_;
    std::shared_ptr<runtime::Shape> frame_;
    // While the print system is asked, the print runs to its answer even if its owner lets go of it.
    runtime::ScopeTicket waiting_;
};

} // namespace zobolegs
