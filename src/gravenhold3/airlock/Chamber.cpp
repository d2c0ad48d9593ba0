#include "gravenhold3/airlock/Chamber.h"

#include <algorithm>

#include "gravenhold3/kinds/Stars.h"
#include "platform/Platform.h"

namespace gh::gravenhold3 {
namespace {

constexpr int DOOR_BLOWN = -10;  ///< The count runs this far past zero before the door is gone.
constexpr Point COUNTDOWN_POSITION{120, 40};

}  // namespace

ChamberLayer::ChamberLayer(Location& location, const Setup& setup)
    : Own<>(location, setup.name), _differsWhenOpen(setup.openToSpaceFrame >= 0) {
    setSheet(setup.sheet, {{"idle", setup.calmFrame, setup.calmFrame, 5},
                           {"red", setup.alarmFrame, setup.lastAlarmFrame, 5},
                           {"hide", setup.hiddenFrame, setup.hiddenFrame, 5}});
    if (_differsWhenOpen)
        framesSet->sequences.push_back({"redOpen", setup.openToSpaceFrame, setup.openToSpaceFrame, 5});
    behindParticles = true;
    beforeLight = setup.beforeLight;
}

void ChamberLayer::update() {
    if (purged(data())) {
        show("hide");
    } else if (data().airlockTrap && data().airlocokPressure) {
        show("idle");
    } else {
        // With the outer door open the alarm's wash stays off the opening, which shows space as it is.
        const bool openToSpace = data().airlockTrap && !data().airlocokExtClosed;
        show(openToSpace && _differsWhenOpen ? "redOpen" : "red");
    }
}

void addChamberWalls(Location& location) {
    location.add<Stars>();
    location.add<ChamberLayer>({.name = "AirlockTlo", .sheet = "airlock"_pic, .hiddenFrame = 1});
}

void addChamberLamps(Location& location, PictureName lights) {
    location.add<ChamberLayer>({.name = "AirlockLamps",
                                .sheet = "airlockLamps"_pic,
                                .alarmFrame = 1,
                                .hiddenFrame = 2,
                                .openToSpaceFrame = 3});
    location.add<ChamberLayer>({.name = "AirlockLights",
                                .sheet = lights,
                                .calmFrame = 5,
                                .alarmFrame = 0,
                                .lastAlarmFrame = 4,
                                .hiddenFrame = 6,
                                .beforeLight = true});
}

AirlockDoor::AirlockDoor(Location& location)
    : Own<HotSpot>(location, {.name = "AirlockDoor", .hitMap = "airlockDoorHM"_hit}) {
    setSheet("airlockDoor"_pic,
             {{"closed", 0, 0, 5}, {"open", 1, 1, 5}, {"countdown", 0, 0, 0, End::Loop, [this] { countDown(); }}});
    behindParticles = true;
}

void AirlockDoor::update() {
    if (data().airlockTrap) {
        show(data().airlocokExtClosed ? "closed" : "open");
    } else if (data().airlockTimer == DOOR_BLOWN) {
        show("open");
    } else if (data().startTextIndex == INTRO_OVER && data().airlockTimer >= 0) {
        show("countdown");
    }
    active = !data().airlockComputer && timeToAct(data());
}

void AirlockDoor::use(Point /*at*/) {
    if (!data().airlocokExtClosed && data().suitON) {
        game.setNextLocation("Airlock2");
    } else {
        say("The cold vacuum of space is behind this door.");
    }
}

void AirlockDoor::countDown() {
    int& timer = data().airlockTimer;
    game.announce(std::to_string(std::max(0, timer / TICKS_PER_SECOND)), Label::DEFAULT_HOLD, COUNTDOWN_POSITION);
    if (timer % TICKS_PER_SECOND == 0) game.play("alert1"_snd, 0.2);

    timer = std::max(timer - 1, DOOR_BLOWN);
    if (timer == 0) {
        data().airlockComputer = false;
        locationReference.inventoryEnabled = false;
    }
    if (timer == 0 || timer == DOOR_BLOWN) locationReference.updateElements();
}

}  // namespace gh::gravenhold3
