/*
 * Gives the base the hub's assets, draw layers, lights and menu names, then registers the
 * locations and starts on a splash. Locations refer to one another by strings: "Tinmarrow" names
 * "Quorrel" as next, and that names "MainMenu", so renaming one means changing its callers too.
 */
#include "Hub/Game.h"

#include "Hub/Locations.h"
#include "shell/Black.h"

namespace gh::hub {
namespace {

ModuleRules moduleRules() {
    using enum Layer;
    return {
        .assets = "assets",
        .layers = {Scene, BeforeLight, RowWobble, BeforeJitter, Noise, MainLabel, DialogLabel, Curtain},
        .lights = {"lights/light_00"_pic, "lights/light_01"_pic},
        .menuNames = {"MainMenu", "Options", "Credits"},
        .walkSounds = std::vector(12, "footsteps01"_snd),
    };
}

}  // namespace

Game::Game(Host& launcher) : GameWith(launcher, moduleRules()) {
    registerLocation(std::make_unique<Black>(*this, 1));
    registerLocation(makeBlackLoad(*this));
    registerLocation(makeMainMenu(*this));
    registerLocation(makeOptions(*this));
    registerLocation(makeCredits(*this));
    registerLocation(makeTinmarrow(*this));
    registerLocation(makeQuorrel(*this));
    start("Tinmarrow");
}

}  // namespace gh::hub
