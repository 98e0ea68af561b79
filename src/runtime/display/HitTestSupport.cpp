/*
 * Tests the bounds first, as a cheap rejection, and looks at the drawn geometry only when
 * shapeFlag asks for it.
 */
#include "runtime/display/HitTestSupport.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/HitGeometry.hpp"
#include "runtime/display/Stage.hpp"

namespace runtime {

bool graphicHit(const DisplayObject& owner, const GraphicPtr& graphic, Point local, bool shapeFlag) {
    if (!graphic || !graphic->bounds.contains(local)) return false;
    if (!shapeFlag) return true;
    if (Stage* stage = owner.stage()) return graphicCovers(graphic, local, stage->hitMasks());
    if (Runtime::exists()) return graphicCovers(graphic, local, Runtime::current().stage().hitMasks());
    // With neither a stage nor a runtime, the mask lives for this one call.
    HitMaskCache once;
    return graphicCovers(graphic, local, once);
}

} // namespace runtime
