// What items do to each other in the bar, the gun turned on a friend included.

#include "gravenhold2/Game.h"
#include "shell/Decision.h"
#include "shell/Minutes.h"

namespace gh::gravenhold2 {
namespace {

constexpr Point COMBINED_AT{20, 20};

struct Companion {
    const char* name;
    const char* item;
    FriendState GameData::*state;
    bool GameData::*inHole;
    const char* lastWords;
};

constexpr Companion JEREMY{"Jeremy", "friend1", &GameData::friend1, &GameData::friend1Hole,
                           "Jeremy looks at you with terror. \"Why are you pointing this at me?\""};
constexpr Companion BERNARD{"Father Bernard", "friend2", &GameData::friend2, &GameData::friend2Hole,
                            "Father Bernard looks at you with his tired eyes.\n"
                            "\"It looks like I was right about not having any faith after all...\""};

/// A half-made trap has room for bait.
bool trapTakesBait(const GameData& data) {
    return data.trapDone != data.holeDig;
}

void shoot(Game& game, const Companion& victim) {
    GameData& data = game.gameData();
    data.*victim.state = trapTakesBait(data) ? FriendState::InTrap : FriendState::Shot;
    if (trapTakesBait(data)) data.*victim.inHole = true;
    --data.ammo;
    game.play("gunshot2"_snd);
    game.selectedItem.clear();
    game.putBack(game.itemGun, COMBINED_AT);
    game.inventory.removeItem(victim.item);
}

void askAboutWitness(Game& game, const Companion& witness, const std::string& place) {
    Decision& decision =
        game.ask(std::string(witness.name) + " saw what you did and runs away! Do you want to shoot him too?");
    game.gameData().returnLocation = place;
    const auto getsAway = [&game, &witness](std::string_view text) {
        game.gameData().*witness.state = FriendState::Gone;
        game.mainLabel.type(text, 90);
        game.inventory.removeItem(witness.item);
    };
    decision.onYes = [&game, &witness, getsAway] {
        if (game.gameData().ammo > 0) {
            shoot(game, witness);
        } else {
            game.play("clickclick"_snd);
            getsAway("Gun had no ammo, he got away...");
        }
    };
    decision.onNo = [&game, getsAway] {
        game.putBack(game.itemGun, {0, 0});
        getsAway("He got away...");
    };
}

void aimAt(Game& game, const Companion& victim, const Companion& other) {
    if (game.gameData().ammo == 0) {
        game.mainLabel.type("The gun has no ammo...");
        return;
    }
    const std::string name = victim.name;
    const bool asBait = trapTakesBait(game.gameData());
    Decision& decision =
        game.ask(victim.lastWords + ("\n\nAre you sure you want to use the gun and shoot " + name) +
                 (asBait ? " in the leg?" : "?") + "\nIt will consume one bullet and make a hell lot of noise..." +
                 (asBait ? "\nYou'll put crippled " + name + " in your trap by the base." : ""));
    decision.onYes = [&game, &victim, &other, place = game.location().name()] {
        shoot(game, victim);
        GameData& data = game.gameData();
        if (data.*other.state == FriendState::Joined) {
            // A question cannot open another, so the player waits in the dark until this one has been left.
            data.returnLocation = "Black";
            game.delayedCall(2, [&game, &other, place] { askAboutWitness(game, other, place); });
        } else if (data.*other.state == FriendState::Waiting) {
            data.*other.state = FriendState::Gone;
        }
    };
    decision.onNo = [&game] { game.putBack(game.itemGun, {0, 0}); };
}

}  // namespace

bool Game::useItem(InventoryItem& clicked) {
    GameData& data = gameData();
    const bool isFriend = &clicked == &itemFriend1 || &clicked == &itemFriend2;
    if (isFriend && holding("gun")) {
        const bool isJeremy = &clicked == &itemFriend1;
        aimAt(*this, isJeremy ? JEREMY : BERNARD, isJeremy ? BERNARD : JEREMY);
        return true;
    }
    if (joining(clicked, "camera", "batteries") && !data.batteriesUsed) {
        data.batteriesUsed = true;
        inventory.removeItem("batteries");
        inventory.removeItem("camera");
        inventory.addItem(itemCamera2, COMBINED_AT);
        inventory.arrangeItems();
    } else if (joining(clicked, "gun", "bullets") && data.bullets > 0) {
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
    data.returnGun = false;
    selectedItem.clear();
    inventory.removeItem("bullets");
    putBack(itemGun, COMBINED_AT);
    if (data.bullets > 0) inventory.addItem(itemBullets, COMBINED_AT);
    inventory.arrangeItems();
}

}  // namespace gh::gravenhold2
