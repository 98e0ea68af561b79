#pragma once

#include "reusables/ZoboLegs/utils/ClipPrintJob.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/services/Printing.hpp"
#include "runtime/services/ProcessSpawner.hpp"

#include <memory>
#include <string>

namespace zobolegs {

struct ClipPrintPdfOptions {
    // A4, the paper of the country the game is made for.
    double pageWidth = 595.2756;
    double pageHeight = 841.8898;
    ClipPrintPageFit::Orientation orientation = ClipPrintPageFit::Orientation::Portrait;
    // The resolution of the page's bitmap.
    double dotsPerInch = 300;
    // Where the page's PDF file is made; empty: $TMPDIR or /tmp.
    std::string folder;
};

// The print job on Linux: there is no dialog, the page is the options' paper (the print system scales
// to the printer's own); the page is drawn into a bitmap, put into a one-page PDF file and handed to
// the print system with `lp` (runtime::submitPdfFile), whose answer is awaited on later turns. Where no
// printer takes it, the job fails and the debug output says why. The PDF file is removed once the job
// is sent or has failed.
class ClipPrintPdfJob final : public ClipPrintJob {
public:
    explicit ClipPrintPdfJob(ClipPrintPdfOptions options = {},
                             std::shared_ptr<runtime::ProcessSpawner> spawner = nullptr);
    ~ClipPrintPdfJob() override;

    bool start() override;
    double pageWidth() const override;
    double pageHeight() const override;
    ClipPrintPageFit::Orientation orientation() const override { return options_.orientation; }
    void addPage(const runtime::DisplayObject& clip, const runtime::Rect& printArea) override;
    void send(std::function<void(const std::string& failure)> done) override;

    // The bitmap of the page last added (tests, previews).
    const runtime::BitmapDataPtr& pageImage() const { return pageImage_; }
    // The PDF file of the job while it exists.
    const std::string& pdfPath() const { return pdfPath_; }

private:
    void removeFile();

    ClipPrintPdfOptions options_;
    std::shared_ptr<runtime::ProcessSpawner> spawner_;
    std::unique_ptr<runtime::PrintSubmission> submission_;
    runtime::BitmapDataPtr pageImage_;
    std::string pdfPath_;
    bool pageWritten_ = false;
};

} // namespace zobolegs
