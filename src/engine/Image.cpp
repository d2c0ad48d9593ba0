/*
 * Reads a file's size at once and its pixels on first use, or again after forgetPixels().
 */
#include "engine/Image.h"

#include "platform/Png.h"

namespace gh {

Image::Image(std::string file) : _file(std::move(file)), _size(pngSize(_file)) {}

const Picture& Image::picture() const {
    if (!_picture) _picture = readPicture(_file);
    return *_picture;
}

}  // namespace gh
