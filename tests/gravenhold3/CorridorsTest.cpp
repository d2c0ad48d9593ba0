/*
 * Plays the corridors, where doors depend on the pad, a card, the fuse or a handle in another
 * room. A refused or moving door goes cold for a time, so the scripts wait before they try it
 * again. Pictures are checked through the current frame of a named element, and sounds by how
 * often they were heard.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class Corridors : public Playing<Game> {
protected:
    // The lookup goes through the location shown at the time of the call, and the name has to
    // exist there because the result is used at once.
    int frameOf(std::string_view name) {
        const auto& elements = game().location().elements();
        const auto found = std::ranges::find(elements, name, [](const auto& element) { return element->name; });
        return (*found)->framesSet->currentFrame();
    }
};

TEST_F(Corridors, ThePadOpensTheWayFromSternToBow) {
    enter("gravenhold3", "Corridor2");
    // Without this the pad would already be in the bar and the first refusal could not happen.
    game().emptyInventory();
    play(R"(
        click Corridor2Waypoint3
        expect said "I should take my data pad first."
        click CorridorPad
        await Pad
        expect data padOption 6
        click PadMenu1
        click PadExit
        await Corridor2
        expect holds pad
        expect cold CorridorPad
        click Corridor2Waypoint1
        await Corridor1
        click Corridor1Waypoint2
        await Corridor2
        expect data cameraRevealed false
        click Corridor2Waypoint3
        await Corridor3b
        expect data cameraRevealed true
        click Corridor3bWaypoint2
        await Corridor3
        click CorridorDeadman
        expect said "His name was Rick"
        click CorridorEmptyTank
        expect said "The valve wasn't closed."
        click CorridorMask
        expect said "crushed and useless"
        click CorridorTorch
        expect holds plasmaTorch
    )");
    EXPECT_EQ(frameOf("CorridorDeadman"), 7);
    play(R"(
        click Corridor3Waypoint2
        await Corridor4
        click Corridor4Waypoint2
        click Corridor4Waypoint2
        reach Bridge
    )");
}

TEST_F(Corridors, TheFuseGoesInOnlyOnceTheBoxIsOpen) {
    enter("gravenhold3", "Corridor1", {"fuse"});
    // A fuse used on the closed box is handed back; opening the box first is what lets the same
    // use succeed.
    play(R"(
        use fuse on CorridorFuseBox
        expect holds fuse
        click CorridorFuseBox
        expect said "One fuse is missing..."
        use fuse on CorridorFuseBox
        expect lacks fuse
        expect data fuseUsed true
        expect cold CorridorFuseBox
    )");
}

TEST_F(Corridors, TheKnifeOpensTheVentAndIsKept) {
    enter("gravenhold3", "Corridor4", {"knife"});
    // The key is cold behind the vent, and opening the vent does not hand it over: it takes a
    // click of its own.
    play(R"(
        expect cold CorridorKey
        click Vent
        expect said "It's held by some screws."
        use knife on Vent
        expect lacks key
        click CorridorKey
        expect holds key
        expect holds knife
        wait 40
    )");
    EXPECT_EQ(heard("valve"), 3);
}

TEST_F(Corridors, ACardUnlocksThePodForGood) {
    enter("gravenhold3", "Corridor3b", {"knife", "card2"});
    // The wrong item gets the same demand for a card and turns the door cold, hence the wait of 31
    // before the next use. After the card has worked, plain clicks are enough to get through.
    play(R"(
        use knife on Corridor3bWaypoint3
        expect said "It requires an access card..."
        expect cold Corridor3bWaypoint3
        wait 31
        use card2 on Corridor3bWaypoint3
        expect holds card2
        wait 31
        click Corridor3bWaypoint3
        click Corridor3bWaypoint3
        reach EscapePod
    )");
}

TEST_F(Corridors, TheHandleDecidesWhereTheEngineeringDoorLeads) {
    enter("gravenhold3", "Corridor1");
    play("click Corridor1Waypoint1\nreach EngineeringDoor1");
    // The handle's flag has to outlast the second enter; the same click then leads past the door
    // scene straight into Engineering1.
    data().engineeringHandleDown = true;
    enter("gravenhold3", "Corridor1");
    play("click Corridor1Waypoint1\nreach Engineering1");
}

TEST_F(Corridors, TheDestroyedLaboratoryRefusesInTheMiddleOfTheScreen) {
    enter("gravenhold3", "Corridor1");
    // The label is moved away first, so finding it at the readout position proves that the refusal
    // put it there.
    game().dialogLabel.position = {};
    play(R"(
        set labDestroyed true
        click Corridor1Waypoint3
        expect said "NO ACCESS - SECTION DESTROYED."
        expect cold Corridor1Waypoint3
    )");
    EXPECT_EQ(game().dialogLabel.position, READOUT_POSITION);
    EXPECT_EQ(heard("slidedoor"), 0);
}

// The door is clicked twice, and each wait of 185 is long enough for it to open and shut. Four
// slidedoor sounds are therefore two for each click, with and without the flicker.
TEST_F(Corridors, TheMessHallFlickersOnlyWithItsFuseAndTheDoorStillShuts) {
    enter("gravenhold3", "Corridor3");
    play("click CorridorQuartersDoor\nwait 185");
    EXPECT_EQ(heard("neon_on"), 0);
    play("set fuseUsed true\nclick CorridorQuartersDoor\nwait 185");
    EXPECT_GT(heard("neon_off"), 0);
    EXPECT_EQ(heard("slidedoor"), 4);
    EXPECT_EQ(frameOf("CorridorQuartersDoor"), 4);
}

TEST_F(Corridors, TheScareSparesFiveEntriesAndComesOnce) {
    enter("gravenhold3", "Corridor2");
    int entries = 1;
    // Entering the scene counts as the first entry and each init() as one more. The loop ends when
    // the scare drops the chance to -100, so a scare on the sixth entry leaves entries at 6. The
    // cap of 30 lies above the allowed 25, so a scare that never comes fails the test and does not
    // hang it.
    for (; data().corridorJumpscareChance > -1 && entries < 30; ++entries) game().location().init();
    EXPECT_GT(entries, 5);
    EXPECT_LE(entries, 25);
    // During the scare the way to the airlock is cold while the pad stays hot, so only part of the
    // scene is held back. The longer wait below sees it end by itself.
    play("wait 5\nexpect cold Corridor2WaypointAirlock\nexpect hot CorridorPad");
    EXPECT_EQ(frameOf("CorridorJumpscare"), 0);
    play("wait 40\nexpect hot Corridor2WaypointAirlock");
    EXPECT_EQ(frameOf("CorridorJumpscare"), 1);
    game().location().init();
    // One more entry must leave the chance at -100, or the scare could build up again.
    EXPECT_EQ(data().corridorJumpscareChance, -100);
}

}  // namespace
}  // namespace gh::gravenhold3
