/*
 * Turns the door's stored state into its picture, hit map and the room's light, and turns presses
 * into changes of that state. Whether it is open or locked lives in the game data, not in the
 * door, so update can rebuild everything visible from the flags. A press leads to exactly one of
 * close, turnKey, a refusal or open.
 */
#include "gravenhold2/base/Door1.h"

namespace gh::gravenhold2 {

Door1::Door1(Location& location)
    : ElementOf(location, {.name = "Door1", .hitMap = "base1_door_HM1"_hit, .captionHold = 1, .onPress = true}) {
    setSheet("base1_door"_pic, {{"closed", 0}, {"open", 1}});
}

void Door1::update() {
    const bool isOpen = data().baseDoorOpen;
    setHitMap(isOpen ? "base1_door_HM2"_hit : "base1_door_HM1"_hit);
    show(isOpen ? "open" : "closed");
    locationReference.lightType = isOpen ? 2 : 1;
    locationReference.ambientLight = isOpen ? 0.9 : 0.7;
    active = !data().ending;
}

void Door1::hover() {
    showCaption(data().baseDoorOpen ? "A sturdy door, open wide" : "A sturdy door, closed");
}

void Door1::use(Point /*at*/) {
    // An open door closes whatever is in hand. With the key held, a press on a closed door only
    // flips the lock, so walking out takes another press without the key.
    if (data().baseDoorOpen) {
        close();
    } else if (game.holding("key")) {
        turnKey();
    } else if (data().baseDoorLocked) {
        game.play("locked01"_snd);
        say("The door is locked.");
    } else {
        open();
    }
    disableLabel();
    coolDown(*this, 0.25);
}

void Door1::turnKey() {
    data().baseDoorLocked = !data().baseDoorLocked;
    game.play("unlock01"_snd);
    say(data().baseDoorLocked ? "I've locked the door." : "I've unlocked the door.");
}

void Door1::open() {
    data().baseDoorOpen = true;
    game.play("open2"_snd);
    // Without the delay the press that opens the door would always walk through it too.
    data().baseDoorOpenDelay = true;
    locationReference.delayedCall(0.15, [this] {
        data().baseDoorOpenDelay = false;
        locationReference.updateElements();
    });
}

void Door1::close() {
    data().baseDoorOpen = false;
    locationReference.updateElements();
    game.play("close2"_snd);
}

}  // namespace gh::gravenhold2
