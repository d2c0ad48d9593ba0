#include "shell/kinds/MenuButton.h"

#include <utility>

namespace gh {

MenuButton::MenuButton(Location& location, Setup setup)
    : GameElement(location, std::move(setup.name)), _when(std::move(setup.when)), _effect(std::move(setup.effect)) {
    const int normal = _when ? 1 : 0;
    const int lit = normal + setup.hoverFrames;
    // Selected anew on every hovered tick, "over" holds its last frame and completes only when the pointer has left.
    setSheet(setup.sheet, {{"out", normal}, {"over", lit - 1, lit, 2, End::Loop, [this] { hoverEnded(); }}, {"off", 0}},
             setup.frameSize);
    setHitMap(setup.hitMap);
    bitmapX = setup.at.x;
    bitmapY = setup.at.y;
    active = true;
    autoAction = true;
}

void MenuButton::action(Point /*at*/, bool press) {
    show("over");
    if (!std::exchange(_press, press) && press) _effect();
}

void MenuButton::update() {
    if (!_when) return;
    active = _when();
    show(active ? "out" : "off");
}

}  // namespace gh
