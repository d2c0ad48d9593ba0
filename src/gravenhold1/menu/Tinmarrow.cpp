// The maker's splash. The hub shows its own, so nothing leads here, but it holds a place in the registry.

#include "gravenhold1/Locations.h"
#include "menus/Splash.h"

namespace gh::gravenhold1 {

LocationPtr makeTinmarrow(Game& game) {
    return std::make_unique<Splash>(
        game,
        Splash::Setup{.name = "Tinmarrow", .picture = "tinmarrow"_pic, .music = "musicSunset"_snd, .next = "MainMenu"});
}

}  // namespace gh::gravenhold1
