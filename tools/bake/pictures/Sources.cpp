/*
 * Loads a scene and the SVG files, fonts and palette it depends on, and resolves references
 * between them. The module folder is found by climbing from the scene to the nearest folder that
 * holds the palette. Each SVG file is parsed once and kept with its text and an index of its ids,
 * since nodes point into the parsed document and error messages count lines in the text. Paths
 * that contribute to the result are collected in _used along the way.
 */
#include "Sources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace gh::bake {
namespace fs = std::filesystem;
namespace {

constexpr const char* PALETTE = "palette.gpl";

std::string place(const fs::path& path, const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return path.string() + ':' + std::to_string(std::count(text.begin(), end, '\n') + 1) + ": ";
}

}  // namespace

// The node itself comes first, then its ancestors. If none has the attribute, the loop ends on a
// null node, whose attribute is empty and converts to false.
pugi::xml_attribute inherited(Node node, const char* name) {
    while (node && !node.attribute(name)) node = node.parent();
    return node.attribute(name);
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Sources::Sources(const fs::path& scene) : _module(fs::weakly_canonical(fs::absolute(scene)).parent_path()) {
    while (!fs::exists(_module / PALETTE)) {
        // The root folder itself has been tested by the time this throws.
        if (_module == _module.root_path()) throw std::runtime_error(scene.string() + ": no " + PALETTE + " above it");
        _module = _module.parent_path();
    }
    const File& file = load(scene);
    _used.insert(file.path);
    _scene = file.document.document_element();
}

Sources::File& Sources::load(const fs::path& path) {
    // The canonical path is the key, so different spellings of one path share a single document
    // and its nodes stay comparable.
    const auto [entry, isNew] = _files.try_emplace(fs::weakly_canonical(fs::absolute(path)));
    File& file = entry->second;
    if (!isNew) return file;

    file.path = entry->first;
    std::ifstream stream(file.path);
    if (!stream) throw std::runtime_error(file.path.string() + ": cannot be read");
    file.text.assign(std::istreambuf_iterator<char>(stream), {});
    const pugi::xml_parse_result result = file.document.load_string(file.text.c_str());
    if (!result) throw std::runtime_error(place(file.path, file.text, result.offset) + result.description());
    for (const pugi::xpath_node& found : file.document.select_nodes("//*[@id]")) {
        if (!file.ids.emplace(found.node().attribute("id").value(), found.node()).second) {
            // This works during loading because the file is already in _files, where fail looks
            // for it.
            fail(found.node(), "this id is taken");
        }
    }
    return file;
}

const Sources::File& Sources::fileOf(Node node) const {
    // The node must come from a loaded file: the search result is dereferenced without a test.
    return std::ranges::find_if(_files, [&](const auto& entry) { return entry.second.document == node.root(); })
        ->second;
}

Node Sources::findInLibrary(const fs::path& folder, const std::string& id, Node from) {
    Node found;
    if (!fs::is_directory(folder)) return found;
    for (const fs::path& path : fs::directory_iterator(folder)) {
        if (path.extension() != ".svg") continue;
        const File& file = load(path);
        const auto entry = file.ids.find(id);
        if (entry == file.ids.end()) continue;
        // The search goes on after a match so that an id defined twice in a folder is reported,
        // whatever order the directory is listed in.
        if (found) fail(from, '#' + id + " is in both " + fileOf(found).path.string() + " and " + path.string());
        found = entry->second;
    }
    return found;
}

Node Sources::resolve(const std::string& reference, Node from) {
    const std::size_t hash = reference.find('#');
    if (hash == std::string::npos) fail(from, '"' + reference + "\" names no element");
    const std::string id = reference.substr(hash + 1);
    const fs::path home = fileOf(from).path;
    // "parts.svg#leaf" is looked up beside the file that refers to it. A bare "#leaf" starts in
    // that file itself and then tries the module's library and the common one, in that order.
    const File& file = load(hash == 0 ? home : home.parent_path() / reference.substr(0, hash));

    Node found;
    if (const auto entry = file.ids.find(id); entry != file.ids.end()) found = entry->second;
    if (!found && hash == 0) found = findInLibrary(_module / "lib", id, from);
    if (!found && hash == 0) found = findInLibrary(_module.parent_path() / "common" / "lib", id, from);
    if (!found) fail(from, "there is no " + reference);
    // Library files that were merely searched are not recorded, just the one that supplied the
    // element.
    _used.insert(fileOf(found).path);
    return found;
}

const Font& Sources::font(const std::string& name) {
    const fs::path file = _module.parent_path() / "fonts" / (name + ".font");
    _used.insert(file);
    return _fonts.try_emplace(name, file).first->second;
}

fs::path Sources::paletteFile() {
    // insert returns the stored path whether or not it was there before.
    return *_used.insert(_module / PALETTE).first;
}

void Sources::fail(Node node, const std::string& problem) const {
    const File& file = fileOf(node);
    const std::string id = node.attribute("id") ? std::string(" id=\"") + node.attribute("id").value() + '"' : "";
    // The message reads like `scene.svg:12: <use id="leaf">: problem`, with the full path in
    // front. As this always throws, callers carry on without a check.
    throw std::runtime_error(place(file.path, file.text, node.offset_debug()) + '<' + node.name() + id +
                             ">: " + problem);
}

}  // namespace gh::bake
