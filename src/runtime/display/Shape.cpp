/*
 * Gives an object without children its own vector art, with bounds and hit tests both reading the
 * current graphic.
 */
#include "runtime/display/Shape.hpp"

#include "runtime/display/HitTestSupport.hpp"

namespace runtime {
namespace {
// A derived type can reach the protected constructor, which std::make_shared could not call on
// Shape itself.
struct MakeShared : Shape {};
} // namespace

std::shared_ptr<Shape> Shape::create(GraphicPtr graphic) {
    auto shape = std::make_shared<MakeShared>();
    if (graphic) shape->setGraphic(std::move(graphic));
    return shape;
}

Shape::Shape() : DisplayObject(DisplayKind::Shape), graphics_([this] { contentChanged(); }) {}

Rect Shape::contentBounds() const {
    const GraphicPtr g = graphic();
    return g ? g->bounds : Rect{};
}

bool Shape::hitsContent(Point local, bool shapeFlag) const {
    return graphicHit(*this, graphic(), local, shapeFlag);
}

} // namespace runtime
