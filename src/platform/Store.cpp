/*
 * Keeps each record as a JSON file that is replaced through a temporary neighbour. `write` fills
 * and syncs the new file before renaming it over the old one, so a failure on the way leaves the
 * old record in place. `read` answers with an empty object whenever it has no usable content, so
 * callers need no error path.
 */
#include "platform/Store.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gh {
namespace fs = std::filesystem;
namespace {

constexpr int DEEPEST_NESTING = 8;

bool writeAndSync(const fs::path& file, std::string_view text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        // A write may take just part of the text; the rest goes into the next round, and an
        // interrupted call is repeated.
        if (written > 0) {
            text.remove_prefix(written);
        } else if (errno != EINTR) {
            break;
        }
    }
    const bool whole = text.empty() && ::fsync(descriptor) == 0;
    // The close comes first in the condition so that it also happens after a failed write.
    return ::close(descriptor) == 0 && whole;
}

/// Makes a rename in the folder outlast a power cut; where the folder cannot be synced, the rename stands all the same.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

Store Store::ofUser() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as it would depend on the working directory.
    if (data != nullptr && fs::path(data).is_absolute()) return Store(fs::path(data) / "gravenhold");
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : ".";
    }
    return Store(fs::path(home) / ".local" / "share" / "gravenhold");
}

fs::path Store::fileOf(std::string_view record) const {
    return _folder / (std::string(record) + ".json");
}

Json Store::read(std::string_view record) const {
    const fs::path file = fileOf(record);
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return Json::object();
    std::ifstream stream(file);
    if (!stream) return Json::object();

    // Copying a value recurses, so absurd nesting is cut off while parsing.
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= DEEPEST_NESTING; };
    // With exceptions turned off, a syntax error yields a discarded value, which is no object and
    // so falls through to the renaming below.
    Json content = Json::parse(stream, shallow, false);
    if (content.is_object()) return content;
    fs::rename(file, fs::path(file) += ".damaged", ignored);
    return Json::object();
}

bool Store::write(std::string_view record, const Json& content) const {
    const fs::path file = fileOf(record);
    const fs::path temporary = fs::path(file) += ".new";
    std::error_code error;
    fs::create_directories(_folder, error);
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw. An
    // error in creating the folder shows up here, when the file cannot be opened.
    if (writeAndSync(temporary, content.dump(2, ' ', false, Json::error_handler_t::replace) + '\n')) {
        fs::rename(temporary, file, error);
        if (!error) {
            syncFolder(_folder);
            return true;
        }
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace gh
