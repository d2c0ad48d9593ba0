/*
 * Reads and writes PNG files through libpng, converting between the straight alpha of the file and
 * the premultiplied alpha of `Pixel`. Both readers go through `readRows`, which decodes the whole
 * image and then hands its rows from top to bottom to a callback. The writer collects the distinct
 * colours first and falls back to full colour once they outgrow an indexed file. Failures from
 * libpng become exceptions in `Image::check`.
 */
#include "platform/Png.h"

#include <png.h>

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace gh {
namespace {

constexpr std::size_t INDEXED_COLOURS = 256;
// Also keeps the columns within the 16-bit `left` and `right` of a `Picture` row, which end at
// 32767.
constexpr unsigned LARGEST_SIDE = 32000;

/// One use of libpng's simplified interface. Its BGRA bytes are a `Pixel` with the alpha not yet multiplied in.
struct Image : png_image {
    // libpng wants the structure zeroed and its version set before the first call.
    explicit Image(std::filesystem::path file) : png_image{}, path(std::move(file)) { version = PNG_IMAGE_VERSION; }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() { png_image_free(this); }

    // The simplified interface returns 0 on failure and leaves the reason in `message`.
    void check(int succeeded) const {
        if (succeeded == 0) throw std::runtime_error("picture " + path.string() + ": " + message);
    }

    Size open() {
        check(png_image_begin_read_from_file(this, path.c_str()));
        if (width > LARGEST_SIDE || height > LARGEST_SIDE) {
            throw std::runtime_error("picture " + path.string() + " is impossibly large");
        }
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    std::filesystem::path path;
};

Pixel premultiplied(std::uint32_t straight) {
    return withAlpha(straight & WHITE, alphaOf(straight));
}

template <typename TakeRow>
void readRows(const std::filesystem::path& file, TakeRow takeRow) {
    Image image(file);
    const Size size = image.open();
    const std::size_t width = size.width;
    // After opening, `format` tells what the file holds; setting it before the final read tells
    // libpng what to deliver.
    if ((image.format & PNG_FORMAT_FLAG_COLORMAP) == 0) {
        image.format = PNG_FORMAT_BGRA;
        Bitmap whole(size);
        image.check(png_image_finish_read(&image, nullptr, whole.pixels().data(), 0, nullptr));
        for (Pixel& pixel : whole.pixels()) pixel = premultiplied(pixel);
        for (int y = 0; y < size.height; ++y) takeRow(y, whole.pixels().subspan(y * width, width));
        return;
    }
    image.format = PNG_FORMAT_BGRA_COLORMAP;
    // With all 256 entries present, no byte taken as an index can reach past the table. The alpha
    // is multiplied in once per colour instead of once per pixel.
    std::array<Pixel, INDEXED_COLOURS> colours{};
    std::vector<std::uint8_t> indices(width * size.height);
    image.check(png_image_finish_read(&image, nullptr, indices.data(), 0, colours.data()));
    for (Pixel& colour : colours) colour = premultiplied(colour);
    std::vector<Pixel> line(width);
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* index = &indices[y * width];
        for (std::size_t x = 0; x < width; ++x) line[x] = colours[index[x]];
        // The same line buffer serves the next row, so the callback has to copy what it wants to
        // keep.
        takeRow(y, std::span(line));
    }
}

}  // namespace

Size pngSize(const std::filesystem::path& file) {
    return Image(file).open();
}

Bitmap readBitmap(const std::filesystem::path& file) {
    Bitmap bitmap(pngSize(file));
    readRows(file, [&](int y, std::span<const Pixel> line) { std::copy(line.begin(), line.end(), bitmap.row(y)); });
    return bitmap;
}

Picture readPicture(const std::filesystem::path& file) {
    Picture picture;
    readRows(file, [&](int, std::span<const Pixel> line) { picture.append(line); });
    picture.shrink();
    return picture;
}

void writePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    const auto straight = [](Pixel pixel) { return (pixel & ~WHITE) | colourOf(pixel); };
    Image image(file);
    image.width = bitmap.width();
    image.height = bitmap.height();

    std::unordered_map<Pixel, std::uint8_t> indexOf;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> indices;
    for (const Pixel pixel : bitmap.pixels()) {
        // The 257th colour would wrap to index 0, but the loop stops before that index is stored.
        const auto [entry, isNew] = indexOf.try_emplace(pixel, static_cast<std::uint8_t>(colours.size()));
        if (isNew) colours.push_back(straight(pixel));
        if (colours.size() > INDEXED_COLOURS) break;
        indices.push_back(entry->second);
    }
    if (colours.size() <= INDEXED_COLOURS) {
        // A full table keeps the file at a byte a pixel; unpacking smaller indices costs more than it saves.
        colours.resize(INDEXED_COLOURS);
        image.format = PNG_FORMAT_BGRA_COLORMAP;
        image.colormap_entries = INDEXED_COLOURS;
        image.check(png_image_write_to_file(&image, file.c_str(), 0, indices.data(), 0, colours.data()));
        return;
    }
    // Works on a copy, since the caller's bitmap has to stay premultiplied.
    Bitmap plain = bitmap;
    for (Pixel& pixel : plain.pixels()) pixel = straight(pixel);
    image.format = PNG_FORMAT_BGRA;
    image.check(png_image_write_to_file(&image, file.c_str(), 0, plain.pixels().data(), 0, nullptr));
}

}  // namespace gh
