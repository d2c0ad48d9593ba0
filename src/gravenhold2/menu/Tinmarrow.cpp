// The maker's splash. The hub shows its own, so nothing leads here, but saved games count its place.

#include "gravenhold2/Locations.h"
#include "shell/kinds/Auto.h"

namespace gh::gravenhold2 {
namespace {

class LocationTinmarrow : public Screen {
public:
    explicit LocationTinmarrow(Game& episode)
        : Screen(episode, {.name = "Tinmarrow", .picture = "tinmarrow"_pic, .lightType = 1, .ambientLight = 0, .inventoryEnabled = false}),
          _timer(add<Auto>({.frameTime = 180, .step = [this] { game.goThroughBlack("MainMenu", Pace::Slow); }})) {}

    void init() override {
        updateElements();
        _timer.start();
 game.changeMusic("music_ambient"_snd, 1);
 game.setLoopedSound();
 ambientLight = 0.9;
    }

private:
    Auto& _timer;
};

}  // namespace

LocationPtr makeTinmarrow(Game& game) {
    return std::make_unique<LocationTinmarrow>(game);
}

}  // namespace gh::gravenhold2
