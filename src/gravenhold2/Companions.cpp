// The gun turned on a friend, and on the friend who saw it.

#include "gravenhold2/Companions.h"

#include "shell/Decision.h"

namespace gh::gravenhold2 {
namespace {

const std::string COST_OF_A_SHOT = "\nIt will consume one bullet and make a hell lot of noise...";

struct Shot {
    FriendState result;
    Point gunReturnsFrom;
};

/// A half-made trap has room for bait.
bool trapTakesBait(const GameData& data) {
    return data.trapDone != data.holeDig;
}

void shoot(Game& game, const Companion& victim, Shot shot) {
    GameData& data = game.gameData();
    data.*victim.state = shot.result;
    if (shot.result == FriendState::InTrap) data.*victim.inHole = true;
    --data.ammo;
    game.play("gunshot2"_snd);
    game.selectedItem.clear();
    game.putBack(game.itemGun, shot.gunReturnsFrom);
    game.inventory.removeItem(victim.item);
}

void askAboutWitness(Game& game, const Companion& witness, const std::string& place, Shot shot) {
    Decision& decision =
        game.ask(std::string(witness.name) + " saw what you did and runs away! Do you want to shoot him too?");
    game.gameData().returnLocation = place;
    const auto getsAway = [&game, &witness](std::string_view text) {
        game.gameData().*witness.state = FriendState::Gone;
        game.mainLabel.type(text, 90);
        game.inventory.removeItem(witness.item);
    };
    decision.onYes = [&game, &witness, shot, getsAway] {
        if (game.gameData().ammo > 0) {
            shoot(game, witness, shot);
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

/// A question cannot open another, so the player waits in the dark until the first has been left.
void turnOnWitness(Game& game, const Companion& witness, const std::string& place, Shot shot) {
    game.gameData().returnLocation = "Black";
    game.delayedCall(2, [&game, &witness, place, shot] { askAboutWitness(game, witness, place, shot); });
}

}  // namespace

void aimAtCompanion(Game& game, const Companion& victim, const Companion& other) {
    if (game.gameData().ammo == 0) {
        game.mainLabel.type("The gun has no ammo...");
        return;
    }
    const std::string name = victim.name;
    const bool asBait = trapTakesBait(game.gameData());
    const Shot shot{asBait ? FriendState::InTrap : FriendState::Shot, Game::BY_THE_BAR};
    Decision& decision = game.ask(victim.lastWords + ("\n\nAre you sure you want to use the gun and shoot " + name) +
                                  (asBait ? " in the leg?" : "?") + COST_OF_A_SHOT +
                                  (asBait ? "\nYou'll put crippled " + name + " in your trap by the base." : ""));
    decision.onYes = [&game, &victim, &other, shot, place = game.location().name()] {
        shoot(game, victim, shot);
        GameData& data = game.gameData();
        if (data.*other.state == FriendState::Joined) {
            turnOnWitness(game, other, place, shot);
        } else if (data.*other.state == FriendState::Waiting) {
            data.*other.state = FriendState::Gone;
        }
    };
    decision.onNo = [&game] { game.putBack(game.itemGun, {0, 0}); };
}

void aimAtStranger(Game& game, const Companion& victim, const Companion& other, Point at) {
    Decision& decision = game.ask("Are you sure you want to shoot " + std::string(victim.name) + "?" + COST_OF_A_SHOT);
    decision.onYes = [&game, &victim, &other, at, site = game.location().name()] {
        shoot(game, victim, {FriendState::ShotAtSite, at});
        game.inventory.arrangeItems();
        if (game.gameData().*other.state == FriendState::Joined)
            turnOnWitness(game, other, site, {FriendState::Shot, at});
    };
    decision.onNo = [&game, at] { game.putBack(game.itemGun, at); };
}

}  // namespace gh::gravenhold2
