// What items do to each other in the bar.

#include "gravenhold2/Companions.h"
#include "shell/Decision.h"
#include "shell/Minutes.h"

namespace gh::gravenhold2 {

// Returns true if the click was dealt with here and false if no rule matched, in which case
// nothing has been changed.
bool Game::useItem(InventoryItem& clicked) {
    GameData& data = gameData();
    const bool isFriend = &clicked == &itemFriend1 || &clicked == &itemFriend2;
    if (isFriend && holding("gun")) {
        const bool isJeremy = &clicked == &itemFriend1;
        // Leaves before selectedItem is cleared at the end, unlike the branches below.
        aimAtCompanion(*this, isJeremy ? JEREMY : BERNARD, isJeremy ? BERNARD : JEREMY);
        return true;
    }
    // Both items are swapped for itemCamera2, and batteriesUsed keeps this from happening twice.
    if (joining(clicked, "camera", "batteries") && !data.batteriesUsed) {
        data.batteriesUsed = true;
        inventory.removeItem("batteries");
        inventory.removeItem("camera");
        inventory.addItem(itemCamera2, BY_THE_BAR);
        inventory.arrangeItems();
    } else if (joining(clicked, "gun", "bullets") && data.bullets > 0) {
        // One click moves one bullet: 3 and 0 become 2 in stock and 1 in the gun. Both items leave
        // the inventory here, and returnGun tells afterFrame to bring them back.
        --data.bullets;
        ++data.ammo;
        inventory.removeItem("gun");
        inventory.removeItem("bullets");
        play("reload"_snd);
        data.returnGun = true;
    } else if (isFriend) {
        mainLabel.type("");
    } else if (&clicked == &itemClock) {
        askToWait();
    } else {
        return false;
    }
    selectedItem.clear();
    return true;
}

void Game::askToWait() {
    mainLabel.type("Time is running out...");
    ask("\n\nSo... Think you're ready? Are you sure you want to wait here " +
        hoursAndMinutes(gameData().minutes, " and ") + " for the attack of the undead?")
        .onYes = [this] { beginNight(); };
}

/// A gun that has just been loaded comes back only now, so that the click which loaded it cannot reach it again.
void Game::afterFrame() {
    GameData& data = gameData();
    if (!data.returnGun) return;
    // Cleared first, so one loading returns the gun once.
    data.returnGun = false;
    selectedItem.clear();
    inventory.removeItem("bullets");
    putBack(itemGun, BY_THE_BAR);
    // Bullets are taken out above and added again only while some are left, so the last one loaded
    // leaves no empty item behind.
    if (data.bullets > 0) inventory.addItem(itemBullets, BY_THE_BAR);
    inventory.arrangeItems();
}

}  // namespace gh::gravenhold2
