#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/display/Filters.hpp"
#include "runtime/display/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace runtime {

class DisplayObjectContainer;
class Stage;
class SymbolLibrary;

// What a display object is, so a renderer or a tree walk can switch without casts on every node.
enum class DisplayKind { Shape, Bitmap, TextField, Container, Sprite, MovieClip, Stage };

// A node of the display tree. Always owned by shared_ptr (make objects with their create()
// functions); a parent owns its children, the stage is owned by the Runtime.
//
// Looks: x, y, scaleX, scaleY, rotation (degrees, held in (-180, 180]: any value is wrapped, so
// 719.5 reads back as -0.5, 180 stays 180 and -180 reads as 180), alpha, visible, filters.
// The local matrix is made from those; setting a matrix sets them back from it (a skew that
// the matrix holds is kept until one of the components is set again).
//
// Change detection for renderers (each counter only grows):
// - looksVersion(): transform, alpha, visible and filters of this object;
// - contentVersion(): what this object itself draws (graphic, bitmap, text and its format);
// - DisplayObjectContainer::childrenVersion(): the order or set of direct children;
// - Stage::sceneVersion(): grows on any of the above for an object on the stage, so an
//   unchanged screen is noticed with one comparison.
// Setting a property to the value it already has changes no counter.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    DisplayKind kind() const { return kind_; }
    bool isContainer() const { return kind_ >= DisplayKind::Container; }
    // The object as shared_ptr (it must be shared-owned, which create() ensures).
    std::shared_ptr<DisplayObject> shared();
    std::shared_ptr<const DisplayObject> shared() const;
    template <class T> T* as() { return dynamic_cast<T*>(this); }
    template <class T> const T* as() const { return dynamic_cast<const T*>(this); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The library symbol this object was made from ("" for objects made by code), and the library.
    const std::string& className() const { return className_; }
    const std::shared_ptr<const SymbolLibrary>& library() const { return library_; }

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage when this object is on it, else nullptr.
    Stage* stage() const { return stage_; }
    // The topmost ancestor (the stage for objects on it; this object when it has no parent).
    const DisplayObject& topAncestor() const;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double degrees);
    void setAlpha(double v);
    void setVisible(bool v);
    // Sets x and y at once (one change).
    void setPosition(double x, double y);

    // Size of the bounds in the parent's coordinates; setting one scales the object to it
    // (nothing happens while the object has no extent on that axis). A text field sets its box.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // This object's transform into its parent's coordinates.
    const Matrix& matrix() const;
    void setMatrix(const Matrix& m);
    // This object's transform into the coordinates of its topmost ancestor (the stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // The pointer position in this object's coordinates (0, 0 off the stage).
    Point mousePosition() const;

    // Bounds of this object and everything under it, in the coordinates of `targetSpace`
    // (an ancestor, a descendant, the stage or this object itself). Invisible children count.
    Rect getBounds(const DisplayObject& targetSpace) const;
    // Bounds of what this object itself draws, in its own coordinates (no children).
    virtual Rect contentBounds() const { return {}; }

    // Stage coordinates. Without shapeFlag the point is tested against the bounds; with it,
    // against the drawn geometry. An object that is invisible (itself or an ancestor) is never hit;
    // alpha has no effect.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Whether the stage-space bounds of the two objects overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether this subtree's drawn geometry (visible parts only) holds the point given in this
    // object's coordinates. The building block of hitTestPoint and of pointer routing.
    bool hitsLocal(Point local, bool shapeFlag) const;
    // The same for what this object itself draws (children left out).
    bool hitsOwnContent(Point local, bool shapeFlag) const { return hitsContent(local, shapeFlag); }

    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList filters);

    // Pointer behaviour. The hand cursor shows over an object when it or an ancestor has
    // buttonMode and useHandCursor both set.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    // A disabled object takes no pointer events itself (its children still may).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Kept for code that takes objects out of keyboard navigation; the runtime has no tab order.
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }

    std::uint64_t looksVersion() const { return looksVersion_; }
    std::uint64_t contentVersion() const { return contentVersion_; }

    // Set when code has changed the transform, alpha or visibility of this object; from then on
    // a timeline that placed it leaves those alone (as authoring tools expect).
    bool scriptedLooks() const { return scriptedLooks_; }

    // The looks a timeline places: position, scale, rotation, alpha, visibility.
    struct Looks {
        double x, y, scaleX, scaleY, rotation, alpha;
        bool visible;
    };

protected:
    explicit DisplayObject(DisplayKind kind);
    EventDispatcher* bubbleParent() const override;

    // Own drawn geometry only, local coordinates.
    virtual bool hitsContent(Point local, bool shapeFlag) const;
    void contentChanged();
    void looksChanged();

private:
    friend class DisplayObjectContainer;
    friend class MovieClip;
    friend class SymbolLibrary;
    friend class Stage;

    // The timeline's way in: sets looks without marking them scripted.
    void applyTimelineLooks(const Looks& looks);
    Looks currentLooks() const;
    void setScriptedLooks(const Looks& looks);
    // Bounds in the coordinates of the top ancestor's parent space (stage coordinates on the stage).
    Rect globalBounds() const;
    void setLooksInternal(const Looks& looks);
    void rebuildMatrix() const;
    void boundsInto(const Matrix& toTarget, Rect& out) const;
    void markScripted() { scriptedLooks_ = true; }
    void bumpScene();

    DisplayKind kind_;
    std::string name_;
    std::string className_;
    std::shared_ptr<const SymbolLibrary> library_;
    DisplayObjectContainer* parent_ = nullptr; // non-owning; the parent clears it when it lets go
    Stage* stage_ = nullptr;

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = false;
    FilterList filters_;

    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    bool mouseEnabled_ = true;
    bool tabEnabled_ = false;
    bool scriptedLooks_ = false;
    // The timeline placement of the parent that made this child; -1 for children added by code.
    int timelineSlot_ = -1;

    std::uint64_t looksVersion_ = 1;
    std::uint64_t contentVersion_ = 1;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace runtime
