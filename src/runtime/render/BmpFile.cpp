/*
 * Lays a picture out in memory as an uncompressed 24-bit BMP, headers first and then the rows, and
 * writes it in one go. The put functions append to one buffer, so the order of the calls is the
 * layout of the file.
 */
#include "runtime/render/BmpFile.hpp"

#include "runtime/core/Error.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace runtime {
namespace {

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12.
void put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Premultiplied pixels over white, as the window shows them.
unsigned char overWhite(std::uint32_t pixel, int shift) {
    const unsigned alpha = pixel >> 24;
    const unsigned colour = (pixel >> shift) & 0xFF;
    // A premultiplied colour is at most its alpha, so the sum stays within 255: alpha 128 with
    // colour 128 gives 255, with colour 0 it gives 127.
    return static_cast<unsigned char>(colour + (255 - alpha));
}

} // namespace

void writeBmp(const BitmapData& image, const std::string& path) {
    const int width = image.width, height = image.height;
    // Each row is padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const unsigned rowBytes = (static_cast<unsigned>(width) * 3 + 3) & ~3u;
    const unsigned pixelBytes = rowBytes * static_cast<unsigned>(height);
    std::vector<unsigned char> out;
    out.reserve(54 + pixelBytes);
    out.push_back('B'), out.push_back('M');
    // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header.
    put32(out, 54 + pixelBytes), put32(out, 0), put32(out, 54);
    put32(out, 40), put32(out, static_cast<unsigned>(width)), put32(out, static_cast<unsigned>(height));
    put16(out, 1), put16(out, 24), put32(out, 0), put32(out, pixelBytes);
    put32(out, 2835), put32(out, 2835), put32(out, 0), put32(out, 0);
    // A positive height in the header means that the bottom row comes first.
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * width + x];
            // The shifts 0, 8 and 16 give blue, green, red, the order BMP stores.
            out.push_back(overWhite(p, 0)), out.push_back(overWhite(p, 8)), out.push_back(overWhite(p, 16));
        }
        out.resize(start + rowBytes, 0);
    }
    const std::string part = path + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    const bool written = file && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Closing flushes buffered bytes and can fail by itself, so its result counts as well.
    const bool closed = file && std::fclose(file) == 0;
    if (!written || !closed || std::rename(part.c_str(), path.c_str()) != 0) {
        // Copied before std::remove() can change errno.
        const std::string reason = std::strerror(errno);
        std::remove(part.c_str());
        throw Error("the picture cannot be written to " + path + ": " + reason);
    }
}

} // namespace runtime
