/*
 * Turns SOURCE_FOLDER into the path under which tests find source files.
 */
#include "support/Folders.h"

namespace testing {

std::filesystem::path sourceFolder() {
    return SOURCE_FOLDER;
}

}  // namespace testing
