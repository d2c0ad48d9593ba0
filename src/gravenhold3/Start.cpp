#include "gravenhold3/Start.h"

#include <algorithm>
#include <array>

#include "gravenhold3/pad/Cameras.h"

namespace gh::gravenhold3 {
namespace {

constexpr Point RESTORED_FROM{120, 120};
constexpr std::array<std::string_view, 6> ROOMS_FOR_THE_SUIT{"Airlock",      "Airlock2",     "Space",
                                                             "Engineering1", "Engineering2", "Engineering3"};

void beginBar(Game& game, Point from) {
    game.emptyInventory();
    game.inventory.addItem(game.itemOptions, from);
    game.inventory.addItem(game.itemMyself, from);
}

/// Items outlive the record, so the two that change with the story are set anew for each run.
void dressItems(Game& game) {
    const GameData& data = game.gameData();
    game.itemPad.label = data.padUpgraded ? "Upgraded data pad" : "My personal data pad";
    if (data.suitON) {
        game.itemMyself.bitmapData = "icons/myself3"_pic;
    } else if (data.glassesWorn && !data.engineeringWelded) {
        game.itemMyself.bitmapData = "icons/myself2"_pic;
    } else {
        game.showBareFace();
    }
}

/// The bar is not saved: what the player holds follows from what he has taken and used up.
void rebuildBar(Game& game) {
    const GameData& data = game.gameData();
    const auto holds = [&game](InventoryItem& item, bool held) {
        if (held) game.inventory.addItem(item, RESTORED_FROM);
    };
    const bool carriesBomb = data.bombMade && !data.bombPlantedCrystal && !data.bombPlantedEngine;
    const bool carriesCharges = data.explosivesTaken && !data.bombMade;

    beginBar(game, RESTORED_FROM);
    holds(game.itemPad, data.padPicked);
    holds(game.itemKey, data.keyTaken && !data.labLockerUnlocked);
    holds(game.itemGem, data.spaceCrystalTaken && !data.gem1Dumped);
    holds(game.itemGem2, data.bedroomAstronaut && !data.gem2Dumped);
    holds(game.itemKnife, data.knifeTaken);
    holds(game.itemPlasmaTorch, data.torchTaken && !data.fuelUsed);
    holds(game.itemPlasmaFuel, data.fuelTaken && !data.fuelUsed);
    holds(game.itemPlasmaTorchFueled, data.fuelUsed && !data.engineeringHandleDown);
    holds(game.itemDisc, data.discTaken && !data.discUsed);
    holds(game.itemFlask, data.flaskTaken && !data.mixtureTaken && !data.bloodTaken);
    holds(game.itemBlood, data.bloodTaken);
    holds(game.itemFlaskFull, data.mixtureTaken);
    holds(game.itemIgniter, data.gotIgniter && !data.bombMade);
    holds(game.itemCoil, data.gotCoil);
    holds(game.itemCondensator, data.gotCondensator);
    holds(game.itemFilter, data.gotFilter);
    holds(game.itemStabiliser, data.gotStabiliser);
    holds(game.itemMicrochip, data.gotChip && !data.padUpgraded);
    holds(game.itemDetergent, data.detergentTaken);
    holds(game.itemVodka, data.vodkaTaken);
    holds(game.itemDrug, data.drugsTaken);
    holds(game.itemPlant, data.plantTaken);
    holds(game.itemAcid, data.acidTaken);
    holds(game.itemRation, data.foodTaken);
    holds(game.itemPancakes, data.pancakesTaken);
    holds(game.itemCard1, data.cardTaken);
    holds(game.itemCard2, data.captainsCardTaken);
    holds(game.itemToolbox, data.toolboxTaken && !data.toolboxUsed);
    holds(game.itemSuit, data.suitTaken && !data.suitON);
    holds(game.itemBOmb, carriesBomb && !data.bombReinforced);
    holds(game.itemBOmb2, carriesBomb && data.bombReinforced);
    holds(game.itemExplosives, carriesCharges && !data.bombReinforced);
    holds(game.itemExplosives2, carriesCharges && data.bombReinforced);
    holds(game.itemFuse, data.fuseTaken && !data.fuseUsed);
    holds(game.itemGlasses, data.glassesTaken && !data.glassesWorn);
    game.inventory.arrangeItems();
}

}  // namespace

std::string Game::resume(gh::GameData& record) const {
    auto& data = static_cast<GameData&>(record);
    std::string room = gh::Game::resume(data);
    if (room == "EngineeringDoor1" || room == "EngineeringDoor2") room = "Corridor1";
    if (data.suitON && std::ranges::count(ROOMS_FOR_THE_SUIT, room) == 0) {
        data.suitON = false;
        data.airlocokExtClosed = true;
        data.airlocokIntClosed = false;
        data.airlocokPressure = true;
    }
    // A mixer left on would shut the ward's only way out.
    if (room != "Lab1") data.labOption = MixerPage::Off;
    // The task that used up the air has saved the game without any.
    if (data.airTime <= 0) data.airTime = data.previousAir;
    // The plate's particles are not saved, and those in memory may have been cut since.
    data.engineeringParticlesGenerated = false;
    data.ending = data.labDestroyed = data.shipDestroyed = data.playerKilled = false;
    return room;
}

void startNewGame(Game& game) {
    game.changeMusic();
    game.newGame();
    GameData& data = game.gameData();
    data.gameStarted = true;
    beginBar(game, {1, 1});
    dressItems(game);
    installCameras(game);
    game.drawCode();
    game.goThroughBlack("StartScreen", Pace::Slow);
}

void continueGame(Game& game) {
    game.loadKeepingPreferences();
    game.changeMusic();
    const std::string room = game.resume(game.gameData());
    rebuildBar(game);
    dressItems(game);
    game.goThroughBlack(room, Pace::Slow);
}

}  // namespace gh::gravenhold3
