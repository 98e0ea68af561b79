#pragma once

#include "runtime/display/DisplayObject.hpp"

#include <vector>

namespace runtime {

// A display object with children, drawn bottom (index 0) to top.
//
// Adding a child that has a parent moves it (also within the same parent). "added" is sent on the
// child (bubbling) and, when this container is on the stage, "addedToStage" to the child's whole
// subtree, synchronously inside the call. Removal sends "removed" and "removedFromStage" while the
// child is still in place, then detaches it; a removed child is kept alive until the end of the
// current turn, so a call chain that still uses it stays safe.
//
// Index errors raise runtime::Error with a fixed message.
class DisplayObjectContainer : public DisplayObject {
public:
    static std::shared_ptr<DisplayObjectContainer> create();
    ~DisplayObjectContainer() override;

    DisplayObject& addChild(DisplayObjectPtr child);
    DisplayObject& addChildAt(DisplayObjectPtr child, int index);
    // Returns the removed child (still alive until the end of the turn at least).
    DisplayObjectPtr removeChild(DisplayObject& child);
    DisplayObjectPtr removeChildAt(int index);
    // Removes children beginIndex..endIndex (inclusive; -1 means the last), top first.
    void removeChildren(int beginIndex = 0, int endIndex = -1);

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObjectPtr childPtrAt(int index) const;
    // The lowest child with that instance name, or nullptr.
    DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    // Puts the child above all its siblings.
    void raiseToTop(DisplayObject& child);
    // This object itself or any descendant.
    bool contains(const DisplayObject& object) const;

    // Direct children, bottom first: what a renderer walks.
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    std::uint64_t childrenVersion() const { return childrenVersion_; }

    // Whether pointer events may target children; when false, a hit on any child targets this container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect contentBounds() const override { return {}; }

protected:
    explicit DisplayObjectContainer(DisplayKind kind);

private:
    friend class DisplayObject;
    friend class MovieClip;
    friend class Stage;

    void insertAt(DisplayObjectPtr child, std::size_t index);
    DisplayObjectPtr detachAt(std::size_t index);
    void childrenChanged();
    static void enterStage(DisplayObject& top, Stage* stage);
    static void leaveStage(DisplayObject& top);
    static void setStageInSubtree(DisplayObject& object, Stage* stage);
    int checkedIndex(const DisplayObject& child, const char* operation) const;

    std::vector<DisplayObjectPtr> children_;
    std::uint64_t childrenVersion_ = 1;
    bool mouseChildren_ = true;
};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

} // namespace runtime
