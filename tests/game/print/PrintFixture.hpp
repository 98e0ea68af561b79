#pragma once

#include "reusables/ZoboLegs/utils/ClipPrint.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A print job that prints nothing: it answers with the page it was set up with, records what it is
// given and can be made to refuse or to fail.
class FakePrintJob : public zobolegs::ClipPrintJob {
public:
    struct Record {
        bool started = false;
        int pages = 0;
        runtime::Rect area;
        double rotation = 0, scaleX = 0, scaleY = 0;
        bool frameOnClip = false;
        bool sent = false;
    };

    FakePrintJob(Record& record, zobolegs::ClipPrintPageFit::Orientation orientation, bool starts = true,
                 bool sendFails = false)
        : record_(record), orientation_(orientation), starts_(starts), sendFails_(sendFails) {}

    bool start() override { return record_.started = starts_; }
    double pageWidth() const override { return portrait() ? 595 : 842; }
    double pageHeight() const override { return portrait() ? 842 : 595; }
    zobolegs::ClipPrintPageFit::Orientation orientation() const override { return orientation_; }
    void addPage(const runtime::DisplayObject& clip, const runtime::Rect& area) override {
        ++record_.pages;
        record_.area = area;
        record_.rotation = clip.rotation();
        record_.scaleX = clip.scaleX();
        record_.scaleY = clip.scaleY();
    }
    // Answers on the next turn, as a print system does.
    void send(std::function<void(const std::string& failure)> done) override {
        record_.sent = true;
        runtime::Runtime::current().scheduler().callAfter(
            0, [done = std::move(done), fails = sendFails_] { done(fails ? "the printer is on fire" : ""); });
    }

private:
    bool portrait() const { return orientation_ == zobolegs::ClipPrintPageFit::Orientation::Portrait; }
    Record& record_;
    zobolegs::ClipPrintPageFit::Orientation orientation_;
    bool starts_, sendFails_;
};

class PrintFixture : public ::testing::Test {
protected:
    // A red clip of the size, at 1:1, on the stage unless asked otherwise.
    std::shared_ptr<runtime::Sprite> clip(double width, double height, bool onStage = true) {
        auto sprite = runtime::Sprite::create();
        sprite->graphics().beginFill(0xFF0000);
        sprite->graphics().drawRect(0, 0, width, height);
        sprite->graphics().endFill();
        sprite->setPosition(30, 40);
        if (onStage) run.stage().addChild(sprite);
        return sprite;
    }

    // Records every event of the print in order.
    std::shared_ptr<zobolegs::ClipPrint> listenTo(std::shared_ptr<zobolegs::ClipPrint> print) {
        using P = zobolegs::ClipPrint;
        for (const auto& type : {P::PREPARE_FOR_PAGE_FIT, P::PRINT_CANCELLED, P::PAGE_FIT_DONE,
                                 P::PRINT_FINISHED, P::PRINT_ERROR})
            print->addEventListener(type, [this](runtime::Event& event) { events.push_back(event.type()); });
        return print;
    }

    runtime::Runtime run{runtime::Runtime::TimeKind::Virtual, 1};
    DebugLines debug;
    std::vector<std::string> events;
};
