/*
 * Tests the laboratory: its supplies, the mixer, the analyser, the sink and the ward behind the
 * crystal door. The fixture's load puts ingredients into the mixer one by one and run then starts
 * the mixing from the console; the mixture tests build on this pair, with load always first. A run
 * costs 15 minutes of air, and the tests set airTime beforehand so that the remainder proves the
 * price.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class Laboratory : public Playing<Game> {
protected:
    void load(std::initializer_list<std::string> ingredients) {
        for (const std::string& item : ingredients) {
            session.give(item);
            // The wait before each use gives the mixer time to take another ingredient, and the
            // one after it lets the item leave the inventory before that is checked.
            play("wait 30\n use " + item + " on Lab1Mixer\n wait 16\n expect lacks " + item);
        }
    }
    // The first click opens the console; the row is then clicked twice, once to choose the run and
    // once to confirm it.
    void run() { play("click Lab1Mixer\n click LabComputer2\n click LabComputer2"); }
};

TEST_F(Laboratory, TheKeyOpensTheLockerAndSuppliesComeOneAtATime) {
    enter("gravenhold3", "Lab1", {"key"});
    // The key unlocks the locker without opening it, so labLocker is still false until the next
    // click. The analyser leaves the acid in hand, while the mixer uses it up and thereby allows a
    // second one to be taken. That second acid is refused by the mixer and must stay in the
    // inventory.
    play(R"(
        expect cold LabAcid
        expect cold LabGlasses
        click LabLocker
        expect said "It's locked."
        use key on LabLocker
        expect lacks key
        expect data labLocker false
        click LabLocker
        click LabGlasses
        expect holds glasses
        click LabAcid
        wait 31
        click LabAcid
        expect said "I don't need any more acid now."
        use acid on Lab1Analiser
        expect data analisedAcid true
        use acid on Lab1Mixer
        expect lacks acid
        click LabAcid
        wait 30
        use acid on Lab1Mixer
        expect said "I've already added this."
        expect holds acid
        click Lab1Recepie
        await Recepie
        click Lab1Recepie2
        await Lab1
        click LabLog
        await Pad
        expect data padOption 9
    )");
}

TEST_F(Laboratory, MixturesAddUpAndGoDownTheSink) {
    enter("gravenhold3", "Lab1");
    data().airTime = 100;
    const struct {
        std::string first, second, third;
        Formula mixture;
    } recipes[] = {{"detergent", "acid", "blood", CRYSTAL_SOLVENT},
                   {"plant", "vodka", "drug", EXPLOSIVE_BOOSTER},
                   {"acid", "plant", "vodka", {5, 3, 1}}};
    // The blood hands back the flask that all three runs use.
    for (const auto& recipe : recipes) {
        load({recipe.first, recipe.second, recipe.third});
        run();
        play("reach Black\n await Lab1\n expect cold Lab1Waypoint1\n click LabComputer3");
        EXPECT_EQ(data().mixture, recipe.mixture) << recipe.first;
        play(R"(
            use flask on Lab1Mixer
            expect lacks flask
            wait 30
            use flaskFull on LabSink
            expect holds flask
            expect data mixture [0,0,0]
        )");
    }
    // Three runs at 15 each: 100 - 45 = 55. Filling the flask and emptying it into the sink cost
    // no air.
    EXPECT_EQ(data().airTime, 55);
}

TEST_F(Laboratory, ARunThatTakesTheLastAirMixesNothing) {
    enter("gravenhold3", "Lab1");
    // Exactly the price of one run, so 15 - 15 = 0 ends the game and the mixture must stay NOTHING
    // although all the ingredients were loaded.
    data().airTime = 15;
    load({"detergent", "acid", "blood"});
    run();
    EXPECT_EQ(game().nextLocationName(), "ResultsStart");
    EXPECT_EQ(data().mixture, NOTHING);
}

TEST_F(Laboratory, CoolDownsReviveNothingUnderTheOpenConsole) {
    enter("gravenhold3", "Lab1", {"plant"});
    // Three things are used just before the console opens, so their cool-downs run out beneath it.
    // They must stay cold until LabComputer3 closes the console, or a click on a row could set
    // them off as well.
    play(R"(
        set labLocker true
        item plant
        click Lab1Analiser
        click LabAcid
        click LabMedic
        click Lab1Mixer
        wait 40
        expect cold LabAcid
        expect cold LabMedic
        expect cold Lab1Analiser
        click LabComputer3
        expect hot LabAcid
        expect hot LabMedic
        expect hot Lab1Analiser
    )");
}

TEST_F(Laboratory, TheWardOpensOnceTheCrystalIsWeakened) {
    enter("gravenhold3", "Lab1");
    // The first visit takes two clicks on the door before the ward is reached, but after the
    // return to Lab1 a single one is enough.
    play(R"(
        click LabFlask
        expect holds flask
        click LabDoor
        click LabDoor
        expect said "The crystal is holding the door in place."
        set crystalWeakened true
        click LabDoor
        click LabDoor
        await Lab2
        expect cold Lab2Explosives
        click LabLocker2
        click Lab2Explosives
        wait 30
        use explosives on Lab2Mummy
        expect said "Explosives need an igniter"
        click LabDoctor
        click Lab2Crystals2
        click Lab2Waypoint1
        await Lab1
        click LabDoor
        await Lab2
        click Lab2Log
        await Pad
        expect data padOption 10
    )");
}

TEST_F(Laboratory, TheNestTakesGemsAndGivesTheSameBombBack) {
    enter("gravenhold3", "Lab2", {"bomb2", "gem", "gem2"});
    // The bomb and the gems may be dropped on either the mummy or the crystals. The planted bomb
    // comes back as bomb2, the same item that was used.
    play(R"(
        set bombReinforced true
        use bomb2 on Lab2Mummy
        expect lacks bomb2
        use gem on Lab2Mummy
        use gem2 on Lab2Crystals
        expect data gem1Dumped true
        expect data gem2Dumped true
        expect data bombPlantedCrystal true
        click Lab2Mummy
        expect holds bomb2
        expect data bombPlantedCrystal false
    )");
}

}  // namespace
}  // namespace gh::gravenhold3
