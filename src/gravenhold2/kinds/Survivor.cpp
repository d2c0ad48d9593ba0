#include "gravenhold2/kinds/Survivor.h"

#include <algorithm>
#include <utility>

namespace gh::gravenhold2 {

Survivor::Survivor(Location& location, Setup setup)
    : ElementOf(location, {.name = setup.name, .hitMap = setup.hitMap, .caption = "A survivor", .captionHold = 1}),
      _friend(std::move(setup)) {
    setSheet(_friend.sheet, _friend.poses);
}

void Survivor::update() {
    const bool waiting = state() == FriendState::Waiting;
    const bool dead = state() == FriendState::ShotAtSite;
    show(waiting ? "present" : dead ? "dead" : "gone");
    active = waiting || (dead && !_friend.onceDead.empty());
}

void Survivor::hover() {
    _released = true;
    if (state() != FriendState::ShotAtSite) HotSpot::hover();
}

void Survivor::use(Point at) {
    const bool freshPress = std::exchange(_released, false);
    const bool waiting = state() == FriendState::Waiting;
    if (waiting && game.holding(_friend.wants)) {
        join();
    } else if (waiting && game.holding("gun")) {
        faceGun(at);
    } else if (freshPress) {
        answer();
    }
}

void Survivor::join() {
    game.selectedItem.clear();
    game.inventory.removeItem(_friend.wants);
    show("happy");
    // Friends stand ahead of everything that was picked up, right after the options and the clock.
    auto& bar = game.inventory.items;
    bar.insert(bar.begin() + std::min<std::ptrdiff_t>(2, std::ssize(bar)), _friend.icon);
    game.inventory.arrangeItems();
    state() = FriendState::Joined;
    speak(_friend.thanks);
    disableLabel();
    say("- " + std::string(_friend.who->name) + " has joined you - ");
}

void Survivor::faceGun(Point at) {
    game.selectedItem.clear();
    if (data().ammo > 0) {
        aimAtStranger(game, *_friend.who, *_friend.other, at);
    } else {
        disableLabel();
        say("The gun has no ammo...");
    }
}

void Survivor::answer() {
    if (state() == FriendState::ShotAtSite) {
        disableLabel();
        say(_friend.onceDead);
    } else if (state() != FriendState::Waiting) {
        speak({_friend.onceJoined, _friend.talksAt});
    } else if (Lines& lines = data().*_friend.talk; !lines.empty()) {
        speak({lines.front(), _friend.talksAt});
        std::ranges::rotate(lines, lines.begin() + 1);
    }
}

void Survivor::speak(const Speech& speech) {
    game.dialogLabel.position = speech.at;
    game.dialogLabel.type(speech.text, speech.hold);
}

}  // namespace gh::gravenhold2
