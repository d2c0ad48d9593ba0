// The gun turned on a friend, and on the friend who saw it.

#include "gravenhold2/Companions.h"

#include "gravenhold2/Gun.h"
#include "shell/Decision.h"

namespace gh::gravenhold2 {
namespace {

constexpr Point CORNER{0, 0};
constexpr int ESCAPE_HOLD = 90;

// How a shot ends for its victim, and where the gun comes back from if it is fired or if the
// player declines.
struct Shot {
    FriendState result;
    Point gunReturnsFrom;
    Point unfiredReturnsFrom;
};

/// A half-made trap has room for bait.
bool trapTakesBait(const GameData& data) {
    // True if exactly one of the two steps is done; with neither or both there is no place for
    // bait.
    return data.trapDone != data.holeDig;
}

void shoot(Game& game, const Companion& victim, Shot shot) {
    GameData& data = game.gameData();
    // The companion holds pointers to members of GameData, so the same code serves either friend
    // and writes to the right fields.
    data.*victim.state = shot.result;
    if (shot.result == FriendState::InTrap) data.*victim.inHole = true;
    fireGun(game, shot.gunReturnsFrom);
    game.inventory.removeItem(victim.item);
}

void askAboutWitness(Game& game, const Companion& witness, const std::string& place, Shot shot) {
    Decision& decision =
        game.ask(std::string(witness.name) + " saw what you did and runs away! Do you want to shoot him too?");
    // Replaces the "Black" set by turnOnWitness with the place where the first shot was fired, so
    // this question leads back there.
    game.gameData().returnLocation = place;
    // Whatever the answer, the witness is gone from the inventory: this removes the item if he
    // escapes, and shoot does if he does not.
    const auto getsAway = [&game, &witness](std::string_view text) {
        game.gameData().*witness.state = FriendState::Gone;
        game.mainLabel.type(text, ESCAPE_HOLD);
        game.inventory.removeItem(witness.item);
    };
    decision.onYes = [&game, &witness, shot, getsAway] {
        // Ammo is checked when Yes is chosen, since the first shot may have used the last bullet.
        if (game.gameData().ammo > 0) {
            shoot(game, witness, shot);
        } else {
            game.play("clickclick"_snd);
            getsAway("The gun had no ammo, he got away...");
        }
    };
    decision.onNo = [&game, shot, getsAway] {
        game.putBack(game.itemGun, shot.unfiredReturnsFrom);
        getsAway("He got away...");
    };
}

/// A question cannot open another, so the player waits in the dark until the first has been left.
void turnOnWitness(Game& game, const Companion& witness, const std::string& place, Shot shot) {
    game.gameData().returnLocation = "Black";
    // place and shot are captured by value because the call comes later, when the caller's
    // variables are gone. witness is a reference, so it must be a companion that lasts.
    game.delayedCall(2, [&game, &witness, place, shot] { askAboutWitness(game, witness, place, shot); });
}

}  // namespace

void aimAtCompanion(Game& game, const Companion& victim, const Companion& other) {
    if (game.gameData().ammo == 0) {
        game.mainLabel.type(NO_AMMO);
        return;
    }
    const std::string name = victim.name;
    // Decided once, before the question, so that the wording and the result of the shot agree.
    const bool asBait = trapTakesBait(game.gameData());
    const Shot shot{asBait ? FriendState::InTrap : FriendState::Shot, Game::BY_THE_BAR, CORNER};
    const std::string question =
        asBait ? shootingQuestion(name + " in the leg") + "\nYou'll put crippled " + name + " in your trap by the base."
               : shootingQuestion(name);
    // The place is noted while the player is still there, as by the time the answer comes the
    // current location may be another.
    const auto fire = [&game, &victim, &other, shot, place = game.location().name()] {
        shoot(game, victim, shot);
        GameData& data = game.gameData();
        // Only a friend who has joined is there to see it and gets the second question. One still
        // waiting is simply gone, and any other state stays as it is.
        if (data.*other.state == FriendState::Joined) {
            turnOnWitness(game, other, place, shot);
        } else if (data.*other.state == FriendState::Waiting) {
            data.*other.state = FriendState::Gone;
        }
    };
    game.askToUse(game.itemGun, shot.unfiredReturnsFrom, victim.lastWords + ("\n\n" + question), fire);
}

// The victim is shot where he stands, so he gets ShotAtSite, and the gun comes back from that
// point. A joined friend may follow him, but as Shot, since no trap is involved here.
void aimAtStranger(Game& game, const Companion& victim, const Companion& other, Point at) {
    const auto fire = [&game, &victim, &other, at, site = game.location().name()] {
        shoot(game, victim, {FriendState::ShotAtSite, at, at});
        if (game.gameData().*other.state == FriendState::Joined)
            turnOnWitness(game, other, site, {FriendState::Shot, at, at});
    };
    game.askToUse(game.itemGun, at, "Are you sure you want to shoot " + std::string(victim.name) + '?' + COST_OF_A_SHOT,
                  fire);
}

}  // namespace gh::gravenhold2
