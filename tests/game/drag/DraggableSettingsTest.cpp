// The settings record and the drop list of a draggable.
#include "game/drag/DragScene.hpp"

namespace {

using zobolegs::DraggableObjectInitializer;

// Each order gets its own record, since the first setter has to succeed before the second can
// throw. FAIL() ends the test if no exception comes, and the whole message is compared, so any
// change of wording in either setter shows up here.
TEST_F(DragScene, ClipAndNameExcludeEachOther) {
    DraggableObjectInitializer byClip;
    byClip.setDraggableObject(piece);
    try {
        byClip.setDraggableObjectName("piece");
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Atribuire incorecta a lui _draggableObjectName : proprietatea poate fi folosita "
                     "numai daca _draggableObject nu este deja setat, numai una din cele doua "
                     "proprietati putand fi folosite pentru o instanta DraggableObject");
    }
    DraggableObjectInitializer byName;
    byName.setDraggableObjectName("piece");
    try {
        byName.setDraggableObject(piece);
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Atribuire incorecta a lui draggableObject : proprietatea poate fi folosita numai "
                     "daca draggableObjectName nu este deja setat, numai una din cele doua proprietati "
                     "putand fi folosite pentru o instanta DraggableObject");
    }
}

TEST_F(DragScene, NamesAreLookedUpInTheContainer) {
    DraggableObjectInitializer s;
    s.draggableObjectContainer = board;
    s.setDraggableObjectName("piece");
    s.useHandCursor = false;
    s.addDropObject(std::string("near"));
    s.addDropObject(runtime::DisplayObjectPtr(wide));
    // No child of the board has this name, so the resolved list holds just the other two, with no
    // empty entry in its place.
    s.addDropObject(std::string("missing"));
    EXPECT_EQ(s.draggableObject(), piece);
    EXPECT_FALSE(piece->useHandCursor());
    EXPECT_EQ(s.dropList(), (std::vector<runtime::DisplayObjectPtr>{near, wide}));
    EXPECT_EQ(s.draggedObjectCursorOffset.y, -50);

    s.setDraggableObjectLibraryClassName("Piece");
    EXPECT_TRUE(s.duplicateDraggableObject());
    // Turning duplication off also clears the class name set above, so the draggable made below
    // carries no copy.
    s.setDuplicateDraggableObject(false);
    EXPECT_EQ(s.draggableObjectLibraryClassName(), "");

    auto drag = make(s);
    EXPECT_EQ(drag->name(), "piece");
    // Duplicates are kept: near, wide becomes near, wide, near. Removal then takes out the first
    // match only, which leaves wide, near.
    drag->addDropListElement(near);
    EXPECT_EQ(drag->dropList().size(), 3u);
    drag->removeDropListElement(*near);
    EXPECT_EQ(drag->dropList(), (std::vector<runtime::DisplayObjectPtr>{wide, near}));
}

TEST_F(DragScene, ButtonModeShowsTheRolloverFramesOnlyWhileUnlocked) {
    auto s = settings();
    s.buttonMode = true;
    auto drag = make(s);
    EXPECT_FALSE(piece->isPlaying());
    // The piece covers 90..110 on both axes, so this point is over it and (20, 20) is off it.
    move(100, 100);
    EXPECT_EQ(piece->currentFrame(), 2);
    move(20, 20);
    EXPECT_EQ(piece->currentFrame(), 1);
    drag->lockInput();
    move(100, 100);
    EXPECT_EQ(piece->currentFrame(), 1);
}

TEST_F(DragScene, ResetPutsTheClipBackAtOnce) {
    auto s = settings();
    s.returnOnDropOutside = false;
    auto drag = make(s);
    // This drop hits "near", which hides the piece, so reset() has to show it again as well as
    // move it. No frames are run afterwards: the new home (120, 130) must be reached without a
    // tween.
    dragTo(100, 100, 240, 200);
    drag->setInitialPosition({120, 130});
    drag->reset();
    EXPECT_TRUE(piece->visible());
    EXPECT_EQ(piece->x(), 120);
    EXPECT_EQ(piece->y(), 130);
    EXPECT_EQ(depthOf(*piece), 1);
}

} // namespace
