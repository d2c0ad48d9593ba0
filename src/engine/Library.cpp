/*
 * Loads a module's assets by name on first request and shelves them by kind. The three operators
 * differ in shelf, subfolder and extension and leave the work to fetch. Map entries stay where
 * they are, so a reference handed out survives later additions.
 */
#include "engine/Library.h"

#include <map>

#include "engine/HitMap.h"
#include "engine/Image.h"
#include "platform/Audio.h"

namespace gh {
namespace {

constexpr std::size_t DECODED_BYTES_KEPT = 8 << 20;

template <typename Asset>
using Shelf = std::map<std::string, Asset, std::less<>>;

template <typename Asset>
const Asset& fetch(Shelf<Asset>& shelf, std::string_view name, const std::string& folder, const char* subfolder,
                   const char* extension) {
    if (const auto known = shelf.find(name); known != shelf.end()) return known->second;
    // The picture "icons/rope" is read from the folder's /bitmaps/icons/rope.png. If loading
    // throws, nothing is shelved, and the next request tries again.
    return shelf.try_emplace(std::string(name), folder + subfolder + std::string(name) + extension).first->second;
}

}  // namespace

struct Library::Shelves {
    Shelf<Image> images;
    Shelf<HitMap> hitMaps;
    Shelf<Sound> sounds;
};

Library::Library(std::string folder) : _folder(std::move(folder)), _shelves(std::make_unique<Shelves>()) {}

// Defaulted here because unique_ptr needs the complete Shelves to delete it.
Library::~Library() = default;

const Image& Library::operator[](PictureName name) {
    return fetch(_shelves->images, name.text, _folder, "/bitmaps/", ".png");
}

const HitMap& Library::operator[](HitMapName name) {
    return fetch(_shelves->hitMaps, name.text, _folder, "/bitmaps/", ".png");
}

const Sound& Library::operator[](SoundName name) {
    return fetch(_shelves->sounds, name.text, _folder, "/sounds/", ".ogg");
}

// All or nothing: up to 8388608 bytes stay, and above that every image is told to forget its
// pixels. The entries remain, so references to them hold.
void Library::trim() {
    std::size_t decoded = 0;
    for (const auto& entry : _shelves->images) decoded += entry.second.decodedBytes();
    if (decoded <= DECODED_BYTES_KEPT) return;
    for (auto& entry : _shelves->images) entry.second.forgetPixels();
}

}  // namespace gh
