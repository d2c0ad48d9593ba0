/*
 * Tests the pad: its pages, map, camera replays and remote detonation. The fixture starts in
 * Corridor2 with the pad in hand and the status already read; openIn then jumps straight to a page
 * as if the pad had been opened in a given room. What the pad shows is read back as frame numbers
 * through frameOf, and where a choice leads is read from nextLocationName or awaited in the
 * script. The rule that picks the detonation page is also tested on its own, on plain GameData
 * without a running game.
 */
#include "gravenhold3/pad/Cameras.h"
#include "gravenhold3/pad/Detonation.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class Pad : public Playing<Game> {
protected:
    void SetUp() override {
        enter("gravenhold3", "Corridor2", {"pad"});
        installCameras(game());
        // With these flags set the pad can be put away at once; the test of the unread status
        // clears them again.
        data().statusChecked = data().cameraRevealed = true;
    }

    // The pad takes its current room from returnLocation, so both fields are set before the
    // location is entered.
    void openIn(const std::string& room, PadPage page = PadPage::Home) {
        data().returnLocation = room;
        data().padOption = page;
        enter("gravenhold3", "Pad");
    }

    // The name must belong to an element of the current location that has a frames set.
    int frameOf(std::string_view name) {
        const auto& elements = game().location().elements();
        const auto found = std::ranges::find(elements, name, [](const auto& element) { return element->name; });
        return (*found)->framesSet->currentFrame();
    }
};

TEST_F(Pad, CannotBePutAwayBeforeTheStatusIsRead) {
    // Even with log1 found and its page requested, the keys stay cold until the status is read.
    // When the pad is opened again from the inventory it starts on page 0, not on the log shown
    // last.
    data().statusChecked = data().cameraRevealed = false;
    data().log1 = true;
    openIn("Corridor2", PadPage::Log1);
    play(R"(
        expect cold PadLog1
        expect cold PadLog2
        expect cold PadMenu2
        expect cold PadMenu3
        expect cold PadMenu4
        expect cold PadDetonate
        click PadExit
        expect said "I should check ship's status first."
        click PadMenu1
        click PadMenu1
        expect said "1 hour 0 minutes"
        click PadLog1
        expect data padOption 6
        click PadExit
        await Corridor2
        item pad
        await Pad
        expect data padOption 0
    )");
    // Three keys are clicked (PadMenu1 twice, then PadLog1), but the second PadMenu1 asks for the
    // page already open, which leaves two sounds.
    EXPECT_EQ(heard("computer_click3"), 2) << "the key of the page shown is silent";
}

TEST_F(Pad, TheMapLightsTheRoomOfACloseUpToo) {
    // Close-ups such as Recepie and EngineeringDoor2 are included because they too must light a
    // frame on the map.
    const std::pair<const char*, int> cases[] = {{"Corridor3", 16}, {"Recepie", 4},       {"Engineering1", 12},
                                                 {"Tileroom2", 9},  {"Engineering2", 11}, {"EngineeringDoor2", 13}};
    for (const auto& [room, frame] : cases) {
        openIn(room);
        EXPECT_EQ(frameOf("PadMap"), frame) << room;
    }
}

TEST_F(Pad, ShowsOnlyTheDigitsAndAnalysesThatAreKnown) {
    // The first digit is zero on purpose: a known 0 uses frame 10, because frame 0 means unknown.
    // The third digit is 5 but lies beyond the two known ones, so it must show frame 0.
    data().code1 = 0, data().code2 = 7, data().code3 = 5;
    data().knownCodeNumbers = 2;
    data().cameraUsed = data().analisedBlood = true;
    openIn("Lab1");
    play("click PadMenu3");
    EXPECT_EQ(frameOf("PadPasscode1"), 10);
    EXPECT_EQ(frameOf("PadPasscode2"), 7);
    EXPECT_EQ(frameOf("PadPasscode3"), 0);
    play("click PadMenu4");
    EXPECT_EQ(frameOf("PadPasscode1"), 11);
    EXPECT_EQ(frameOf("PadAnaliseBlood"), 0);
    EXPECT_EQ(frameOf("PadAnaliseAcid"), 1);
}

TEST_F(Pad, DecodingCostsAirAndLeadsToTheRoomsReplay) {
    // Decoding costs 30, or 15 with the upgrade: 60 - 30 = 30, 60 - 15 = 45, 31 - 30 = 1.
    // Quarters2 leads to no replay and is not charged. In the last row 30 - 30 = 0, so the game
    // ends instead of showing the replay.
    const struct {
        const char* room;
        bool upgraded;
        int air, airLeft;
        const char* next;
    } cases[] = {
        {"Quarters2", false, 60, 60, "Pad"},          {"Corridor3", false, 60, 30, "Retrospect1"},
        {"Lab2", true, 60, 45, "Retrospect2"},        {"Quarters1", false, 31, 1, "Retrospect3"},
        {"Engineering1", true, 16, 1, "Retrospect4"}, {"Corridor3", false, 30, 0, "ResultsStart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        data().padUpgraded = c.upgraded;
        data().airTime = c.air;
        data().cameraUsed = false;
        openIn(c.room);
        play("click PadMenu2\n click PadCameraYes");
        EXPECT_EQ(data().airTime, c.airLeft);
        EXPECT_EQ(game().nextLocationName(), c.next);
        // The camera counts as used just when a replay follows, so running out of air must leave
        // the flag false.
        EXPECT_EQ(data().cameraUsed, game().nextLocationName().starts_with("Retrospect"));
    }
}

TEST_F(Pad, AWatchedRecordingCannotBeDecodedAgain) {
    // With this entry at -3 the page shows frame 1, and Yes neither starts a replay nor takes any
    // air.
    data().locationsCameras[game().indexOf("Lab2")] = -3;
    openIn("Lab2", PadPage::Camera);
    EXPECT_EQ(frameOf("PadCamera"), 1);
    play("click PadCameraYes\n expect data airTime 60\n click PadCameraNo\n expect data padOption 0");
}

TEST(Detonation, TheProtocolsRefuseABlastThatWouldKill) {
    const struct {
        bool atCrystal;
        const char* room;
        PadPage page;
    } cases[] = {
        {true, "Lab1", PadPage::LeaveLabFirst},    {true, "Lab2", PadPage::LeaveLabFirst},
        {true, "Recepie", PadPage::LeaveLabFirst}, {true, "Corridor1", PadPage::Detonation},
        {false, "Bridge", PadPage::ReachPodFirst}, {false, "EscapePod", PadPage::Detonation},
    };
    for (const auto& [atCrystal, room, page] : cases) {
        // Fresh data for each case, so the disabled protocols of one case do not reach the next.
        GameData data;
        data.bombPlantedCrystal = atCrystal;
        data.bombPlantedEngine = !atCrystal;
        data.returnLocation = room;
        EXPECT_EQ(detonationPage(data), page) << room;
        data.protocolsDisabled = true;
        EXPECT_EQ(detonationPage(data), PadPage::Detonation) << room;
    }
}

TEST_F(Pad, TheBlastKillsWhoeverStandsInIt) {
    const struct {
        bool atCrystal;
        const char* room;
        bool killed;
    } cases[] = {{true, "Lab1", true}, {true, "Recepie", true}, {false, "Bridge", true}, {false, "EscapePod", false}};
    // Without this the pad would refuse the deadly cases and no blast would happen.
    data().protocolsDisabled = true;
    for (const auto& [atCrystal, room, killed] : cases) {
        SCOPED_TRACE(room);
        data().bombPlantedCrystal = atCrystal;
        data().bombPlantedEngine = !atCrystal;
        // Both flags are cleared for each case, since they would otherwise still be set from the
        // blast before. playerKilled is not cleared, so the final EscapePod case also shows that
        // surviving writes false over an earlier true.
        data().labDestroyed = data().shipDestroyed = false;
        openIn(room);
        play("click PadDetonate\n click PadCameraYes\n reach ResultsStart");
        EXPECT_EQ(data().playerKilled, killed);
        EXPECT_EQ(data().labDestroyed, atCrystal);
        EXPECT_EQ(data().shipDestroyed, !atCrystal);
    }
}

TEST_F(Pad, AfterTheLaboratoryIsGoneThePlayerMayStayOrLeave) {
    data().bombPlantedCrystal = true;
    const std::string blast = "item pad\n await Pad\n click PadDetonate\n click PadCameraYes\n await Decision\n";
    // Tries No first, which returns to the corridor with detonation no longer offered. Clearing
    // labDestroyed at the end lets the same blast be played again for the Yes answer.
    play(blast + R"(
        expect said "Do you want to do it now?"
        click No
        await Corridor2
        item pad
        await Pad
        expect cold PadDetonate
        click PadExit
        await Corridor2
        set labDestroyed false
    )");
    play(blast + "click Yes\n reach ResultsStart\n expect data playerKilled false");
}

TEST_F(Pad, TheQuestionAfterTheBlastIsWrittenOnTheGlassOfItsScreen) {
    data().bombPlantedCrystal = true;
    play("item pad\n await Pad\n click PadDetonate\n click PadCameraYes\n await Decision\n wait 30");
    Bitmap picture(SCENE_SIZE);
    game().dialogLabel.render(picture, {});
    // The bounds start inverted, so a picture without any letters keeps right at -1 and fails the
    // check that the lines run past 200.
    int left = SCENE_SIZE.width, right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.getPixel({x, y}) == 0) continue;  // clear, or the dark glow around the letters
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // The glass runs from x 12 to 228 and down to row 90.
    EXPECT_GE(left, 18);
    // Like the 18 on the left, this keeps a margin of 6 inside the glass: 12 + 6 = 18 and 228 - 6
    // = 222.
    EXPECT_LE(right, 222);
    EXPECT_GT(right, 200);  // the lines still run across the glass
    EXPECT_LT(bottom, 90);
}

}  // namespace
}  // namespace gh::gravenhold3
