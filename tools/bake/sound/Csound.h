#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Clip.h"

namespace bake::sound {

/// Has the csound program play a score, using a folder for its files. Throws with Csound's own words if it objects.
Clip perform(const std::filesystem::path& csound, const std::vector<std::filesystem::path>& orchestra,
             const std::string& score, const std::filesystem::path& workFolder);

}  // namespace bake::sound
