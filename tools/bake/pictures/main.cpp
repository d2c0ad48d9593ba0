/*
 * Bakes SVG scenes into game assets or renders them as preview pictures, depending on the first
 * word of the command line. run() takes the options out, then picks the command by its name and
 * the number of words left. Export writes PNG files, their list and a dependency file, while the
 * other commands compose pictures in memory and write one enlarged PNG. Failures reach main() as
 * exceptions, and a false from run() brings up the usage text.
 */
#include <algorithm>
#include <fstream>
#include <iostream>

#include "Preview.h"
#include "Scene.h"
#include "platform/Png.h"

namespace gh::bake {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

constexpr const char* USAGE = R"(usage:
  gravenhold-bake export SCENE.svg FOLDER LIST      writes the scene's assets, their list, and LIST.d for the build
  gravenhold-bake view SCENE.svg OUT.png [CHOICE...] [--hot] [--zoom N]
  gravenhold-bake frames SCENE.svg OUT.png SHEET [CHOICE...] [--zoom N] [--columns N]
  gravenhold-bake contact OUT.png FILE_OR_FOLDER... [--zoom N] [--columns N]     scenes or PNG files, side by side
A CHOICE is SHEET=FRAME, SHEET=off, the name of another background, or "only" to hide the sheets not named.
)";

// Removes the option together with its value, so that the rest can be counted and read by
// position: "view a.svg b.png --zoom 8" is five words, and taking the 8 leaves the three that
// run() expects. An option that stands last has no value, so it stays in the list and the default
// applies. A value that does not begin with a number makes std::stoi throw.
int takeNumber(Arguments& arguments, const std::string& option, int otherwise) {
    const auto found = std::ranges::find(arguments, option);
    if (found == arguments.end() || found + 1 == arguments.end()) return otherwise;
    const int number = std::stoi(found[1]);
    arguments.erase(found, found + 2);
    return number;
}

void exportScene(const fs::path& source, const fs::path& folder, const fs::path& listFile) {
    Scene scene(source);
    std::string list;
    const auto write = [&](const char* kind, const std::string& name, const Bitmap& bitmap) {
        const fs::path file = folder / (name + ".png");
        fs::create_directories(file.parent_path());
        writePng(file, bitmap);
        // The brackets build a std::string first, since kind + ' ' on its own would be pointer
        // arithmetic.
        list += kind + (' ' + name) + '\n';
    };
    for (const Layer& layer : scene.layers()) write("picture", layer.name, scene.sheet(layer));
    for (const std::string& name : scene.hitMapNames()) write("hit", name, scene.hitMap(name));

    fs::create_directories(listFile.parent_path());
    std::ofstream dependencies(listFile.string() + ".d");
    const auto escaped = [](const fs::path& path) {
        std::string text;
        for (const char character : path.string()) text += character == ' ' ? "\\ " : std::string(1, character);
        return text;
    };
    dependencies << escaped(listFile) << ':';
    // used() holds only what has been drawn on so far, so it is read after the last picture and
    // hit map.
    for (const fs::path& file : scene.sources().used()) dependencies << ' ' << escaped(file);
    dependencies << '\n';
    // Written last, so an exception while baking leaves the previous list as it was.
    std::ofstream(listFile) << list;
}

std::vector<Bitmap> picturesIn(const Arguments& places) {
    std::vector<fs::path> files;
    for (const fs::path place : places) {
        if (!fs::is_directory(place)) {
            files.push_back(place);
            continue;
        }
        std::vector<fs::path> inside{fs::recursive_directory_iterator(place), {}};
        // Directory iteration has no set order, so sorting keeps the pictures in the same places
        // from run to run.
        std::ranges::sort(inside);
        files.insert(files.end(), inside.begin(), inside.end());
    }
    std::vector<Bitmap> pictures;
    for (const fs::path& file : files) {
        if (file.extension() == ".png") pictures.push_back(readBitmap(file));
        // An SVG directly in a lib folder is not drawn as a scene, but a PNG there still counts.
        if (file.extension() != ".svg" || file.parent_path().filename() == "lib") continue;
        Scene scene(file);
        pictures.push_back(composed(scene, {}));
    }
    return pictures;
}

bool run(Arguments arguments) {
    if (arguments.size() < 3) return false;
    const std::string command = arguments[0];
    const int zoom = takeNumber(arguments, "--zoom", command == "view" ? 4 : 2);
    const int columns = takeNumber(arguments, "--columns", 3);
    const bool hot = std::erase(arguments, "--hot") > 0;

    if (command == "export" && arguments.size() == 4) {
        exportScene(arguments[1], arguments[2], arguments[3]);
    } else if (command == "view" && arguments.size() >= 3) {
        Scene scene(arguments[1]);
        Bitmap picture = composed(scene, {arguments.begin() + 3, arguments.end()});
        if (hot) tintHotAreas(scene, picture);
        writePng(arguments[2], enlarged(picture, zoom));
    } else if (command == "frames" && arguments.size() >= 4) {
        Scene scene(arguments[1]);
        std::vector<Bitmap> pictures;
        for (std::size_t i = 0; i < scene.layer(arguments[3]).frames.size(); ++i) {
            Arguments choices(arguments.begin() + 4, arguments.end());
            // For a sheet called torch with three frames, the passes add torch=0, torch=1 and
            // torch=2, each to a fresh copy of the choices.
            choices.push_back(arguments[3] + '=' + std::to_string(i));
            pictures.push_back(composed(scene, choices));
        }
        writePng(arguments[2], enlarged(contactSheet(pictures, columns), zoom));
    } else if (command == "contact" && arguments.size() >= 3) {
        writePng(arguments[1],
                 enlarged(contactSheet(picturesIn({arguments.begin() + 2, arguments.end()}), columns), zoom));
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace gh::bake

int main(int argc, char** argv) {
    try {
        if (gh::bake::run({argv + 1, argv + argc})) return 0;
        std::cerr << gh::bake::USAGE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
