#pragma once

#include <utility>

#include "shell/GameElement.h"

namespace gh {

/// A press anywhere leads to the main menu.
class GameOverExit : public GameElement {
public:
    explicit GameOverExit(Location& location) : GameElement(location, "GameOverExit") {
        setHitMap("black"_hit);
        active = autoAction = true;
    }

    void action(Point /*at*/, bool press) override {
        const bool wasPressed = std::exchange(_press, press);
        if (press && !wasPressed) gameReference.setNextLocation("MainMenu");
    }

    /// Someone who has been clicking through the story should still get to see how it ends.
    void holdBack() {
        active = false;
        locationReference.delayedCall(1, [this] { active = true; });
    }

private:
    bool _press = false;
};

}  // namespace gh
