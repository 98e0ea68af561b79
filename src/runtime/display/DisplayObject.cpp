/*
 * Keeps an object's position, scale, rotation, alpha and visibility, and answers coordinate,
 * bounds and hit questions from them. The component setters copy the current looks, change their
 * part and pass through setLooksInternal, which marks the matrix dirty; matrix() rebuilds it on
 * the next read. Global matrices come from walking up the parents, bounds and hits from walking
 * down the children. Content and looks have separate versions, and a change to either also raises
 * the stage's scene version while the object has a stage.
 */
#include "runtime/display/DisplayObject.hpp"

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Stage.hpp"

#include <cmath>
#include <numbers>

namespace runtime {
namespace {
// Wraps into (-180, 180]: 180 stays, -180 becomes 180, 719.5 becomes -0.5.
double wrapDegrees(double degrees) {
    // fmod keeps the sign and stays within 360 either way, so one correction is enough: 719.5
    // gives 359.5, then -0.5.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
} // namespace

DisplayObject::DisplayObject(DisplayKind kind) : kind_(kind) {}

DisplayObject::~DisplayObject() = default;

std::shared_ptr<DisplayObject> DisplayObject::shared() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

std::shared_ptr<const DisplayObject> DisplayObject::shared() const {
    return std::static_pointer_cast<const DisplayObject>(shared_from_this());
}

const DisplayObject& DisplayObject::topAncestor() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::bumpScene() {
    if (stage_) ++stage_->sceneVersion_;
}

void DisplayObject::contentChanged() {
    ++contentVersion_;
    bumpScene();
}

void DisplayObject::looksChanged() {
    ++looksVersion_;
    bumpScene();
}

void DisplayObject::setLooksInternal(const Looks& l) {
    // A NaN or infinite rotation keeps the old angle, while the other fields still apply. Wrapping
    // comes before the comparison, so setting 370 on an object at 10 changes nothing.
    const double rotation = std::isfinite(l.rotation) ? wrapDegrees(l.rotation) : rotation_;
    const bool transformChanged =
        l.x != x_ || l.y != y_ || l.scaleX != scaleX_ || l.scaleY != scaleY_ || rotation != rotation_;
    if (!transformChanged && l.alpha == alpha_ && l.visible == visible_) return;
    if (transformChanged) matrixDirty_ = true;
    x_ = l.x, y_ = l.y, scaleX_ = l.scaleX, scaleY_ = l.scaleY, rotation_ = rotation;
    alpha_ = l.alpha, visible_ = l.visible;
    looksChanged();
}

// Unlike the public setters, this does not call markScripted.
void DisplayObject::applyTimelineLooks(const Looks& looks) {
    setLooksInternal(looks);
}

DisplayObject::Looks DisplayObject::currentLooks() const {
    return {x_, y_, scaleX_, scaleY_, rotation_, alpha_, visible_};
}

void DisplayObject::setScriptedLooks(const Looks& looks) {
    // Marked even when the values turn out equal and setLooksInternal returns early.
    markScripted();
    setLooksInternal(looks);
}

void DisplayObject::setX(double v) {
    Looks l = currentLooks();
    l.x = v;
    setScriptedLooks(l);
}
void DisplayObject::setY(double v) {
    Looks l = currentLooks();
    l.y = v;
    setScriptedLooks(l);
}
void DisplayObject::setScaleX(double v) {
    Looks l = currentLooks();
    l.scaleX = v;
    setScriptedLooks(l);
}
void DisplayObject::setScaleY(double v) {
    Looks l = currentLooks();
    l.scaleY = v;
    setScriptedLooks(l);
}
void DisplayObject::setRotation(double degrees) {
    Looks l = currentLooks();
    l.rotation = degrees;
    setScriptedLooks(l);
}
void DisplayObject::setAlpha(double v) {
    Looks l = currentLooks();
    l.alpha = v;
    setScriptedLooks(l);
}
void DisplayObject::setVisible(bool v) {
    Looks l = currentLooks();
    l.visible = v;
    setScriptedLooks(l);
}

void DisplayObject::setPosition(double x, double y) {
    Looks l = currentLooks();
    l.x = x, l.y = y;
    setScriptedLooks(l);
}

// Scales first, then rotates, then moves. With rotation 90 and scaleX 2, a is about 0 and b is 2,
// so local (1, 0) lands at (x, y + 2).
void DisplayObject::rebuildMatrix() const {
    const double r = rotation_ * kRadiansPerDegree;
    const double cs = std::cos(r), sn = std::sin(r);
    matrix_ = {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
    matrixDirty_ = false;
}

const Matrix& DisplayObject::matrix() const {
    if (matrixDirty_) rebuildMatrix();
    return matrix_;
}

// Splits the matrix into components for the getters. A mirror is always put into scaleY: a = -1, d
// = 1 gives scaleX 1, scaleY -1 and rotation 180, which rebuilds to the same matrix.
void DisplayObject::setMatrix(const Matrix& m) {
    markScripted();
    const double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    if (m.determinant() < 0) sy = -sy;
    // When the first column is zero it has no direction, so the angle comes from the second.
    const double rotation = (sx != 0 ? std::atan2(m.b, m.a) : std::atan2(-m.c, m.d)) / kRadiansPerDegree;
    // Must be read before the components are overwritten; a dirty matrix would otherwise be
    // rebuilt from the new values and the change could go unnoticed.
    const Matrix before = matrix();
    x_ = m.tx, y_ = m.ty, scaleX_ = sx, scaleY_ = sy, rotation_ = wrapDegrees(rotation);
    // Keep the matrix exactly as given (a skew survives until a component is set).
    matrix_ = m;
    matrixDirty_ = false;
    if (!(before == m)) looksChanged();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // Each parent goes on the left, so a point passes through the object's own matrix first and
    // the top ancestor's last.
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->matrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().apply(global);
}

Point DisplayObject::mousePosition() const {
    if (!stage_) return {};
    return globalToLocal({stage_->mouseX(), stage_->mouseY()});
}

// Adds this object's content and its whole subtree to `out`, carrying the matrix down so that each
// rectangle is mapped once, straight into the target space. Visibility is not checked, so hidden
// children count too.
void DisplayObject::boundsInto(const Matrix& toTarget, Rect& out) const {
    const Rect own = contentBounds();
    if (!own.empty()) out = out.united(toTarget.mapRect(own));
    if (!isContainer()) return;
    for (const auto& child : static_cast<const DisplayObjectContainer*>(this)->children())
        child->boundsInto(toTarget * child->matrix(), out);
}

Rect DisplayObject::getBounds(const DisplayObject& targetSpace) const {
    Matrix toTarget;
    // Goes up through this object's ancestors and back down into the target's space; ancestors
    // common to both cancel out.
    if (&targetSpace != this) toTarget = targetSpace.concatenatedMatrix().inverted() * concatenatedMatrix();
    Rect out;
    boundsInto(toTarget, out);
    // An object with nothing drawn sits at its origin.
    if (out.empty() && out.width == 0 && out.height == 0) {
        const Point o = toTarget.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return out;
}

Rect DisplayObject::globalBounds() const {
    Rect out;
    boundsInto(concatenatedMatrix(), out);
    return out;
}

// Measured in the parent's space, so the object's own scale and rotation count.
double DisplayObject::width() const {
    Rect out;
    boundsInto(matrix(), out);
    return out.width;
}

double DisplayObject::height() const {
    Rect out;
    boundsInto(matrix(), out);
    return out.height;
}

void DisplayObject::setWidth(double w) {
    const double current = width();
    // A zero width gives no ratio to scale by, so the call is ignored.
    if (current == 0 || !std::isfinite(w)) return;
    // At scaleX 2 and width 100, asking for 50 gives scaleX 1. The ratio is exact for an unrotated
    // object; with rotation, scaleY also contributes to the width.
    setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(double h) {
    const double current = height();
    if (current == 0 || !std::isfinite(h)) return;
    setScaleY(scaleY_ * h / current);
}

bool DisplayObject::hitsContent(Point, bool) const {
    return false;
}

// Expects the point in this object's own space and converts it once per level. Hidden objects are
// skipped along with their subtrees.
bool DisplayObject::hitsLocal(Point local, bool shapeFlag) const {
    if (!visible_) return false;
    if (hitsContent(local, shapeFlag)) return true;
    if (!isContainer()) return false;
    const auto& kids = static_cast<const DisplayObjectContainer*>(this)->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const DisplayObject& child = **it;
        // A child squashed to no area (scale 0) cannot be hit.
        if (!child.visible_ || child.matrix().determinant() == 0) continue;
        if (child.hitsLocal(child.matrix().inverted().apply(local), shapeFlag)) return true;
    }
    return false;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    // hitsLocal only looks downward, so hidden ancestors have to be ruled out here.
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    const Point global{stageX, stageY};
    // Without the shape flag the bounding box decides, so the empty corners around a rotated
    // object count as hits.
    if (!shapeFlag) return globalBounds().contains(global);
    const Matrix toGlobal = concatenatedMatrix();
    return toGlobal.determinant() != 0 && hitsLocal(toGlobal.inverted().apply(global), true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Compares bounding boxes in global space; neither shape nor visibility matters.
    return globalBounds().intersects(other.globalBounds());
}

void DisplayObject::setFilters(FilterList filters) {
    if (filters == filters_) return;
    filters_ = std::move(filters);
    looksChanged();
}

} // namespace runtime
