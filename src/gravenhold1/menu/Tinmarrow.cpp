// The maker's splash. The hub shows its own, so nothing leads here, but it holds a place in the registry.

#include "gravenhold1/Locations.h"
#include "shell/kinds/Auto.h"

namespace gh::gravenhold1 {
namespace {

class LocationTinmarrow : public Screen {
public:
    explicit LocationTinmarrow(Game& episode)
        : Screen(episode, {.name = "Tinmarrow", .picture = "tinmarrow"_pic, .lightType = 1, .inventoryEnabled = false}),
          _timer(add<Auto>({.frameTime = 100, .step = [this] { game.goThroughBlack("MainMenu"); }})) {}

    void init() override {
        updateElements();
        game.changeMusic("musicSunset"_snd, 1);
        _timer.start();
    }

private:
    Auto& _timer;
};

}  // namespace

LocationPtr makeTinmarrow(Game& game) {
    return std::make_unique<LocationTinmarrow>(game);
}

}  // namespace gh::gravenhold1
