/*
 * Finds the data folder from the running program's own path, so the working directory does not
 * matter; the first candidate holding `assets` wins.
 */
#include "platform/Platform.h"

#include <stdexcept>

namespace gh {

std::filesystem::path findDataFolder() {
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& folder : {home / "data", home.parent_path() / "share" / "gravenhold"}) {
        if (std::filesystem::is_directory(folder / "assets")) return folder;
    }
    throw std::runtime_error("the game's data folder is missing: expected " + (home / "data").string());
}

}  // namespace gh
