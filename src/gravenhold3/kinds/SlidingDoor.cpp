/*
 * Keeps a door's state in `_openTime`, which is above zero while the door is open. A use opens a
 * shut door or walks through an open one, and the open sequence counts the time down until the
 * door shuts. Through `previousLocation`, a door passed on one side can have its counterpart stand
 * open on the other.
 */
#include "gravenhold3/kinds/SlidingDoor.h"

namespace gh::gravenhold3 {

SlidingDoor::SlidingDoor(Location& location, const Setup& setup)
    : ElementOf(location,
                {.name = setup.name, .hitMap = setup.closedHitMap, .caption = setup.caption, .when = setup.when}),
      _door(setup) {
    pressing = Pressing::EndsPress;
    setSheet(setup.sheet, {{"closed", setup.closedFrame, setup.lastClosedFrame, 5}});
    addOpenSequence("open", setup.openFrame, setup.lastOpenFrame);
}

void SlidingDoor::addOpenSequence(std::string name, int startFrame, int endFrame) {
    const auto countDown = [this] {
        // With 60 ticks, standOpen() is called 59 times and the 60th count shuts the door.
        if (--_openTime > 0) {
            standOpen();
            return;
        }
        shut();
        // Played here and not in shut(), which update() also calls and which must stay silent.
        game.play("slidedoor"_snd);
    };
    framesSet->sequences.push_back({std::move(name), startFrame, endFrame, 5, End::Loop, {}, countDown});
}

void SlidingDoor::update() {
    constexpr int OPEN_BEHIND_THE_PLAYER = 30;
    HotSpot::update();
    if (data().previousLocation == _door.target) {
        // Cleared so that one arrival opens the door once; the next update() shuts it.
        data().previousLocation.clear();
        open(OPEN_BEHIND_THE_PLAYER);
    } else {
        shut();
    }
}

void SlidingDoor::use(Point /*at*/) {
    if (isOpen()) {
        walkThrough();
    } else {
        game.play("slidedoor"_snd);
        open(_door.openTime);
    }
}

void SlidingDoor::open(int ticks) {
    _openTime = ticks;
    show(openSequence());
    setHitMap(_door.openHitMap);
}

void SlidingDoor::shut() {
    _openTime = 0;
    show("closed");
    setHitMap(_door.closedHitMap);
}

void SlidingDoor::walkThrough() {
    if (_door.marksPassage) data().previousLocation = locationReference.name();
    game.walkTo(_door.target);
}

}  // namespace gh::gravenhold3
