/*
 * Adds own vector art to a container: edits to the art report a content change, and bounds and hit
 * tests here cover that art alone.
 */
#include "runtime/display/Sprite.hpp"

#include "runtime/display/HitTestSupport.hpp"

namespace runtime {
namespace {
// Lets std::make_shared reach the protected constructor.
struct MakeShared : Sprite {};
} // namespace

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<MakeShared>();
}

Sprite::Sprite(DisplayKind kind) : DisplayObjectContainer(kind), graphics_([this] { contentChanged(); }) {}

Rect Sprite::contentBounds() const {
    const GraphicPtr g = graphic();
    return g ? g->bounds : Rect{};
}

bool Sprite::hitsContent(Point local, bool shapeFlag) const {
    return graphicHit(*this, graphic(), local, shapeFlag);
}

} // namespace runtime
