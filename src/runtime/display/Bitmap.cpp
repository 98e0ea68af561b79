/*
 * Presents shared pixel data as display content, raising the content version only when the data
 * pointer or smoothing differs.
 */
#include "runtime/display/Bitmap.hpp"

namespace runtime {
namespace {
// Gives make_shared a publicly constructible type, as Bitmap's own constructor is protected.
struct MakeShared : Bitmap {};
} // namespace

std::shared_ptr<Bitmap> Bitmap::create(BitmapDataPtr data, bool smoothing) {
    auto bitmap = std::make_shared<MakeShared>();
    bitmap->data_ = std::move(data);
    bitmap->smoothing_ = smoothing;
    return bitmap;
}

Bitmap::Bitmap() : DisplayObject(DisplayKind::Bitmap) {}

void Bitmap::setBitmapData(BitmapDataPtr data) {
    // Compares pointers, not pixels: an equal copy still counts as new content.
    if (data == data_) return;
    data_ = std::move(data);
    contentChanged();
}

void Bitmap::setSmoothing(bool smoothing) {
    if (smoothing == smoothing_) return;
    smoothing_ = smoothing;
    contentChanged();
}

Rect Bitmap::contentBounds() const {
    if (!data_) return {};
    return {0, 0, double(data_->width), double(data_->height)};
}

} // namespace runtime
