#pragma once

#include <filesystem>

#include "platform/Bitmap.h"
#include "platform/Picture.h"

namespace gh {

// All of these throw std::runtime_error, naming the file, when it is missing, damaged or cannot be written.

/// Reads the header only.
Size pngSize(const std::filesystem::path& file);
Bitmap readBitmap(const std::filesystem::path& file);
Picture readPicture(const std::filesystem::path& file);
/// Writes an indexed file where the colours fit, since those decode several times faster.
void writePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace gh
