#pragma once

#include "reusables/ZoboLegs/utils/ClipPrintPageFit.hpp"
#include "runtime/display/DisplayObject.hpp"

#include <functional>
#include <string>

namespace zobolegs {

// One print job of the platform, as ClipPrint uses it: the print dialog, the page it settles on, one
// page made from a display subtree, and the sending.
class ClipPrintJob {
public:
    virtual ~ClipPrintJob() = default;

    // The print dialog: false when the user cancels or no job can start.
    virtual bool start() = 0;
    // The page chosen, in points, and its orientation.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    virtual ClipPrintPageFit::Orientation orientation() const = 0;
    // Adds a page with `clip` as it looks now (its own scale and rotation, not its position), showing
    // `printArea` (in the clip's own coordinates) from the page's top-left corner, drawn as a bitmap.
    // Raises runtime::Error when the page cannot be made.
    virtual void addPage(const runtime::DisplayObject& clip, const runtime::Rect& printArea) = 0;
    // Hands the job on and returns at once; `done` hears on a later turn (never inside this call) with
    // an empty text when the job reached a printer, else with what went wrong. Ending the job before
    // then stops listening.
    virtual void send(std::function<void(const std::string& failure)> done) = 0;
};

} // namespace zobolegs
