/*
 * Prints a clip by drawing it into a bitmap, placing that on a one-page PDF in a temporary file
 * and submitting the file. The calls build on each other: start makes the file, addPage fills it
 * and send hands it over. The path and the page-written flag record how far the job has come, and
 * removeFile resets both.
 */
#include "reusables/ZoboLegs/utils/ClipPrintPdfJob.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "runtime/render/CairoHandles.hpp"
#include "runtime/services/Printing.hpp"

#include <cairo-pdf.h>

#include <cmath>
#include <cstdlib>
#include <unistd.h>

namespace zobolegs {
namespace {

constexpr double POINTS_PER_INCH = 72;

std::string temporaryFolder() {
    // Only an absolute path is accepted; an unset, empty or relative value gives "/tmp".
    const char* value = std::getenv("TMPDIR");
    return value != nullptr && value[0] == '/' ? value : "/tmp";
}

// The clip's own coordinates → page points: its own scale and rotation, with the print area's corner
// moved to the page's top-left.
runtime::Matrix pageTransform(const runtime::DisplayObject& clip, const runtime::Rect& printArea) {
    runtime::Matrix looks = clip.matrix();
    // The clip's position in its parent is dropped first, so only scale and rotation decide where
    // the area lands. At scale 0.5 without rotation, an area starting at (-20, -10) maps to (-10,
    // -5), and the shift becomes (10, 5).
    looks.tx = looks.ty = 0;
    const runtime::Rect onPage = looks.mapRect(printArea);
    looks.tx = -onPage.x;
    looks.ty = -onPage.y;
    return looks;
}

} // namespace

ClipPrintPdfJob::ClipPrintPdfJob(ClipPrintPdfOptions options,
                                 std::shared_ptr<runtime::ProcessSpawner> spawner)
    : options_(std::move(options)), spawner_(std::move(spawner)) {
    if (!spawner_) spawner_ = std::make_shared<runtime::SystemProcessSpawner>();
}

ClipPrintPdfJob::~ClipPrintPdfJob() {
    removeFile();
}

// The two sizes in the options may come in either order, as the orientation decides: 842 by 595
// gives a width of 595 in portrait and 842 in landscape.
double ClipPrintPdfJob::pageWidth() const {
    const bool portrait = options_.orientation == ClipPrintPageFit::Orientation::Portrait;
    return portrait ? std::min(options_.pageWidth, options_.pageHeight)
                    : std::max(options_.pageWidth, options_.pageHeight);
}

double ClipPrintPdfJob::pageHeight() const {
    const bool portrait = options_.orientation == ClipPrintPageFit::Orientation::Portrait;
    return portrait ? std::max(options_.pageWidth, options_.pageHeight)
                    : std::min(options_.pageWidth, options_.pageHeight);
}

bool ClipPrintPdfJob::start() {
    // Starting again discards the file and page of the earlier start.
    removeFile();
    std::string pattern =
        (options_.folder.empty() ? temporaryFolder() : options_.folder) + "/tikolo-print-XXXXXX.pdf";
    // The 4 is the length of ".pdf", which has to stay behind the six X's. The call creates the
    // file and writes its unique name into `pattern`; the descriptor is not needed, as cairo opens
    // the file by path.
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) {
        runtime::debugLog("ClipPrint: no print job: cannot make a file in " + pattern);
        return false;
    }
    ::close(fd);
    pdfPath_ = pattern;
    pageWritten_ = false;
    return true;
}

void ClipPrintPdfJob::addPage(const runtime::DisplayObject& clip, const runtime::Rect& printArea) {
    if (pdfPath_.empty()) throw runtime::Error("ClipPrint : no print job was started.");
    const double dotsPerPoint = options_.dotsPerInch / POINTS_PER_INCH;
    const double width = pageWidth(), height = pageHeight();
    runtime::SnapshotRequest request;
    // Applied from right to left: clip to page points, then points to dots.
    request.deviceTransform =
        runtime::Matrix{dotsPerPoint, 0, 0, dotsPerPoint, 0, 0} * pageTransform(clip, printArea);
    // Rounded up so that a partly covered last dot is kept: at 300 dots per inch, 595 points make
    // 2479.17 dots, hence 2480.
    request.width = static_cast<int>(std::ceil(width * dotsPerPoint));
    request.height = static_cast<int>(std::ceil(height * dotsPerPoint));
    runtime::CairoCompositor compositor;
    // Kept in a member because the cairo image surface below reads these pixels in place, without
    // copying them.
    pageImage_ = compositor.snapshot(clip, request);

    runtime::SurfaceHandle pdf(cairo_pdf_surface_create(pdfPath_.c_str(), width, height));
    runtime::SurfaceHandle image(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pageImage_->pixels.data())),
        CAIRO_FORMAT_ARGB32, pageImage_->width, pageImage_->height, pageImage_->width * 4));
    {
        runtime::CairoHandle cr(cairo_create(pdf.get()));
        // The PDF measures in points, so the bitmap is scaled back down to the page's size.
        cairo_scale(cr.get(), 1 / dotsPerPoint, 1 / dotsPerPoint);
        cairo_set_source_surface(cr.get(), image.get(), 0, 0);
        cairo_paint(cr.get());
        cairo_show_page(cr.get());
    }
    // Finishing writes out the rest of the file, so the status is read only afterwards, when write
    // errors show as well.
    cairo_surface_finish(pdf.get());
    if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS)
        throw runtime::Error("ClipPrint : the page cannot be written to " + pdfPath_ + ": " +
                             cairo_status_to_string(cairo_surface_status(pdf.get())));
    // Reached only when the page was written, so send refuses a job whose addPage failed.
    pageWritten_ = true;
}

void ClipPrintPdfJob::send(std::function<void(const std::string& failure)> done) {
    if (!pageWritten_) throw runtime::Error("ClipPrint : the job has no page.");
    // The submission is this job's: ending the job ends the wait, so `this` is there when it answers.
    submission_ = runtime::submitPdfFile(
        pdfPath_, *spawner_, runtime::Runtime::current().scheduler(),
        [this, done = std::move(done)](runtime::PrintResult result) {
            // The file goes first, while the job surely exists: `done` may end the job, as
            // ClipPrint's does, so no member is used after it.
            removeFile();
            done(result == runtime::PrintResult::Sent
                     ? std::string()
                     : std::string("ClipPrint : the page was not printed: ") + runtime::describe(result));
        });
}

// Without a file there is nothing to unlink, so the destructor can call this again after an
// answer.
void ClipPrintPdfJob::removeFile() {
    if (!pdfPath_.empty()) ::unlink(pdfPath_.c_str());
    pdfPath_.clear();
    pageWritten_ = false;
}

} // namespace zobolegs
