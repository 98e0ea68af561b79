#pragma once

#include "runtime/display/Graphic.hpp"

#include <functional>

namespace runtime {

// The drawing API for art made by code. Each call adds to the art; graphic() hands out an
// immutable VectorGraphic, a new one whenever something was drawn since the last call, so that
// renderers can cache rasters by the graphic's identity.
class Graphics {
public:
    // `onChange` runs after every change (the owner bumps its content version there).
    explicit Graphics(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}

    // Thickness 0 is a hairline; a negative thickness (or NaN) ends stroking.
    void lineStyle(double thickness, Color color = 0, double alpha = 1);
    void beginFill(Color color, double alpha = 1);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // `ellipseWidth` is the corner diameter, as in the classic API.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // Removes everything, the base art included.
    void clear();

    // Replaces all art by `base` (a library shape's SVG); later drawing adds on top of it.
    void setBase(GraphicPtr base);
    // The art as it stands; nullptr when nothing is drawn.
    GraphicPtr graphic() const;
    bool empty() const;

private:
    void add(DrawCommand command);
    void changed();

    GraphicPtr base_;
    std::vector<DrawCommand> commands_;
    mutable GraphicPtr published_;
    std::function<void()> onChange_;
};

// The local bounds of drawing commands, strokes included.
Rect commandBounds(const std::vector<DrawCommand>& commands);

} // namespace runtime
