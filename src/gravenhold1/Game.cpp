/*
 * Sets up the module: its rules, its locations, the starting bar and a check before each frame.
 * The constructor registers the locations before it starts the main menu. Those of the play itself
 * are built by a method of their own, so that they can be replaced while the menus stay.
 */
#include "gravenhold1/Game.h"

#include <algorithm>

#include "gravenhold1/Locations.h"
#include "shell/Black.h"

namespace gh::gravenhold1 {
namespace {

ModuleRules moduleRules() {
    using enum Layer;
    // Designated initializers must follow the order in which ModuleRules declares its fields; a
    // field left out keeps its default.
    return {
        .assets = "assets_gh1",
        .layers = {Scene, Border, Bar, MainLabel, Curtain, Noise},
        .window = {20, 15, 200, 150},
        .border = "frame"_pic,
        .curtain = "curtain"_pic,
        .lights = {"lights/light00"_pic, "lights/light01"_pic, "lights/light02"_pic, "lights/light03"_pic},
        .labelStyle = {.glow = 0x222222, .glowOpacity = 0.9},
        .turnRightPointer = "cursor3"_pic,
        .turnLeftPointer = "cursor4"_pic,
        .menuNames = {"MainMenu", "Options", "Credits", "Quit", "Finish"},
        .slots = {.optionsX = 222, .optionsStartSlot = 9, .pinnedItems = 3, .roomFor = 14, .squeezePerItem = 0.07},
        .oneItemOnPointer = true,
        .musicVolume = 0.25,
        .walkSounds = {"footsteps01"_snd, "footsteps02"_snd, "footsteps03"_snd, "footsteps04"_snd, "footsteps05"_snd,
                       "footsteps06"_snd},
    };
}

}  // namespace

// The items are members with initializers, so they are registered before this body runs and
// resetInventory can use them.
Game::Game(Host& launcher) : GameWith(launcher, moduleRules()) {
    registerLocation(std::make_unique<Black>(*this, 0));
    registerLocation(makeTinmarrow(*this));
    registerLocation(makeMainMenu(*this));
    buildPlayLocations();
    registerLocation(makeOptions(*this));
    registerLocation(makeCredits(*this));
    registerLocation(makeQuit(*this));
    start("MainMenu");
    panic(0);
    resetInventory();
}

void Game::buildPlayLocations() {
    registerLocation(makeRoom1(*this));
    registerLocation(makeRoom2(*this));
    registerLocation(makeOutside(*this));
    registerLocation(makeCellar(*this));
    registerLocation(makeJournal(*this));
    registerLocation(makeJournal2(*this));
    registerLocation(makeRoom3(*this));
    registerLocation(makeRoom4(*this));
    registerLocation(makeIntro(*this));
    registerLocation(makeFinish(*this));
    registerLocation(makeMoon(*this));
    registerLocation(makeTransformation(*this));
    registerLocation(makeResults2(*this));
}

void Game::resetInventory() {
    emptyInventory();
    // These three are in the bar from the start, as many as pinnedItems in the rules. They are all
    // added at {0, 0}, and arrangeItems follows to place them.
    for (InventoryItem* item : {&itemOptions, &itemTime, &itemRodora}) inventory.addItem(*item, {0, 0});
    inventory.arrangeItems();
    // useOnSelf swaps these two icons, so a new day has to put the plain ones back. The flags
    // ropeUsed and chainUsed are not touched here.
    itemRope.bitmapData = "icons/rope"_pic;
    itemChain.bitmapData = "icons/chain"_pic;
}

void Game::beforeFrame() {
    constexpr double FAINTEST_GRAIN = 0.05;
    constexpr double STRONGEST_GRAIN = 0.75;
    GameData& data = gameData();
    // panicMin comes first because it is the lower bound for panic, and std::clamp needs a lower
    // bound no higher than the upper. With panicMin at 0 and panic at 0.9, they become 0.05 and
    // 0.75.
    data.panicMin = std::clamp(data.panicMin, FAINTEST_GRAIN, STRONGEST_GRAIN);
    data.panic = std::clamp(data.panic, data.panicMin, STRONGEST_GRAIN);

    // Repeated before each frame while the main menu is settled, so a line left over from play
    // cannot stay on the label there.
    if (location().name() == "MainMenu" && !changingLocations()) mainLabel.type(" ", 1);
}

}  // namespace gh::gravenhold1
