/*
 * Tests the shell around the game by setting up a launcher or session with a certain store or data
 * folder and checking what the game then holds. The cases cover fitting the picture to a screen,
 * reading damaged preferences, switching between modules, and running without a usable store or
 * without an episode's assets. Tests on the fixture write to the session's store and restart it,
 * or play script commands, while the last two build their own temporary folder.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/Folders.h"
#include "support/Playing.h"

namespace gh {
namespace {

constexpr const char* PREFERENCES = "tinmarrow_gravenhold_omnifold";
using Launching = Playing<>;

// The expected values describe a scene of 720 by 540: on 1920x1080 the height limits the scale to
// 1080 / 540 = 2, and the spare 1920 - 1440 = 480 is halved into an origin of 240. An empty screen
// must give scale 1 and not 0.
TEST(Fitting, CentresTheLargestPictureThatFits) {
    const std::vector<std::pair<Size, Placement>> cases{{{1920, 1080}, {{240, 0}, 2}},
                                                        {{1280, 1024}, {{0, 32}, 1280.0 / 720}},
                                                        {{1024, 768}, {{0, 0}, 1024.0 / 720}},
                                                        {{0, 0}, {{0, 0}, 1}}};
    for (const auto& [screen, expected] : cases) {
        const Placement placement = fit(screen);
        EXPECT_NEAR(placement.origin.x, expected.origin.x, 1e-9);
        EXPECT_NEAR(placement.origin.y, expected.origin.y, 1e-9);
        EXPECT_DOUBLE_EQ(placement.scale, expected.scale);
    }
}

// A field that is absent or of the wrong type becomes 1, and one out of range goes to the nearest
// limit, as gamma 0 does to 0.2. The comparison is exact, so 1.4000000000000001 must survive
// storing to its last digit.
TEST_F(Launching, StoredPreferencesAreNotTrusted) {
    const std::vector<std::tuple<const char*, double, double>> cases{
        {R"({"volume": 0, "gamma": 1.4000000000000001})", 0, 1.4000000000000001},
        {R"({"volume": 0.5})", 0.5, 1},
        {R"({"gamma": 0.4})", 1, 1},
        {R"({"volume": 7, "gamma": 0})", 1, 0.2},
        {R"({"volume": -1, "gamma": 1e300})", 0, 2.2},
        {R"({"volume": "loud", "gamma": null, "complete1": 1e300})", 1, 1},
    };
    for (const auto& [record, volume, gamma] : cases) {
        session.store().write(PREFERENCES, Json::parse(record));
        // The record has to be in the store before the restart, which starts the run that reads
        // it.
        session.restart();
        session.wait(1);
        EXPECT_EQ(session.audio.masterVolume, volume) << record;
        EXPECT_EQ(data().gamma, gamma) << record;
        EXPECT_EQ(data().complete1, 0) << record;
    }
}

TEST_F(Launching, AModuleThatWasLeftStandsStillAndKeepsItsState) {
    enter("gravenhold1", "Room2", {"axe"});
    // This reference is used again after the hub is loaded, so the launcher must keep a module
    // that it has left alive.
    Game& episode = game();
    episode.goThroughBlack("");
    session.launcher().loadHub();
    play("await MainMenu\n wait 100");
    EXPECT_EQ(episode.location().name(), "Black");

    session.launcher().loadEpisode(1);
    play("await MainMenu\n expect module gravenhold1\n expect holds axe");
}

TEST(UnwritableStore, TheGameGoesOnAndRemembersForTheRun) {
    const TemporaryFolder folder;
    // A plain file stands where the store's parent folder would be, so the store's folder cannot
    // be created.
    std::ofstream(folder.path() / "file") << "not a folder";
    play::Session session(folder.path() / "file" / "store");
    session.game().gameData().volume = 0.3;
    session.game().savePrefs();
    session.jump("gravenhold2", "Base1");
    Game& game = session.game();
    game.autosave();
    game.newGame();
    game.load();
    EXPECT_EQ(game.gameData().savedLocation, game.indexOf("Base1"));
    EXPECT_EQ(game.gameData().volume, 0.3);
}

TEST(UnloadableModule, IsReportedByTheFileThatItLacks) {
    namespace fs = std::filesystem;
    // The folder gets the font and the common assets only. The ticks before the load show that the
    // launcher runs on these, so the error comes from the episode.
    const TemporaryFolder folder;
    fs::copy(testing::dataFolder() / "text.font", folder.path());
    fs::copy(testing::dataFolder() / "assets", folder.path() / "assets", fs::copy_options::recursive);
    HeadlessDisplay display;
    HeadlessAudio audio;
    const Store store(folder.path() / "store");
    Launcher launcher({display, audio, store, folder.path()}, 1);
    for (int tick = 0; tick < 30; ++tick) launcher.tick();
    try {
        launcher.loadEpisode(2);
        ADD_FAILURE() << "an episode without its assets was loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("assets_gh2"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace gh
