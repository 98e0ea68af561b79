#pragma once

#include <functional>
#include <string>

namespace runtime {

// A rectangle in the pixels of the program's window, from its top-left corner.
struct BrowserRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const BrowserRect&) const = default;
};

// The one web view the program can show over its window. Pages complete (or fail) on later turns;
// the completion handler hears the address of every page that finished loading. A browser that cannot
// work here (no display, no web engine) says why in `unavailableReason` and never completes a page.
class EmbeddedBrowser {
public:
    using PageComplete = std::function<void(const std::string& url)>;
    using Printed = std::function<void(bool ok, const std::string& pdfPath)>;

    virtual ~EmbeddedBrowser() = default;

    virtual bool available() const = 0;
    virtual std::string unavailableReason() const = 0;

    // Loads the address; the web engine is started on the first one.
    virtual void goTo(const std::string& url) = 0;
    virtual void setRect(const BrowserRect& rect) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool visible() const = 0;
    virtual void setPageCompleteHandler(PageComplete handler) = 0;
    // The page shown, printed into a PDF file; `done` hears on a later turn whether it was written.
    virtual void printToPdf(const std::string& pdfPath, Printed done) = 0;
};

// Where no web view can be had: everything is ignored, and a print is answered as failed.
class UnavailableBrowser final : public EmbeddedBrowser {
public:
    explicit UnavailableBrowser(std::string reason) : reason_(std::move(reason)) {}
    bool available() const override { return false; }
    std::string unavailableReason() const override { return reason_; }
    void goTo(const std::string&) override {}
    void setRect(const BrowserRect&) override {}
    void show() override {}
    void hide() override {}
    bool visible() const override { return false; }
    void setPageCompleteHandler(PageComplete) override {}
    void printToPdf(const std::string& pdfPath, Printed done) override {
        if (done) done(false, pdfPath);
    }

private:
    std::string reason_;
};

} // namespace runtime
