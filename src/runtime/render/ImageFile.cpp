/*
 * Decodes a picture file through gdk-pixbuf and repacks its 8-bit RGB or RGBA rows into one 32-bit
 * word per pixel, raising Error on failure.
 */
#include "runtime/render/ImageFile.hpp"

#include "runtime/core/Error.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>

namespace runtime {
namespace {
// Gives back the one reference the loader returned; unique_ptr skips this for null, so a failed
// load needs no cleanup.
struct PixbufRelease {
    void operator()(GdkPixbuf* p) const { g_object_unref(p); }
};
} // namespace

BitmapData readImageFile(const std::string& path) {
    GError* error = nullptr;
    std::unique_ptr<GdkPixbuf, PixbufRelease> pixbuf(gdk_pixbuf_new_from_file(path.c_str(), &error));
    if (!pixbuf) {
        // Copied first, since freeing the GError frees its message.
        const std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw Error("readImageFile : cannot read " + path + " (" + reason + ")");
    }
    const GdkPixbuf* p = pixbuf.get();
    if (gdk_pixbuf_get_bits_per_sample(p) != 8 || gdk_pixbuf_get_colorspace(p) != GDK_COLORSPACE_RGB)
        throw Error("readImageFile : " + path + " : unsupported pixel format");
    const int width = gdk_pixbuf_get_width(p), height = gdk_pixbuf_get_height(p);
    const int channels = gdk_pixbuf_get_n_channels(p), stride = gdk_pixbuf_get_rowstride(p);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(p);
    const guchar* rows = gdk_pixbuf_read_pixels(p);

    BitmapData image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows may end in padding, so each start comes from the stride, not width * channels.
        const guchar* src = rows + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x, src += channels) {
            const std::uint32_t a = hasAlpha ? src[3] : 255;
            // Premultiplied, as the display tree keeps bitmaps.
            const auto mul = [a](guchar c) { return (std::uint32_t(c) * a + 127) / 255; };
            // Adding 127 rounds to nearest: colour 101 at alpha 128 gives 13055 / 255 = 51, not
            // 50. No result exceeds alpha, so the bytes cannot overlap.
            image.pixels[std::size_t(y) * width + x] =
                (a << 24) | (mul(src[0]) << 16) | (mul(src[1]) << 8) | mul(src[2]);
        }
    }
    return image;
}

} // namespace runtime
