#pragma once

#include <filesystem>
#include <string_view>

#include "platform/JsonFwd.h"

namespace gh {

/// Named records that outlast the program, each a JSON object in a file of its own.
class Store {
public:
    explicit Store(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The player's own store: `$XDG_DATA_HOME/gravenhold`, by default under `~/.local/share`.
    static Store ofUser();

    const std::filesystem::path& folder() const { return _folder; }

    /// An absent record reads as an empty object. So does a damaged one, which is set aside as NAME.json.damaged.
    Json read(std::string_view record) const;
    /// Replaces the record whole or not at all, and tells which.
    bool write(std::string_view record, const Json& content) const;

private:
    std::filesystem::path fileOf(std::string_view record) const;

    std::filesystem::path _folder;
};

}  // namespace gh
