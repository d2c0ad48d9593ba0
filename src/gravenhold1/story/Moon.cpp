/*
 * Shows the moon in silence and moves on to Transformation without a click: init starts the timer,
 * and the timer's step goes there through black.
 */
#include "gravenhold1/Locations.h"
#include "shell/kinds/Auto.h"

namespace gh::gravenhold1 {
namespace {

class LocationMoon : public Screen {
public:
    explicit LocationMoon(Game& episode)
        : Screen(episode, {.name = "Moon", .picture = "moon"_pic, .lightType = 2, .inventoryEnabled = false}),
          _timer(add<Auto>({.frameTime = 100, .step = [this] { game.goThroughBlack("Transformation"); }})) {}

    void init() override {
        updateElements();
        _timer.start();
        game.stopMusic();
    }

private:
    // Refers to the element made by add, so the screen has to be built before it.
    Auto& _timer;
};

}  // namespace

LocationPtr makeMoon(Game& game) {
    return std::make_unique<LocationMoon>(game);
}

}  // namespace gh::gravenhold1
