#include "Hub/Lake.h"

#include "shell/kinds/Scenery.h"

namespace gh::hub {
namespace {

/// The wobble's shapes from this one on push every row to one side, and would carry a button off its hot area.
constexpr int FIRST_LEANING_SHAPE = 3;

}  // namespace

void stirLake(Location& screen) {
    screen.gameReference.panic();
    screen.jitter = 1;
}

void addFrontAndTitle(Location& screen) {
    screen.add<Scenery>({.name = "ElementMainFront", .sheet = "main_front"_pic, .frameTime = 5, .beforeJitter = true});
    screen.add<Scenery>(
        {.name = "Title", .sheet = "main_title"_pic, .frameTime = 5, .behindParticles = true, .beforeJitter = true});
}

void addBeam(Location& screen) {
    screen.add<Scenery>({.name = "ElementMainBeam", .sheet = "menu_beam"_pic, .frameTime = 5, .behindParticles = true});
}

LooseButton::LooseButton(Location& location, Setup setup) : MenuButton(location, std::move(setup)) {
    beforeJitter = true;
}

void LooseButton::action(Point at, bool press) {
    beforeJitter = gameReference.weirdJitterMode() >= FIRST_LEANING_SHAPE;
    MenuButton::action(at, press);
}

void LooseButton::hoverEnded() {
    MenuButton::hoverEnded();
    beforeJitter = true;
}

}  // namespace gh::hub
