/*
 * Runs one friend's encounter by the FriendState that the game data keeps for him. A press first
 * offers him the selected item: while he waits, takeOffer() hands over to join() or faceGun(), and
 * if it declines, answer() picks a line to suit his state. What join() writes to that state is
 * what update() later turns into his look and whether he can be pressed.
 */
#include "gravenhold2/kinds/Survivor.h"

#include <algorithm>
#include <utility>

#include "gravenhold2/Gun.h"

namespace gh::gravenhold2 {

Survivor::Survivor(Location& location, Setup setup)
    : ElementOf(location, {.name = setup.name,
                           .hitMap = setup.hitMap,
                           .caption = "A survivor",
                           .captionHold = 1,
                           .pressing = Pressing::Latched}),
      _friend(std::move(setup)) {
    // By now setup has been moved from, so the sheet and poses must come from _friend.
    setSheet(_friend.sheet, _friend.poses);
}

void Survivor::update() {
    const bool waiting = state() == FriendState::Waiting;
    const bool dead = state() == FriendState::ShotAtSite;
    show(waiting ? "present" : dead ? "dead" : "gone");
    active = waiting || (dead && !_friend.onceDead.empty());
}

void Survivor::hover() {
    if (state() != FriendState::ShotAtSite) HotSpot::hover();
}

void Survivor::use(Point at) {
    if (!takeOffer(at)) answer();
}

bool Survivor::takeOffer(Point at) {
    // held() comes back here on later ticks of a press; once join() has set Joined, this test
    // keeps him from joining twice.
    if (state() != FriendState::Waiting) return false;
    if (game.holding(_friend.wants)) {
        join();
    } else if (game.holding("gun")) {
        faceGun(at);
    } else {
        return false;
    }
    return true;
}

void Survivor::join() {
    game.selectedItem.clear();
    game.inventory.removeItem(_friend.wants);
    show("happy");
    // Friends stand ahead of everything that was picked up, right after the options and the clock.
    auto& bar = game.inventory.items;
    // With one item in the bar the icon goes in at index 1, with five at index 2, so a short bar
    // is not overrun.
    bar.insert(bar.begin() + std::min<std::ptrdiff_t>(2, std::ssize(bar)), _friend.icon);
    game.inventory.arrangeItems();
    state() = FriendState::Joined;
    game.speak(_friend.thanks.text, _friend.thanks.at, _friend.thanks.hold);
    remark("- " + std::string(_friend.who->name) + " has joined you - ");
}

void Survivor::faceGun(Point at) {
    game.selectedItem.clear();
    if (data().ammo > 0) {
        aimAtStranger(game, *_friend.who, *_friend.other, at);
    } else {
        remark(NO_AMMO);
    }
}

void Survivor::answer() {
    if (state() == FriendState::ShotAtSite) {
        remark(_friend.onceDead);
    } else if (state() == FriendState::Waiting) {
        game.speak(nextLine(data().*_friend.talk), _friend.talksAt);
    } else {
        game.speak(_friend.onceJoined, _friend.talksAt);
    }
}

}  // namespace gh::gravenhold2
