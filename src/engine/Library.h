#pragma once

#include <memory>
#include <string>

#include "engine/AssetName.h"

namespace gh {

/// A module's pictures, hit maps and sounds: one shared object for each name, alive as long as the library.
/// Asking for one that is missing or damaged throws std::runtime_error.
class Library {
public:
    explicit Library(std::string folder);
    ~Library();

    const Image& operator[](PictureName name);
    const HitMap& operator[](HitMapName name);
    const Sound& operator[](SoundName name);

    /// Lets go of the decoded pictures once they have piled up. Call it when the screen is black and none is in use.
    void trim();

private:
    struct Shelves;
    std::string _folder;
    std::unique_ptr<Shelves> _shelves;
};

}  // namespace gh
