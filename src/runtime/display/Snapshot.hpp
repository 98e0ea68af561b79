#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Geometry.hpp"

#include <memory>

namespace runtime {

class DisplayObject;

// What the stage asks a renderer for: `object` and its subtree drawn with `deviceTransform`
// (applied to the object's own coordinates, its own matrix ignored) onto a width × height
// bitmap filled first with `fillColor` at `fillAlpha`.
struct SnapshotRequest {
    Matrix deviceTransform;
    int width = 0;
    int height = 0;
    Color fillColor = 0xFFFFFF;
    double fillAlpha = 1;
    // A picture that is blurred before it is shown: its art may be drawn at a scale a few per cent off.
    bool draft = false;
};

// Implemented by the renderer and registered on the stage.
class SnapshotProvider {
public:
    virtual ~SnapshotProvider() = default;
    virtual BitmapDataPtr snapshot(const DisplayObject& object, const SnapshotRequest& request) = 0;
};

// For headless runs and tests: answers with a bitmap of the fill colour and remembers the last
// request.
class FillSnapshotProvider final : public SnapshotProvider {
public:
    BitmapDataPtr snapshot(const DisplayObject& object, const SnapshotRequest& request) override;
    const DisplayObject* lastObject() const { return lastObject_; }
    const SnapshotRequest& lastRequest() const { return lastRequest_; }
    int count() const { return count_; }

private:
    const DisplayObject* lastObject_ = nullptr;
    SnapshotRequest lastRequest_;
    int count_ = 0;
};

// Premultiplied ARGB32 word for a colour and alpha.
std::uint32_t premultipliedArgb(Color color, double alpha);

} // namespace runtime
