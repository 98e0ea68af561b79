#pragma once

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Graphics.hpp"

namespace runtime {

// A container with its own vector art, drawn below its children (overlays, backdrops, buttons
// made by code).
class Sprite : public DisplayObjectContainer {
public:
    static std::shared_ptr<Sprite> create();

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    // The sprite's own art, nullptr when it has none.
    GraphicPtr graphic() const { return graphics_.graphic(); }

    Rect contentBounds() const override;

protected:
    explicit Sprite(DisplayKind kind = DisplayKind::Sprite);
    bool hitsContent(Point local, bool shapeFlag) const override;

private:
    Graphics graphics_;
};

} // namespace runtime
