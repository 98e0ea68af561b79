#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/Graphics.hpp"

namespace runtime {

// Vector art without children: a library shape (SVG) or art drawn by code.
// Renderers read graphic() (compare the pointer to know whether the art changed).
class Shape : public DisplayObject {
public:
    static std::shared_ptr<Shape> create(GraphicPtr graphic = nullptr);

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    GraphicPtr graphic() const { return graphics_.graphic(); }
    void setGraphic(GraphicPtr graphic) { graphics_.setBase(std::move(graphic)); }

    Rect contentBounds() const override;

protected:
    Shape();
    bool hitsContent(Point local, bool shapeFlag) const override;

private:
    Graphics graphics_;
};

} // namespace runtime
