/*
 * Plays through the engineering rooms with text scripts and checks the game's data, inventory and
 * labels. Each test enters a room with the items it needs, runs clicks, waits and expectations
 * through play, and makes the remaining checks straight on game() or data(). Game data lives on
 * through later enter calls within a test, so a loop that enters a room again carries results from
 * one round into the next. Costs in air time are checked as exact sums, so a changed price shows
 * up as a wrong remainder.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class Engineering : public Playing<Game> {
protected:
    void enterRoom(std::string_view room, std::initializer_list<std::string_view> items = {}) {
        enter("gravenhold3", room, items);
    }

    // Counts the particles whose moving flag is false, so the difference between two calls is the
    // number of pixels cut loose in between.
    long standingPixels() {
        return std::ranges::count(game().location().particles.particles(), false, &Particle::moving);
    }
};

TEST_F(Engineering, ThePlateIsCutWithTorchAndGlassesAndTheHandleOpensTheDoor) {
    enterRoom("EngineeringDoor1", {"plasmaTorch", "plasmaTorchFueled"});
    play(R"(click EngineeringDoor1Door
            expect said "It won't budge."
            click EngineeringDoor1Plate
            await EngineeringDoor2
            expect cold EngineeringDoor2Handle)");
    // Taken before any cutting, so both later counts are measured against the untouched plate.
    const long whole = standingPixels();
    // The refusals come in order: the torch without fuel, the fuelled torch without glasses, then
    // a drag over a spot that must not be cut. None of them may leave the room or, by the count
    // that follows, loosen a single pixel.
    play(R"(use plasmaTorch on 120,90
            expect said "It doesn't have any fuel..."
            use plasmaTorchFueled on 120,90
            expect said "Without protection"
            set glassesWorn true
            item plasmaTorchFueled
            drag 60,150 0,179
            expect said "Cutting here might damage"
            wait 30
            expect location EngineeringDoor2)");
    EXPECT_EQ(standingPixels(), whole);

    // The second dab finds the pixels under it long gone, and is on the plate all the same.
    play(R"(forget
            use plasmaTorchFueled on 120,90
            wait 90
            use plasmaTorchFueled on 120,90
            expect unsaid "Cutting here"
            click EngineeringDoor2Exit
            await EngineeringDoor1
            click EngineeringDoor1Plate
            await EngineeringDoor2)");
    // The 109 pixels are the price of one dab, since both hit the same spot. The count is taken
    // after leaving the close-up and coming back, so it also shows that the cut is kept.
    EXPECT_EQ(standingPixels(), whole - 109);
    EXPECT_EQ(heard("plasma_start"), 2);

    // One unbroken drag sweeps the plate in four rows 11 apart (y 75, 86, 97 and 108). Finishing
    // the cut takes the torch away and shuts the exit, and the handle is clicked only after the
    // plate has dropped.
    play(R"(item plasmaTorchFueled
            drag 86,75 154,75 154,86 86,86 86,97 154,97 154,108 86,108 60,108
            expect lacks plasmaTorchFueled
            expect cold EngineeringDoor2Exit
            wait 90
            expect data plateDropped true
            click EngineeringDoor2Handle
            await Corridor1
            expect data engineeringHandleDown true)");
}

TEST_F(Engineering, TheSuitGetsThroughTheVapoursAndComesOffAtTheExit) {
    enterRoom("Engineering1");
    // The same click on the vapours is refused without the suit and leads to Engineering2 once
    // suitON is set. The walk goes on to Engineering3 and back so that the exit to Corridor1 can
    // be seen to clear suitON and return the suit to the inventory.
    play(R"(click Engineering1Gas1
            expect said "It would kill me..."
            expect cold Engineering1Waypoint1
            click Engineering1Card
            expect holds card1
            set suitON true
            click Engineering1Gas1
            await Engineering2
            click Engineering2Waypoint2
            click Engineering2Waypoint2
            await Engineering3
            click Engineering3Waypoint1
            await Engineering2
            click Engineering2Waypoint1
            await Engineering1
            click Engineering1Waypoint2
            await Corridor1
            expect holds suit
            expect data suitON false)");
}

TEST_F(Engineering, RepairingTheFansCostsTheToolboxAndTwentyMinutes) {
    enterRoom("Engineering1", {"toolbox"});
    // Starting at 21 makes the price exact: 21 - 20 leaves 1, so the air does not run out.
    // Answering No must cost nothing, because the second attempt still needs the toolbox and the
    // final sum would otherwise be off.
    play(R"(set airTime 21
            use toolbox on Engi1Broken
            await Decision
            click No
            await Engineering1
            use toolbox on Engi1Broken
            await Decision
            click Yes
            await Engineering1
            expect data airTime 1
            expect lacks toolbox
            expect cold Engineering1Gas1
            click Engineering1Cool
            expect said "Someone broke it"
            click Engineering1Waypoint1
            await Engineering2)");
}

TEST_F(Engineering, TheCoreTakesOnlyTheStrongBombAndGivesItBack) {
    enterRoom("Engineering2", {"bomb", "bomb2"});
    play(R"(use bomb on Engineering2Engine
            expect data bombPlantedEngine false
            use bomb2 on Engineering2Engine
            expect data bombPlantedEngine true
            expect lacks bomb2
            click Engineering2Engine
            expect data bombPlantedEngine false
            expect holds bomb2)");
}

TEST_F(Engineering, AirIsRestoredOnceAndTheConsoleSpeaksOnItsOwnPage) {
    enterRoom("Engineering3");
    // While the console is open, the room's exit and the workshop are cold, so a click meant for a
    // row cannot set them off. Restoring sets the air to 240 and turns its own row cold, which
    // rules out a second use.
    play(R"(click Engi3LifeControl
            expect cold Engineering3Waypoint1
            expect cold Engi3Workshop
            click EngiLifeComputer2
            click EngiLifeComputer3
            expect cold EngiLifeComputer2
            expect data airTime 240)");
    EXPECT_EQ(game().dialogLabel.position, READOUT_POSITION);

    // Clears the position left by the first readout; otherwise the last check would pass even if
    // the error page never placed the label.
    game().dialogLabel.position = {};
    play(R"(set labDestroyed true
            click EngiLifeComputer1
            expect said "ERROR! SYSTEM DAMAGED!"
            expect cold EngiLifeComputerS2)");
    EXPECT_EQ(game().dialogLabel.position, READOUT_POSITION);
}

TEST_F(Engineering, OnlyTheSolventOverTheLaboratoryWeakensTheCrystal) {
    // The weakening case stands last because crystalWeakened is not reset between rounds and would
    // spoil a false expected after it.
    const struct {
        Formula mixture;
        std::string section;
        bool weakens;
    } CASES[] = {{EXPLOSIVE_BOOSTER, "2", false}, {CRYSTAL_SOLVENT, "3", false}, {CRYSTAL_SOLVENT, "2", true}};
    for (const auto& [mixture, section, weakens] : CASES) {
        enterRoom("Engineering3", {"flaskFull"});
        data().mixture = mixture;
        // The script text breaks off in the middle of a name that section completes: "2" gives
        // EngiLifeComputerS2.
        play(R"(use flaskFull on Engi3Sprinkels
                click Engi3LifeControl
                click EngiLifeComputer1
                click EngiLifeComputerS1
                click EngiLifeComputerS)" +
             section + "\nclick EngiLifeComputer0");
        EXPECT_EQ(data().crystalWeakened, weakens);
        // The load is used up in every case, even when the mixture or the section is the wrong
        // one.
        EXPECT_EQ(data().mixtureAdded, SprinklerLoad::Empty);
        // Takes away the emptied flask so that the next round starts with just the full one it is
        // given.
        game().inventory.removeItem("flask");
    }
}

TEST_F(Engineering, APouredMixtureIsNoLongerInHand) {
    enterRoom("Engineering3", {"flaskFull"});
    play("item flaskFull\nhover Engi3Sprinkels");
    // The press is not released before the checks, so the pouring and the clearing of the selected
    // item must both happen while it is held. The test sets no mixture, which is why the load
    // counts as Useless.
    session.press();
    session.wait(2);
    EXPECT_EQ(data().mixtureAdded, SprinklerLoad::Useless);
    EXPECT_EQ(game().selectedItem, "");
}

TEST_F(Engineering, EachDesignPrintsItsOwnPartAndTheSaveHasIt) {
    enterRoom("Engineering3", {"disc"});
    // Six prints at 40 each fit exactly: 241 - 6 * 40 = 1. Row 5 stays cold until the disc has
    // been used on the workshop.
    play(R"(set airTime 241
            click Engi3Workshop
            expect cold EngiWorkshopComputer5
            click EngiWorkshopComputer0
            use disc on Engi3Workshop)");
    // The order must match the console's rows, because the loop counts row up from 1: filter is
    // row 1 and condensator row 6. The member pointer names the flag that the print has to set.
    const std::pair<std::string, bool GameData::*> ROWS[] = {
        {"filter", &GameData::gotFilter},   {"coil", &GameData::gotCoil},
        {"microchip", &GameData::gotChip},  {"stabiliser", &GameData::gotStabiliser},
        {"igniter", &GameData::gotIgniter}, {"condensator", &GameData::gotCondensator}};
    int row = 0;
    for (const auto& [part, printed] : ROWS) {
        play("click Engi3Workshop\nclick EngiWorkshopComputer" + std::to_string(++row) +
             "\nclick EngiWorkshopComputer1");
        // Checked right after the confirming click and before the script waits for the room to
        // return, so the save must hold the part before it is seen in the inventory.
        EXPECT_TRUE(static_cast<const GameData*>(game().savedRecord())->*printed) << part;
        play("reach Black\nawait Engineering3\nclick EngiWorkshopComputer0\nexpect holds " + part);
    }
    // Row 5 is the igniter, already printed in the loop. The refusal is free, so the air stays at
    // 1.
    play(R"(expect said "0 hours 1 minute left"
            click Engi3Workshop
            click EngiWorkshopComputer5
            expect said "I have already built this."
            expect data airTime 1)");
}

TEST_F(Engineering, APrintThatTakesTheLastAirGivesNoPart) {
    enterRoom("Engineering3");
    // The price uses up everything (40 - 40 = 0), so the game goes to ResultsStart instead of back
    // to the room. Row 2 picks the coil and row 1 confirms it; the wait leaves time for a part
    // that would arrive late.
    play(R"(set airTime 40
            click Engi3Workshop
            click EngiWorkshopComputer2
            click EngiWorkshopComputer1
            reach ResultsStart
            wait 90
            expect data gotCoil false
            expect lacks coil)");
}

}  // namespace
}  // namespace gh::gravenhold3
