// What items do to each other, and to the player, in the bar.

#include <utility>

#include "gravenhold3/Game.h"

namespace gh::gravenhold3 {
namespace {

constexpr Point COMBINED_AT{20, 20};
// Serves both as the hold of a spoken refusal and as the start of the countdown that keeps a
// remark on the player's icon.
constexpr int REPLY_TICKS = 60;

}  // namespace

// Returns true when the click was dealt with here, even if the answer was a refusal or no change,
// and false for a pair this table does not know. The microchip must be tested before the plain
// pad, or clicking the pad with it would just open the pad.
bool Game::useItem(InventoryItem& clicked) {
    if (joining(clicked, "plasmaFuel", "plasmaTorch")) {
        assemble(itemPlasmaTorch, itemPlasmaFuel, itemPlasmaTorchFueled, &GameData::fuelUsed, "can"_snd);
    } else if (joining(clicked, "explosives", "flaskFull")) {
        reinforce(itemExplosives, itemExplosives2);
    } else if (joining(clicked, "bomb", "flaskFull")) {
        reinforce(itemBOmb, itemBOmb2);
    } else if (joining(clicked, "explosives", "igniter")) {
        assemble(itemExplosives, itemIgniter, itemBOmb, &GameData::bombMade, "repair"_snd);
    } else if (joining(clicked, "explosives2", "igniter")) {
        assemble(itemExplosives2, itemIgniter, itemBOmb2, &GameData::bombMade, "repair"_snd);
    } else if (&clicked == &itemMyself) {
        useOnSelf();
    } else if (&clicked == &itemPad && holding("microchip")) {
        useUpHeldItem();
        gameData().padUpgraded = true;
        itemPad.label = "Upgraded data pad";
        play("repair"_snd);
    } else if (&clicked == &itemPad) {
        selectedItem.clear();
        playCrackle(0.3);
        openPad(PadPage::Home);
    } else {
        return false;
    }
    return true;
}

// The flag named by `made` lets each product be assembled once. Both bombs share bombMade, so
// after explosives and igniter have given one bomb, the same call for explosives2 returns before
// touching the bar.
void Game::assemble(InventoryItem& one, InventoryItem& other, InventoryItem& result, bool GameData::*made,
                    SoundName sound) {
    if (gameData().*made) return;
    gameData().*made = true;
    selectedItem.clear();
    inventory.removeItem(one.name);
    inventory.removeItem(other.name);
    inventory.addItem(result, COMBINED_AT);
    inventory.arrangeItems();
    play(sound);
}

// If the charge is already reinforced, the flask stays full. Otherwise pourMixture() empties it
// before the result is known, so a wrong mixture is lost while the charge stays as it was.
void Game::reinforce(InventoryItem& charge, InventoryItem& stronger) {
    GameData& data = gameData();
    lockInput(2);
    if (data.bombReinforced) {
        mainLabel.type("I've already reinforced explosives.");
        return;
    }
    if (pourMixture({100, 0}) == EXPLOSIVE_BOOSTER) {
        data.bombReinforced = true;
        inventory.removeItem(charge.name);
        inventory.addItem(stronger, COMBINED_AT);
        mainLabel.type("Now it can destroy the whole ship if put in right place.");
    } else {
        mainLabel.type("I don't think it was it...");
    }
    inventory.arrangeItems();
}

// The order matters: selectedItem names what to remove, so clearing it first would leave nothing
// to look up.
void Game::useUpHeldItem() {
    inventory.removeItem(selectedItem);
    selectedItem.clear();
}

// The exchange hands the old formula to the caller and leaves NOTHING in the save data, so the
// same mixture cannot be poured twice.
Formula Game::pourMixture(Point from) {
    play("water"_snd);
    selectedItem.clear();
    inventory.removeItem("flaskFull");
    inventory.addItem(itemFlask, from);
    gameData().mixtureTaken = false;
    return std::exchange(gameData().mixture, NOTHING);
}

void Game::useOnSelf() {
    if (holding("glasses")) {
        putOnGlasses();
    } else if (holding("suit")) {
        putOnSuit();
    } else if (holding("ration") || holding("pancakes")) {
        decline("I'm not really hungry...");
    } else if (holding("acid") || holding("detergent") || holding("blood") || holding("flaskFull")) {
        decline("I'm not drinking that...");
    } else if (holding("vodka")) {
        drinkVodka();
    } else {
        selectedItem.clear();
    }
}

void Game::putOnGlasses() {
    GameData& data = gameData();
    if (data.suitON) {
        labelSelf("I can't do it now.");
    } else if (!data.glassesWorn) {
        data.glassesWorn = true;
        useUpHeldItem();
        play("pyk"_snd);
        labelSelf("Deal with it.");
        itemMyself.bitmapData = "icons/myself2"_pic;
    }
}

// The suit goes on in the Airlock at any time, and in Engineering1 until the fans are repaired.
// Elsewhere the refusal returns early and leaves the suit in the hand.
void Game::putOnSuit() {
    GameData& data = gameData();
    const std::string& here = location().name();
    if (here != "Airlock" && (here != "Engineering1" || data.fansRepaired)) {
        labelSelf("I have no reason to wear it here...");
        return;
    }
    if (data.suitON) return;
    // Glasses being worn go back to the bar, unless engineering has been welded; in that case
    // glassesWorn stays set and no glasses are returned.
    if (data.glassesWorn && !data.engineeringWelded) {
        data.glassesWorn = false;
        inventory.addItem(itemGlasses, {0, 0});
    }
    data.suitON = true;
    useUpHeldItem();
    play("cloth01"_snd);
    itemMyself.bitmapData = "icons/myself3"_pic;
    // The destination is the room the player is already in, so the change of clothes happens
    // behind black.
    goThroughBlack(here);
}

void Game::takeOffSuit() {
    if (!gameData().suitON) return;
    gameData().suitON = false;
    showBareFace();
    mainLabel.type("I've taken the suit off.");
    inventory.addItem(itemSuit, {0, 0});
}

// Both the reinforcing and the planting in the engine must be done. Until then decline() puts the
// bottle down without using it up.
void Game::drinkVodka() {
    GameData& data = gameData();
    if (!data.bombReinforced || !data.bombPlantedEngine) {
        decline("Maybe when it's all over...");
        return;
    }
    data.vodkaTaken = false;  // or Continue would hand the bottle out again
    useUpHeldItem();
    play("gulp"_snd);
    labelSelf("Now I'm ready.");
    lockInput(1);
}

// The item is put down but stays in the bar, and the same words appear on the main label and on
// the player's icon.
void Game::decline(const char* text) {
    selectedItem.clear();
    mainLabel.type(text, REPLY_TICKS);
    labelSelf(text);
    lockInput(1);
}

// Restarts the countdown, so a second remark gets its full time even if the first was about to run
// out.
void Game::labelSelf(const char* text) {
    itemMyself.label = text;
    gameData().glassesLolText = REPLY_TICKS;
}

}  // namespace gh::gravenhold3
