/*
 * Starts a new game or takes up a saved one, and in both cases leaves through black for the next
 * screen. A new game gets a bar with just the options and the clock. For a saved one the bar is
 * worked out from the record, so the record has to be loaded first.
 */
#include "gravenhold2/Start.h"

namespace gh::gravenhold2 {
namespace {

/// The bar is not saved: whatever has been taken and not yet used up is held.
void rebuildInventory(Game& game) {
    const GameData& data = game.gameData();
    const auto hold = [&game](InventoryItem& item, bool held) {
        if (held) game.inventory.addItem(item, {120, 120});
    };

    // The bar may still hold icons from a game played before, so it is cleared before anything is
    // added.
    game.emptyInventory();
    hold(game.itemOptions, true);
    hold(game.itemClock, true);
    hold(game.itemFriend1, data.friend1 == FriendState::Joined);
    hold(game.itemFriend2, data.friend2 == FriendState::Joined);
    hold(game.itemBullets, data.bullets > 0);
    hold(game.itemDrug, data.gotMedicine && !data.friendHealed);
    hold(game.itemShovel, data.shovelTaken && !data.shovelBusted);
    hold(game.itemMcutter, data.gotMetalCutter);
    hold(game.itemCanisterEmpty, data.gotCanister && !data.takenFuel);
    // The same canister, now full. It is held from the filling until its fuel goes into the car or
    // the generator.
    hold(game.itemCanister, data.takenFuel && !data.gotCar && !data.generatorPowered);
    hold(game.itemCamera, data.gotCamera && !data.batteriesUsed);
    // The camera changes its item when the batteries go in. With gotCamera and batteriesUsed set
    // and no picture taken, only this one is held, and both the first camera and the batteries are
    // left out.
    hold(game.itemCamera2, data.gotCamera && data.batteriesUsed && !data.gotPicture);
    // The photo goes once he has joined, but stays if he was shot where he was found, since
    // neverJoined covers both cases.
    hold(game.itemPhoto, data.gotPicture && neverJoined(data.friend2));
    hold(game.itemVodka, data.gotVodka && !data.friendDrunk);
    hold(game.itemRurka, data.gotHose && !data.usedRurka);
    hold(game.itemAxe, data.gotAxe);
    hold(game.itemBranches, data.gotSticks && !data.trapDone);
    hold(game.itemGlasses, data.gotGlasses && neverJoined(data.friend1));
    hold(game.itemCart, data.gotCart && !data.gotCar);
    hold(game.itemCoin, data.gotCoin && !data.coinUsed);
    hold(game.itemGun, data.gotGun);
    hold(game.itemCement, data.gotCement && !data.cementUsed);
    hold(game.itemBricks, data.gotBricks && !data.windowBricked());
    hold(game.itemWire, data.gotWire && !data.fenceRepaired);
    hold(game.itemWires, data.gotWires && !data.wiresUsed);
    hold(game.itemBatteries, data.gotBatteries && !data.batteriesUsed);
    hold(game.itemWater, data.gotWater && !data.waterUsed);
    hold(game.itemKey, data.gotKey);
    game.inventory.arrangeItems();
}

}  // namespace

void startNewGame(Game& game) {
    game.changeMusic();
    game.newGame();
    game.emptyInventory();
    game.inventory.addItem(game.itemOptions, {120, 1});
    game.inventory.addItem(game.itemClock, {1, 1});
    // Set after newGame, which starts the record afresh except for the achievements.
    game.gameData().gameStarted = true;
    game.goThroughBlack("StartScreen", Pace::Slow);
}

void continueGame(Game& game) {
    game.loadKeepingPreferences();
    game.changeMusic();
    rebuildInventory(game);
    game.goThroughBlack(game.resume(game.gameData()), Pace::Slow);
}

}  // namespace gh::gravenhold2
