// What items do to each other in the bar.

#include "gravenhold1/Game.h"

namespace gh::gravenhold1 {

// True means that the click was used up and the selection is cleared, even if useOnSelf had no
// rule for the item held. False leaves the selection as it is.
bool Game::useItem(InventoryItem& clicked) {
    if (joining(clicked, "meat", "potion")) {
        // Only the potion is used up. The meat stays in the bar, and potionMeatUsed records the
        // change.
        inventory.removeItem("potion");
        gameData().potionMeatUsed = true;
        mainLabel.type("I've poured the potion on the meat.");
        pauseItemLabels(2);
        play("soundSplash"_snd);
    } else if (&clicked == &itemRodora) {
        useOnSelf();
    } else if (&clicked == &itemTime) {
        visit("Finish");
    } else {
        return false;
    }
    selectedItem.clear();
    return true;
}

// The potion goes for good, while rope and chain stay in the bar and work as switches: the first
// use sets the flag and shows the second icon, the next one undoes both.
void Game::useOnSelf() {
    GameData& data = gameData();
    if (holding("potion")) {
        inventory.removeItem("potion");
        data.potionSelfUsed = true;
        mainLabel.type("Uhh... An awful taste...!");
        pauseItemLabels(2);
        play("soundGulp"_snd);
    } else if (holding("rope")) {
        data.ropeUsed = !data.ropeUsed;
        itemRope.bitmapData = data.ropeUsed ? "icons/rope2"_pic : "icons/rope"_pic;
        sayOfSelf(data.ropeUsed ? "I've tied myself with a rope..." : "With some effort, I've untied myself.");
        play("soundRustle01"_snd);
    } else if (holding("chain")) {
        data.chainUsed = !data.chainUsed;
        itemChain.bitmapData = data.chainUsed ? "icons/chain2"_pic : "icons/chain"_pic;
        sayOfSelf(data.chainUsed ? "I've chained myself..." : "With some effort, I've unchained myself.");
        play("soundChain"_snd);
    }
}

// The line also becomes the label of itemRodora for three seconds, so that pointing at it shows
// the same words. The hold of 90 ticks is those three seconds at 30 ticks a second.
void Game::sayOfSelf(const char* text) {
    constexpr double SECONDS = 3;
    mainLabel.type(text, 90);
    itemRodora.label = text;
    pauseItemLabels(SECONDS);
    delayedCall(SECONDS, [this] { itemRodora.label = "You [DROP ITEM TO USE ON YOURSELF]"; });
}

/// The pointer is still in the bar, where an item's label would replace the line at once.
void Game::pauseItemLabels(double seconds) {
    // Read by the shell through itemLabelsPaused.
    _itemCooldown = true;
    delayedCall(seconds, [this] { _itemCooldown = false; });
}

}  // namespace gh::gravenhold1
