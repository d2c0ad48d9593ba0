#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/Font.h"

namespace gh::bake {

using Node = pugi::xml_node;

/// The nearest value of an attribute on an element or its ancestors.
pugi::xml_attribute inherited(Node node, const char* name);
std::vector<std::string> words(const std::string& text);

/// The files under art/ that one scene draws on: itself, its module's lib/, the common lib/ and the fonts.
class Sources {
public:
    explicit Sources(const std::filesystem::path& scene);

    Node scene() const { return _scene; }
    /// The element that `#id` or `other.svg#id` means when it is written on `from`.
    Node resolve(const std::string& reference, Node from);
    const Font& font(const std::string& name);
    std::filesystem::path paletteFile();
    /// The files whose content has gone into the result so far.
    const std::set<std::filesystem::path>& used() const { return _used; }

    /// Throws an error that names the element's file, line and tag.
    [[noreturn]] void fail(Node node, const std::string& problem) const;

private:
    struct File {
        std::filesystem::path path;
        std::string text;
        pugi::xml_document document;
        std::map<std::string, Node> ids;
    };

    File& load(const std::filesystem::path& path);
    const File& fileOf(Node node) const;
    Node findInLibrary(const std::filesystem::path& folder, const std::string& id, Node from);

    std::filesystem::path _module;
    std::map<std::filesystem::path, File> _files;
    std::map<std::string, Font> _fonts;
    std::set<std::filesystem::path> _used;
    Node _scene;
};

}  // namespace gh::bake
