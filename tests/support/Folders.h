#pragma once

#include "platform/Platform.h"

namespace testing {

inline std::filesystem::path dataFolder() {
    return gh::findDataFolder();
}

/// The root of the source tree.
std::filesystem::path sourceFolder();

}  // namespace testing
