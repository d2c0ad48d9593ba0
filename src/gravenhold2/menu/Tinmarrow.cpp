// The maker's splash. The hub shows its own, so nothing leads here, but saved games count its place.

#include "gravenhold2/Locations.h"
#include "menus/Splash.h"

namespace gh::gravenhold2 {
namespace {

class LocationTinmarrow : public Splash {
public:
    explicit LocationTinmarrow(Game& game)
        : Splash(game, {.name = "Tinmarrow",
                        .picture = "tinmarrow"_pic,
                        .music = "music_ambient"_snd,
                        .next = "MainMenu",
                        .frameTime = 180,
                        .pace = Pace::Slow}) {
        ambientLight = 0;
    }

    void init() override {
        Splash::init();
        gameReference.setLoopedSound();
        ambientLight = 0.9;
    }
};

}  // namespace

LocationPtr makeTinmarrow(Game& game) {
    return std::make_unique<LocationTinmarrow>(game);
}

}  // namespace gh::gravenhold2
