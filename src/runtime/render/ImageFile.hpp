#pragma once

#include "runtime/display/Bitmap.hpp"

#include <string>

namespace runtime {

// Reads a PNG or JPEG picture into premultiplied ARGB32 pixels. Raises runtime::Error naming the file
// when it cannot be read or is not a picture.
BitmapData readImageFile(const std::string& path);

} // namespace runtime
