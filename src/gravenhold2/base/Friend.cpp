/*
 * Shows Bill, lets the player give him things or kill him, and picks his lines, all from the flags
 * friendHealed, friendDrunk and friendKilled. A press goes through use to takeOffer, which
 * branches on the held item: drug and vodka take effect at once, while gun and axe lead to a
 * question that carries the killing as a callback. The pictures follow the same flags, with update
 * choosing the resting one and stir laying the waking one over it.
 */
#include "gravenhold2/base/Friend.h"

#include <utility>

#include "gravenhold2/Gun.h"

namespace gh::gravenhold2 {
namespace {

constexpr Point ABOVE_BILL{70, 85};

}  // namespace

Friend::Friend(Location& room)
    : ElementOf(room, {.name = "Friend", .hitMap = "friend_HM1"_hit, .captionHold = 1, .pressing = Pressing::Latched}) {
    setSheet("friend"_pic,
             {{"sleep", 0}, {"wake", 1, 2, 30, End::Loop, [this] { show("sleep"); }}, {"dead", 3, 3, 10}});
}

void Friend::update() {
    show(data().friendKilled ? "dead" : "sleep");
    active = !data().ending;
}

void Friend::action(Point at, bool press) {
    HotSpot::action(at, press);
    stir();
}

void Friend::held(Point /*at*/) {
    stir();
}

void Friend::stir() {
    if (data().friendHealed && !data().friendDrunk && !data().friendKilled) show("wake");
}

void Friend::hover() {
    showCaption(data().friendKilled ? "It had to be done." : "My friend Bill. He's been bitten.");
}

void Friend::use(Point at) {
    takeOffer(at);
    locationReference.updateElements();
    disableLabel();
}

void Friend::takeOffer(Point at) {
    // Tested before the items, so that nothing in hand can be spent on him once he is dead.
    if (data().friendKilled) {
        say("He's dead. And I made sure he will stay dead.");
    } else if (game.holding("drug")) {
        swallow("drug", data().friendHealed);
    } else if (game.holding("vodka")) {
        swallow("vodka", data().friendDrunk);
    } else if (game.holding("gun")) {
        askToShoot(at);
    } else if (game.holding("axe")) {
        askToUseAxe(at);
    } else {
        answer();
    }
}

void Friend::swallow(std::string_view item, bool& effect) {
    game.inventory.removeItem(item);
    game.play("gulp"_snd);
    effect = true;
    // The line is chosen after the effect is set, and the effect may be friendDrunk itself. Vodka
    // therefore gets "Hic..." at the first gulp, and so does the drug if he was already drunk.
    game.speak(data().friendDrunk ? "Hic..." : "Ahh... Thank you...", ABOVE_BILL);
}

void Friend::askToShoot(Point at) {
    if (data().ammo == 0) {
        say(NO_AMMO);
        return;
    }
    askToKill(game.itemGun, at, "So, is it the time...?", shootingQuestion("Bill"), [this] { fireGun(game); });
}

void Friend::askToUseAxe(Point at) {
    askToKill(game.itemAxe, at, "No... not like this... Not like a butchered animal....",
              "Are you sure you want to use the axe and kill your friend Bill?\n"
              "It's going to be messy and probably it will take a few hits to finish him.",
              [this] {
                  data().friendAxe = true;
                  game.play("killbill"_snd);
                  game.putBack(game.itemAxe, Game::BY_THE_BAR);
                  game.inventory.arrangeItems();
              });
}

void Friend::askToKill(InventoryItem& weapon, Point at, std::string_view plea, std::string_view question,
                       Callback blow) {
    const std::string bill = data().friendDrunk ? "Bill is drunk and doesn't realise what is going to happen..."
                                                : "Bill looks at you. \"" + std::string(plea) + '"';
    // The closure owns its blow, and the two texts are joined into the question below, so nothing
    // in it refers to an argument that ends with this call.
    const auto kill = [this, blow = std::move(blow)] {
        data().friendKilled = true;
        blow();
        // Has to follow the flag, since update reads friendKilled to pick the "dead" picture.
        update();
        disableLabel();
    };
    game.askToUse(weapon, at,
                  bill + "\n\n" + std::string(question) + "\nAt least you would put an end to his misery...", kill);
}

void Friend::answer() {
    // Drink outranks healing: when both flags are set he is passed out and no longer talks.
    if (data().friendDrunk) {
        say("Drunk and passed out. At least he is peaceful now.");
    } else if (data().friendHealed) {
        game.speak(nextLine(data().friendGadki), ABOVE_BILL);
    } else {
        game.speak("The pain... Can't stand the pain...", ABOVE_BILL);
    }
}

}  // namespace gh::gravenhold2
