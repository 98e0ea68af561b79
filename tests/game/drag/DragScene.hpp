#pragma once

#include "game/defaults/ConfiguredGame.hpp"
#include "reusables/ZoboLegs/DraggableObjects/DraggableObject.hpp"
#include "runtime/display/DisplayTestSupport.hpp"
#include "runtime/input/InputRouter.hpp"

#include <memory>
#include <string>
#include <vector>

// A board on the headless stage, drawn from a small library:
//   "under" (index 0), the piece (index 1, a 20 × 20 square centred on its origin, at (100, 100)),
//   "over" (index 2), a second piece "otherPiece" at (50, 500), then the targets:
//   "near"   100 × 100 centred on (200, 200): x 150..250;
//   "wide"   200 × 200 centred on (330, 200): x 230..430 (overlaps "near" on x 230..250);
//   "corner" an L whose box is (500, 400)..(600, 500), its arms 20 wide along the top and the left.
// The piece has two frames (for the two-state button look). The pointer is driven through the input router.
class DragScene : public ConfiguredGame {
protected:
    using Event = zobolegs::DraggableObjectEvent;

    DragScene() {
        runtime::testing::LibraryBuilder lib("drag.anim");
        lib.box("Square20", 20, 20);
        lib.box("Square100", 100, 100);
        lib.box("Square200", 200, 200);
        lib.box("BarH", 100, 20);
        lib.box("BarV", 20, 100);
        lib.clip("Board");
        lib.clip("Piece", 2).children.push_back(runtime::testing::placement("Square20", "", 1, 2, -10, -10));
        lib.clip("Near").children.push_back(runtime::testing::placement("Square100", "", 1, 1, -50, -50));
        lib.clip("Wide").children.push_back(runtime::testing::placement("Square200", "", 1, 1, -100, -100));
        auto& cornerParts = lib.clip("Corner").children;
        cornerParts.push_back(runtime::testing::placement("BarH", "", 1, 1));
        cornerParts.push_back(runtime::testing::placement("BarV", "", 1, 1));
        library_ = lib.build();

        board = library_->instantiateClip("Board");
        run_.stage().addChild(board);
        add("Board", "under", 0, 0);
        piece = add("Piece", "piece", 100, 100);
        add("Board", "over", 0, 0);
        otherPiece = add("Piece", "otherPiece", 50, 500);
        near = add("Near", "near", 200, 200);
        wide = add("Wide", "wide", 330, 200);
        corner = add("Corner", "corner", 500, 400);
    }
    ~DragScene() override {
        for (auto& d : made_)
            d->dispose();
    }

    std::shared_ptr<runtime::MovieClip> add(const std::string& symbol, const std::string& name, double x,
                                            double y) {
        auto clip = library_->instantiateClip(symbol);
        clip->setName(name);
        clip->setPosition(x, y);
        board->addChild(clip);
        return clip;
    }
    zobolegs::LibraryClass pieceClass() const { return {library_, "Piece"}; }

    // Settings for the piece with the three targets listed farthest-first from where the tests aim:
    // wide, corner, near.
    zobolegs::DraggableObjectInitializer settings(const std::shared_ptr<runtime::MovieClip>& clip = nullptr) {
        zobolegs::DraggableObjectInitializer s;
        s.setDraggableObject(clip ? clip : piece);
        for (const auto& t : {wide, corner, near})
            s.addDropObject(runtime::DisplayObjectPtr(t));
        return s;
    }
    // Builds the draggable and records its events as "type" or "type:dropTarget", with "+copy" when a
    // copy is carried.
    zobolegs::DraggableObjectPtr make(zobolegs::DraggableObjectInitializer s) {
        auto d = zobolegs::DraggableObject::create(s);
        for (const std::string* type :
             {&Event::OBJECT_DRAG_STARTED, &Event::OBJECT_DROPPED, &Event::OBJECT_DROPPED_OUTSIDE,
              &Event::BUSY_MODE_STARTED, &Event::BUSY_MODE_FINISHED})
            d->addEventListener(*type, [this](runtime::Event& e) {
                auto& de = static_cast<Event&>(e);
                std::string line = e.type();
                if (de.dropObject) line += ":" + de.dropObject->name();
                if (de.dragObjectDuplicate) line += "+copy";
                events.push_back(line);
            });
        made_.push_back(d);
        return d;
    }

    void press(double x, double y) { run_.input().pointerDown(x, y); }
    void move(double x, double y) { run_.input().pointerMove(x, y); }
    void release(double x, double y) { run_.input().pointerUp(x, y); }
    void dragTo(double fromX, double fromY, double toX, double toY) {
        press(fromX, fromY);
        move(toX, toY);
        release(toX, toY);
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    int depthOf(const runtime::DisplayObject& clip) const { return board->getChildIndex(clip); }
    int top() const { return board->numChildren() - 1; }

    std::shared_ptr<runtime::MovieClip> board, piece, otherPiece, near, wide, corner;
    std::vector<std::string> events;

private:
    std::shared_ptr<runtime::SymbolLibrary> library_;
    std::vector<zobolegs::DraggableObjectPtr> made_;
};
