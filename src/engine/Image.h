#pragma once

#include <optional>
#include <string>

#include "platform/Picture.h"

namespace gh {

/// A picture file, decoded when it is first drawn.
class Image {
public:
    /// Throws when the file is missing.
    explicit Image(std::string file);
    explicit Image(const Bitmap& bitmap) : _size(bitmap.size()), _picture(bitmap) {}

    const std::string& file() const { return _file; }
    Size size() const { return _size; }
    const Picture& picture() const;

    std::size_t decodedBytes() const { return _picture ? _picture->bytes() : 0; }
    void forgetPixels() { _picture.reset(); }

private:
    std::string _file;
    Size _size;
    mutable std::optional<Picture> _picture;
};

}  // namespace gh
