#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/Graphic.hpp"

namespace runtime {

// The hit test of an object's own vector art: its bounds, or with shapeFlag its drawn geometry
// (SVG masks come from the stage's cache, or the current runtime's when the object is off the stage).
bool graphicHit(const DisplayObject& owner, const GraphicPtr& graphic, Point local, bool shapeFlag);

} // namespace runtime
