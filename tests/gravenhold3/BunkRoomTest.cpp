/*
 * Plays the bunk room, which is dark on each arrival until its switch is clicked. The light leads
 * to a sting, to the memory scene or to the lockers, depending on flags that the scripts set
 * beforehand. The memory is a chain of steps held in bedroomMemory, first moved by clicks and then
 * by time alone.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class BunkRoom : public Playing<Game> {
protected:
    void SetUp() override { enter("gravenhold3", "Bedroom"); }
};

// The room is lit twice, with a trip to the corridor in between that puts the light out again. One
// stab in total shows that the second lighting passes quietly.
TEST_F(BunkRoom, TheDarkOffersOnlyTheSwitchAndTheDoorAndTheStingComesOnce) {
    play(R"(
        set codeDone true
        expect cold BedroomDarkness
        expect cold BedroomLocker1
        click BedroomDoor
        await Quarters2
        click Quarters2WaypointRoom
        await Bedroom
        set bedroomAstronaut true
        expect cold BedroomLocker1
        click BedroomSwitch
        expect data bedroomLight true
        click BedroomDoor
        await Quarters2
        click Quarters2WaypointRoom
        await Bedroom
        expect data bedroomLight false
        click BedroomSwitch
        expect data bedroomLight true
    )");
    EXPECT_EQ(heard("stab"), 1);
}

// The fourth click brings the memory to step 3, and from there the spot is cold and only waiting
// moves the scene on. It ends back in the room at step 6 with gem2 in hand, the darkness and
// switch cold and the lockers hot.
TEST_F(BunkRoom, TheMemoryTellsTheTruthAndLeavesTheCrystal) {
    play(R"(
        click BedroomSwitch
        wait 60
        expect location Bedroom
        expect cold BedroomDoor
        click BedroomDarkness
        await Memory
        click Memory_Hemlet
        expect said "The suit is empty..."
        click Memory_Hemlet
        expect said "And it has my name tag..."
        click Memory_Hemlet
        click Memory_Hemlet
        expect data bedroomMemory 3
        wait 200
        expect cold Memory_Hemlet
        expect said "It's... growing inside me..."
        wait 120
        expect said "I went to sleep. And it used me to kill everyone."
        expect data bedroomAstronaut false
        await Bedroom
        expect said "And then it tried to get rid of me in the airlock..."
        expect said "I'm infected..."
        expect data bedroomMemory 6
        expect holds gem2
        expect cold BedroomDarkness
        expect cold BedroomSwitch
        expect hot BedroomLocker2
        expect hot BedroomLocker3
    )");
    EXPECT_EQ(heard("cough"), 1);
    EXPECT_TRUE(game().itemMyself.bitmapData == "icons/myself_blood"_pic);
}

// The later steps run on timers that a loaded game would not have pending, so mend() takes a
// stored Cough back to Helmet, where clicks can drive the scene again. This needs no running game.
TEST(StoredMemory, OneLeftHalfwayBeginsAgain) {
    GameData data;
    data.bedroomMemory = MemoryStep::Cough;
    data.mend();
    EXPECT_EQ(data.bedroomMemory, MemoryStep::Helmet);
}

// The card lies in the open locker, so the locker must not react to the click that takes it. The
// wait of 70 would bring out a late closing; only a click of its own shuts the door.
TEST_F(BunkRoom, TheCardIsTakenFromTheOpenLockerWithoutShuttingIt) {
    play(R"(
        set bedroomAstronaut true
        click BedroomSwitch
        wait 40
        expect cold BedroomCard
        click BedroomLocker1
        expect cold BedroomLocker1
        wait 40
        click BedroomCard
        wait 70
        expect holds card2
        expect data bedroomLocker1 true
        expect cold BedroomCard
        click BedroomLocker1
        expect data bedroomLocker1 false
    )");
}

}  // namespace
}  // namespace gh::gravenhold3
