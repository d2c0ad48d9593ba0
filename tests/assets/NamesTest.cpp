// Holds the code and the baked pictures to each other, in every module.

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/Image.h"
#include "platform/Png.h"
#include "support/Folders.h"
#include "support/Playing.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// One module as a test parameter. `name` is its folder under src and is also passed to enter(),
// `art` is its folder of baked lists, and `assets` is its folder under the data folder.
struct Module {
    std::string name;
    std::string art;
    std::string assets;
    bool sharesMenus = false;  ///< Its title and options screens name their pictures in the shared menus.
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Module.
// Failures then show the module's name instead of its bytes.
void PrintTo(const Module& module, std::ostream* out) {
    *out << module.name;
}

// A file that is empty or cannot be opened gives an empty string, not an error.
std::string contentOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Each test runs once per module, and GetParam() tells the static helpers which one. They read the
// source tree, the baked lists and the data folder afresh on each call.
class Assets : public Playing<>, public ::testing::WithParamInterface<Module> {
protected:
    static fs::path folder() { return testing::dataFolder() / GetParam().assets; }

    /// The names that the module's code gives with this literal suffix.
    static std::set<std::string> named(const std::string& suffix) {
        // Group 1 is the name without quotes or suffix: "door/open"_pic gives door/open when the
        // suffix is _pic. This is a search of plain text, so a literal inside a comment counts
        // too.
        const std::regex literal("\"([\\w/]+)\"" + suffix);
        std::set<std::string> names;
        std::vector<fs::path> folders{testing::sourceFolder() / "src" / GetParam().name};
        // Names from the shared menus are then looked up in this module's own lists and folders,
        // so it must have its own asset for each of them.
        if (GetParam().sharesMenus) folders.push_back(testing::sourceFolder() / "src" / "menus");
        for (const fs::path& folder : folders) {
            for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
                if (!fs::is_regular_file(file)) continue;
                const std::string code = contentOf(file);
                for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match) {
                    names.insert((*match)[1]);
                }
            }
        }
        return names;
    }

    /// Name to kind, from the lists that the baker writes for the scenes that exist now.
    static std::map<std::string, std::string> baked() {
        const fs::path lists = testing::dataFolder().parent_path() / "baked" / GetParam().art;
        std::map<std::string, std::string> kinds;
        for (const fs::path& list : fs::recursive_directory_iterator(lists)) {
            // A list has its scene's path with one more extension: x/a.svg.list below `lists`
            // belongs to x/a.svg below art.
            const fs::path scene = testing::sourceFolder() / "art" / fs::relative(list, lists).replace_extension();
            // A list outlives its scene when the scene is deleted or renamed. Skipping it keeps
            // old output from vouching for a name that is no longer exported.
            if (list.extension() != ".list" || !fs::exists(scene)) continue;
            std::ifstream entries(list);
            for (std::string kind, name; entries >> kind >> name;) {
                // emplace keeps the first entry and reports a second. Names must be unique across
                // all scenes and kinds of the module, because the name alone picks the file in
                // bitmaps.
                EXPECT_TRUE(kinds.emplace(name, kind).second) << name << " is exported a second time by " << scene;
            }
        }
        return kinds;
    }
};

TEST_P(Assets, EveryNameInTheCodeIsBaked) {
    const auto kinds = baked();
    // Hit maps are pictures too, so both suffixes lead to the bitmaps folder.
    for (const char* suffix : {"_pic", "_hit"}) {
        const std::set<std::string> names = named(suffix);
        // Without this check, a wrong folder or pattern would leave the loop below with nothing to
        // test, and the test would pass.
        ASSERT_FALSE(names.empty()) << "the code names no asset with " << suffix;
        for (const std::string& name : names) {
            EXPECT_TRUE(kinds.contains(name)) << "no scene exports " << name;
            EXPECT_TRUE(fs::exists(folder() / "bitmaps" / (name + ".png"))) << "no picture " << name;
        }
    }
    // Sounds are looked up as files only, not in the baked lists.
    const std::set<std::string> sounds = named("_snd");
    ASSERT_FALSE(sounds.empty());
    for (const std::string& name : sounds) {
        EXPECT_TRUE(fs::exists(folder() / "sounds" / (name + ".ogg"))) << "no sound " << name;
    }
}

TEST_P(Assets, HitMapsAreOpaqueAndHaveAHotPixel) {
    // The code's names and the baker's are joined, so a hit map is checked even if only one side
    // knows it.
    std::set<std::string> hitMaps = named("_hit");
    for (const auto& [name, kind] : baked()) {
        if (kind == "hit") hitMaps.insert(name);
    }
    ASSERT_FALSE(hitMaps.empty());
    for (const std::string& name : hitMaps) {
        const Bitmap map = readBitmap(folder() / "bitmaps" / (name + ".png"));
        // In gravenhold3 every colour but white is hot, so a map with only a yellow area passes
        // there. The other modules need at least one pixel of pure black.
        const auto isHot = [](Pixel pixel) {
            return GetParam().name == "gravenhold3" ? pixel != opaque(WHITE) : pixel == opaque(BLACK);
        };
        EXPECT_EQ(map.size(), SCENE_SIZE) << name;
        EXPECT_TRUE(std::ranges::all_of(map.pixels(), [](Pixel pixel) { return alphaOf(pixel) == 255; })) << name;
        EXPECT_TRUE(std::ranges::any_of(map.pixels(), isHot)) << name;
    }
}

TEST_P(Assets, SheetsHaveTheFramesThatTheirSequencesPlay) {
    enter(GetParam().name, "Black");
    int sheets = 0;
    int sequences = 0;
    for (const auto& location : game().locations()) {
        for (const auto& element : location->elements()) {
            if (!element->framesSet) continue;
            ++sheets;
            sequences += static_cast<int>(element->framesSet->sequences.size());
            const Size sheet = element->framesSet->bitmapData().size();
            const Size frame = element->framesSet->frameSize();
            const std::string who =
                location->name() + ' ' + element->name + ' ' + element->framesSet->bitmapData().file();
            // A remainder would mean that the frame size does not fit the sheet, and the frame
            // count below would be wrong.
            EXPECT_TRUE(sheet.width % frame.width == 0 && sheet.height % frame.height == 0) << who << " is cut askew";
            for (const AnimationSequence& sequence : element->framesSet->sequences) {
                // Frames count from 0 and endFrame is itself played: a 400 by 300 sheet of 200 by
                // 150 frames holds four, so endFrame may be 3 at most.
                EXPECT_LT(sequence.endFrame, sheet.width / frame.width * (sheet.height / frame.height))
                    << who << ' ' << sequence.name;
            }
        }
    }
    // These floors catch a module whose locations came up without elements, for which the loops
    // above would check nothing.
    EXPECT_GT(sheets, 10);
    EXPECT_GT(sequences, 10);
}

INSTANTIATE_TEST_SUITE_P(Every, Assets,
                         ::testing::Values(Module{"Hub", "hub", "assets"},
                                           Module{"gravenhold1", "gravenhold1", "assets_gh1"},
                                           Module{"gravenhold2", "gravenhold2", "assets_gh2", true},
                                           Module{"gravenhold3", "gravenhold3", "assets_gh3", true}));

}  // namespace
}  // namespace gh
