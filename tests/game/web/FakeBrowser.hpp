/*
 * Stands in for the real web view and writes what it is told into a log that the test owns. The
 * log is held by reference, so it can be read after the view has been handed over, and it must
 * outlive the view. Loading never completes by itself: a test calls the stored handler when the
 * page should be done.
 */
#pragma once

#include "runtime/services/web/EmbeddedBrowser.hpp"

#include <fstream>
#include <string>
#include <vector>

// A web view that records what it is told; the test completes pages by hand.
class FakeBrowser final : public runtime::EmbeddedBrowser {
public:
    struct Log {
        std::vector<std::string> addresses;
        runtime::BrowserRect rect;
        bool visible = false;
        PageComplete complete;
        std::vector<std::string> prints;
        bool printSucceeds = true;
    };
    explicit FakeBrowser(Log& log) : log_(log) {}
    bool available() const override { return true; }
    std::string unavailableReason() const override { return {}; }
    void goTo(const std::string& url) override { log_.addresses.push_back(url); }
    void setRect(const runtime::BrowserRect& rect) override { log_.rect = rect; }
    void show() override { log_.visible = true; }
    void hide() override { log_.visible = false; }
    bool visible() const override { return log_.visible; }
    void setPageCompleteHandler(PageComplete handler) override { log_.complete = std::move(handler); }
    void printToPdf(const std::string& pdfPath, Printed done) override {
        log_.prints.push_back(pdfPath);
        // A tiny stub file is written only on success, and the callback runs before this call
        // returns.
        if (log_.printSucceeds) std::ofstream(pdfPath) << "%PDF-1.4\n%%EOF\n";
        if (done) done(log_.printSucceeds, pdfPath);
    }

private:
    Log& log_;
};
