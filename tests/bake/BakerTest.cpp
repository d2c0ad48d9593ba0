/*
 * Runs the real baker program on small scenes and checks the pictures it writes or the mistake it
 * reports. The fixture builds a throwaway module with a palette, a prop library and the project's
 * fonts; bake() writes a scene into it, runs the baker there and returns the first line of its
 * complaint. baked() then reads a picture from the output, so it is of use only after a bake that
 * succeeded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/Png.h"
#include "platform/headless/Headless.h"
#include "support/Folders.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

class Baker : public ::testing::Test {
protected:
    Baker() {
        fs::create_directories(_module / "lib");
        fs::create_directory_symlink(testing::sourceFolder() / "art" / "fonts", _folder.path() / "fonts");
        // The tests expect exact colours from this palette, such as 128 0 0 for red under half
        // light.
        std::ofstream(_module / "palette.gpl") << "0 0 0\n128 0 0\n255 0 0\n128 128 128\n255 255 255\n";
        std::ofstream(_module / "lib" / "props.svg")
            << R"(<svg><rect id="box" width="4" height="4" fill="red"/></svg>)";
    }

    /// Gives what the baker complained of; nothing if all went well.
    std::string bake(const std::string& body) {
        // The body begins on the second line of the file, which is why the expected messages say
        // scene.svg:2. The temporary stream is closed at the end of this statement, before the
        // baker reads the file.
        std::ofstream(_module / "scene.svg") << "<svg>\n" << body << "</svg>";
        const fs::path baker = testing::dataFolder().parent_path() / "gravenhold-bake";
        const int status = std::system(
            ("cd '" + _module.string() + "' && '" + baker.string() + "' export scene.svg out out/list 2>errors")
                .c_str());
        std::string errors;
        std::getline(std::ifstream(_module / "errors"), errors);
        // The exit status and the complaint must agree: failing silently is an error here, and so
        // is complaining after success.
        EXPECT_EQ(status == 0, errors.empty());
        return errors;
    }

    Bitmap baked(const std::string& name) const { return readBitmap(_module / "out" / (name + ".png")); }

private:
    // Must be declared before _module, whose initial value is built from its path.
    TemporaryFolder _folder;
    fs::path _module = _folder.path() / "module";
};

TEST_F(Baker, LightsCropsAndSeparatesTheLayersOfAScene) {
    ASSERT_EQ(bake(R"(
        <rect data-light="" width="240" height="180" fill="#808080"/>
        <g data-picture="room" data-frame="20 15 200 150">
          <rect width="240" height="180" fill="#fff"/>
          <g data-sheet="box">
            <use href="#box" x="30" y="25" data-hit="boxHM"/>
            <use href="#box" x="30" y="25" data-unlit=""/>
          </g>
        </g>
        <rect data-area="wayHM" data-arrow="left" data-minus="boxHM" width="40" height="40"/>)"),
              "");

    EXPECT_EQ(baked("room").size(), (Size{200, 150}));
    // White under the 0x808080 light comes out as 0x808080.
    EXPECT_EQ(baked("room").getPixel({10, 10}), 0x808080U);
    // The box at 30, 25 lies at 10, 10 once the frame's corner at 20, 15 is taken off. The second
    // frame of the sheet is 150 lower and unlit, so it keeps the full red.
    EXPECT_EQ(baked("box").getPixel({10, 10}), 0x800000U);
    EXPECT_EQ(baked("box").getPixel({10, 160}), 0xFF0000U);
    EXPECT_EQ(baked("box").row(10)[9], 0U);
    // Hit maps are not cropped to the frame. The hot area reaches two pixels beyond the box, so it
    // starts at 28, 23 and not at 30, 25.
    EXPECT_EQ(baked("boxHM").getPixel({28, 23}), BLACK);
    EXPECT_EQ(baked("boxHM").getPixel({27, 23}), WHITE);
    // data-minus takes away the box's whole hot area, margin included; the arrow's yellow begins
    // one pixel further left.
    EXPECT_EQ(baked("wayHM").getPixel({28, 23}), WHITE);
    EXPECT_EQ(baked("wayHM").getPixel({27, 23}), 0xFFFF00U);
}

TEST_F(Baker, NamesTheFileAndTheElementOfAMistake) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"(<use id="a" data-picture="p" href="#nothing"/>)", "scene.svg:2: <use id=\"a\">: there is no #nothing"},
        {R"(<g id="a" data-picture="p"><use href="#a"/></g>)", "it contains itself"},
        {R"(<pixels data-picture="p">.x.</pixels>)", "scene.svg:2: <pixels>: no data-key for 'x'"},
        {R"(<text data-picture="p" width="30" height="9">far too many words</text>)",
         "scene.svg:2: <text>: the text needs"},
        {R"(<g data-area="h"/>)", "scene.svg:2: <g>: hit map \"h\" has no hot pixel"},
        {"<g>", "scene.svg:2: "},
    };
    // Only a part of each message is compared, so the wording around it may change. The second
    // bake runs only when the check fails.
    for (const auto& [body, message] : cases) EXPECT_NE(bake(body).find(message), std::string::npos) << bake(body);
}

}  // namespace
}  // namespace gh
