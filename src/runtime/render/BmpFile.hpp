#pragma once

#include "runtime/display/Bitmap.hpp"

#include <string>

namespace runtime {

// Writes premultiplied ARGB32 pixels as a 24-bit BMP file, whole or not at all (a temporary file
// renamed over the target); raises runtime::Error naming the file on failure.
void writeBmp(const BitmapData& image, const std::string& path);

} // namespace runtime
