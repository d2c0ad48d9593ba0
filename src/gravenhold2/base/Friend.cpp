#include "gravenhold2/base/Friend.h"

#include <algorithm>
#include <utility>

#include "shell/Decision.h"

namespace gh::gravenhold2 {

Friend::Friend(Location& room)
    : ElementOf(room, {.name = "Friend", .hitMap = "friend_HM1"_hit, .captionHold = 1, .onPress = true}) {
    setSheet("friend"_pic,
             {{"sleep", 0}, {"wake", 1, 2, 30, End::Loop, [this] { show("sleep"); }}, {"dead", 3, 3, 10}});
}

void Friend::update() {
    show(data().friendKilled ? "dead" : "sleep");
    active = !data().ending;
}

void Friend::action(Point at, bool press) {
    HotSpot::action(at, press);
    if (data().friendHealed && !data().friendDrunk && !data().friendKilled) show("wake");
}

void Friend::hover() {
    _released = true;
    showCaption(data().friendKilled ? "It had to be done." : "My friend Bill. He's been bitten.");
}

void Friend::use(Point at) {
    if (std::exchange(_released, false)) takeOffer(at);
    locationReference.updateElements();
    disableLabel();
}

void Friend::takeOffer(Point at) {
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
    speak(data().friendDrunk ? "Hic..." : "Ahh... Thank you...");
}

void Friend::askToShoot(Point at) {
    if (data().ammo == 0) {
        say("The gun has no ammo...");
        return;
    }
    askToKill(game.itemGun, at, "So, is it the time...?",
              "Are you sure you want to use the gun and shoot Bill?\n"
              "It will consume one bullet and make a hell lot of noise...",
              [this] {
                  --data().ammo;
                  game.play("gunshot2"_snd);
              });
}

void Friend::askToUseAxe(Point at) {
    askToKill(game.itemAxe, at, "No... not like this... Not like a butchered animal....",
              "Are you sure you want to use the axe and kill your friend Bill?\n"
              "It's going to be messy and probably it will take few hits to finish him.",
              [this] {
                  data().friendAxe = true;
                  game.play("killbill"_snd);
              });
}

void Friend::askToKill(InventoryItem& weapon, Point at, std::string_view plea, std::string_view question,
                       Callback blow) {
    const std::string bill = data().friendDrunk ? "Bill is drunk and doesn't realise what is going to happen..."
                                                : "Bill looks at you. \"" + std::string(plea) + '"';
    Decision& decision =
        game.ask(bill + "\n\n" + std::string(question) + "\nAt least you would put an end to his misery...");
    decision.onYes = [this, &weapon, blow = std::move(blow)] {
        data().friendKilled = true;
        blow();
        locationReference.updateElements();
        disableLabel();
        game.putBack(weapon, {20, 20});
        game.selectedItem.clear();
        game.inventory.arrangeItems();
    };
    decision.onNo = [this, &weapon, at] { game.putBack(weapon, at); };
}

void Friend::answer() {
    Lines& lines = data().friendGadki;
    if (data().friendDrunk) {
        say("Drunk and passed out. At least he is peaceful now.");
    } else if (data().friendHealed) {
        speak(lines.front());
        std::ranges::rotate(lines, lines.begin() + 1);
    } else {
        speak("The pain... Can't stand the pain...");
    }
}

void Friend::speak(std::string_view words) {
    game.dialogLabel.position = {70, 85};
    game.dialogLabel.type(words, 60);
}

}  // namespace gh::gravenhold2
