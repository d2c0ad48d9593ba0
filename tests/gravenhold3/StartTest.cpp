/*
 * Checks what starting a new game wipes and what continuing a saved one rebuilds. The tests set
 * flags in the record, save them with a room and continue, then compare the bar, the icons and the
 * corrected fields. What is carried is derived from the flags on continuing, so these tests fix
 * which combination of flags gives which items.
 */
#include "gravenhold3/Start.h"

#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

using Ids = std::vector<std::string>;

class Start : public Playing<Game> {
protected:
    // A new game is started before each test, so the flags that a test sets are the only progress
    // in the record.
    void SetUp() override {
        enter("gravenhold3", "MainMenu");
        startNewGame(game());
    }

    // The room is saved as its index among the registered locations. It has to be in the record
    // before save, because continuing goes by what was saved.
    void resumeIn(std::string_view room) {
        data().savedLocation = game().indexOf(room);
        game().save();
        continueGame(game());
    }
};

TEST_F(Start, ANewGameForgetsTheLastRunButNotItsAchievements) {
    data().achTruth = data().padUpgraded = data().padPicked = data().bedroomAstronaut = true;
    resumeIn("Bridge");
    // These two assertions show that the old run really left its marks; without them the resets
    // checked below could pass without anything having been reset.
    ASSERT_EQ(game().itemPad.label, "Upgraded data pad");
    ASSERT_EQ(game().itemMyself.bitmapData, "icons/myself_blood"_pic);

    startNewGame(game());
    EXPECT_EQ(bar(), (Ids{"options", "myself"}));
    EXPECT_EQ(game().itemPad.label, "My personal data pad");
    EXPECT_EQ(game().itemMyself.bitmapData, "icons/myself"_pic);
    EXPECT_TRUE(data().achTruth);
    // One entry for each of the 38 registered rooms. The four with a camera are Corridor3 at 12,
    // Engineering1 at 21, Lab2 at 24 and Quarters1 at 26; the rest stay 0.
    std::vector<int> cameras(38);
    cameras[12] = 2, cameras[24] = 3, cameras[26] = 4, cameras[21] = 5;
    EXPECT_EQ(data().locationsCameras, cameras);
    play("reach StartScreen");
}

TEST_F(Start, ContinueRebuildsTheBarFromTheFlags) {
    using D = GameData;
    // A taken flag brings an item back unless a used flag cancels it, and some flags swap one item
    // for another: flaskTaken gives the flask, with bloodTaken the blood, with mixtureTaken the
    // full flask. Explosives and igniter merge into one bomb once bombMade is set, and
    // bombReinforced picks the second kind. The first case names its flags in the reverse of the
    // bar's order, so the order must come from the rebuilding and not from the flags.
    const struct {
        // Pointers to members let one loop set whichever flags a case names.
        std::vector<bool D::*> flags;
        Ids items;
    } cases[] = {
        {{&D::glassesTaken, &D::fuseTaken, &D::toolboxTaken, &D::discTaken, &D::keyTaken, &D::padPicked},
         {"pad", "key", "disc", "toolbox", "fuse", "glasses"}},
        {{&D::glassesTaken, &D::glassesWorn, &D::fuseTaken, &D::fuseUsed, &D::toolboxTaken, &D::toolboxUsed,
          &D::discTaken, &D::discUsed, &D::keyTaken, &D::labLockerUnlocked, &D::gotChip, &D::padUpgraded},
         {}},
        {{&D::knifeTaken, &D::gotCoil, &D::gotCondensator, &D::gotFilter, &D::gotStabiliser, &D::gotChip,
          &D::detergentTaken, &D::vodkaTaken, &D::drugsTaken, &D::plantTaken, &D::acidTaken, &D::foodTaken,
          &D::pancakesTaken, &D::cardTaken, &D::captainsCardTaken, &D::suitTaken},
         {"knife", "coil", "condensator", "filter", "stabiliser", "microchip", "detergent", "vodka", "drug", "plant",
          "acid", "ration", "pancakes", "card1", "card2", "suit"}},
        {{&D::spaceCrystalTaken, &D::bedroomAstronaut, &D::gem1Dumped}, {"gem2"}},
        {{&D::spaceCrystalTaken, &D::bedroomAstronaut, &D::gem2Dumped}, {"gem"}},
        {{&D::torchTaken, &D::fuelTaken}, {"plasmaTorch", "plasmaFuel"}},
        {{&D::torchTaken, &D::fuelTaken, &D::fuelUsed, &D::engineeringWelded}, {"plasmaTorchFueled"}},
        {{&D::torchTaken, &D::fuelTaken, &D::fuelUsed, &D::engineeringHandleDown}, {}},
        {{&D::flaskTaken}, {"flask"}},
        {{&D::flaskTaken, &D::bloodTaken}, {"blood"}},
        {{&D::flaskTaken, &D::mixtureTaken}, {"flaskFull"}},
        {{&D::explosivesTaken, &D::gotIgniter}, {"igniter", "explosives"}},
        {{&D::explosivesTaken, &D::bombReinforced}, {"explosives2"}},
        {{&D::explosivesTaken, &D::gotIgniter, &D::bombMade}, {"bomb"}},
        {{&D::explosivesTaken, &D::gotIgniter, &D::bombMade, &D::bombReinforced}, {"bomb2"}},
        {{&D::bombMade, &D::bombPlantedCrystal}, {}},
        {{&D::bombMade, &D::bombReinforced, &D::bombPlantedEngine}, {}},
    };
    int number = 0;
    for (const auto& [flags, items] : cases) {
        SCOPED_TRACE(testing::Message() << "case " << ++number);
        // This has to come before the flags are set: it clears those of the case before, which
        // would otherwise add items to this one.
        startNewGame(game());
        for (const auto flag : flags) data().*flag = true;
        resumeIn("Bridge");
        Ids expected{"options", "myself"};
        expected.insert(expected.end(), items.begin(), items.end());
        EXPECT_EQ(bar(), expected);
    }
}

TEST_F(Start, TheSuitStaysOnOnlyWhereItCanBeWorn) {
    data().suitTaken = data().suitON = true;
    resumeIn("Engineering2");
    EXPECT_EQ(game().itemMyself.bitmapData, "icons/myself3"_pic);
    play("expect lacks suit");

    // The suit is still on from the first half. Here it goes back into the bar, the icon returns
    // to the plain one, and the player is sent on to Corridor1.
    resumeIn("EngineeringDoor1");
    EXPECT_EQ(game().itemMyself.bitmapData, "icons/myself"_pic);
    play("expect holds suit\n expect data airlocokIntClosed false\n await Corridor1");
}

TEST_F(Start, TheMixerStaysOnOnlyInItsOwnRoom) {
    // The page is set once only; the second half relies on Lab1 having kept it, so it is the move
    // to Lab2 that switches it off.
    data().labOption = MixerPage::Components;
    resumeIn("Lab1");
    EXPECT_EQ(data().labOption, MixerPage::Components);
    resumeIn("Lab2");
    EXPECT_EQ(data().labOption, MixerPage::Off);
}

TEST_F(Start, ContinueUndoesAnEndingAndGivesBackTheLastAir) {
    // Counted from a full supply of 60 minutes, the first call leaves 35 and the second asks for
    // more than that. Continuing gives back the 35, the last air that was left.
    game().passTime(25);
    game().passTime(40);
    // The signs of the ending are cleared, but the planted bomb is progress and stays.
    data().bombPlantedCrystal = data().labDestroyed = data().playerKilled = true;
    resumeIn("Engineering3");
    EXPECT_EQ(data().airTime, 35);
    EXPECT_FALSE(data().ending || data().labDestroyed || data().playerKilled);
    EXPECT_TRUE(data().bombPlantedCrystal);
}

TEST_F(Start, ContinueHasThePlateMadeAnew) {
    data().engineeringParticlesGenerated = true;
    resumeIn("Corridor1");
    EXPECT_FALSE(data().engineeringParticlesGenerated);
}

}  // namespace
}  // namespace gh::gravenhold3
