/*
 * Builds the module: its rules, its locations and the first screen. It then keeps the day's clock.
 * A task goes from askTask through askToUse to a question, and a Yes spends the minutes in
 * passTime, which brings on the night when none are left. The icons' labels follow the counts in
 * GameData through refreshItems. The dialog label is shared by speech and by the clock on the map,
 * so beforeFrame sets its colour anew in each frame.
 */
#include "gravenhold2/Game.h"

#include <algorithm>

#include "gravenhold2/Locations.h"
#include "shell/Black.h"
#include "shell/Decision.h"

namespace gh::gravenhold2 {
namespace {

ModuleRules moduleRules() {
    using enum Layer;
    // Walk sounds are numbered by their place in the list, counted from 1, and walk::Sound relies
    // on it: "ladder" is the tenth, so Ladder is 10. A sound put in the middle would shift the
    // numbers after it. The left slot's "time" is the name under which itemClock is registered.
    return {
        .assets = "assets_gh2",
        .layers = {Scene, BeforeLight, Bar, Noise, MainLabel, DialogLabel, Curtain},
        .lights = {"lights/light_00"_pic, "lights/light_01"_pic, "lights/light_02"_pic, "lights/light_03"_pic},
        .menuNames = {"MainMenu", "Options", "Credits", "Decision"},
        .slots = {.leftItem = "time"},
        .walkSounds = {"footsteps01"_snd, "footsteps02"_snd, "footsteps03"_snd, "footsteps04"_snd, "footsteps05"_snd,
                       "footsteps06"_snd, "footsteps07"_snd, "footsteps08"_snd, "footsteps09"_snd, "ladder"_snd,
                       "car_start"_snd, "car_drive"_snd},
        .saveRecord = "tinmarrow_gravenhold2",
        .interludes = {"Black", "Tinmarrow", "MainMenu", "Options", "Credits", "Achievements", "Decision", "Map",
                       "StartScreen", "ResultsStart", "ResultWin", "GameOver"},
    };
}

constexpr int DIALOG_SIDE_MARGIN = 14;

// Both limits belong to the more urgent colour: 60 minutes are red, 61 and 240 are yellow, and 241
// are white.
Rgb clockColour(int minutes) {
    if (minutes <= 60) return 0xFF0000;
    return minutes <= 240 ? 0xFFFF00 : WHITE;
}

}  // namespace

Game::Game(Host& launcher) : GameWith(launcher, moduleRules()) {
    // Questions, the story and the night are written on dark boards and skies, and keep clear of their edges.
    dialogLabel.setSideMargin(DIALOG_SIDE_MARGIN);
    registerLocation(std::make_unique<Black>(*this, 1));
    registerLocation(makeTinmarrow(*this));
    registerLocation(makeMainMenu(*this));
    registerLocation(makeOptions(*this));
    registerLocation(makeCredits(*this));
    registerLocation(makeAchievements(*this));
    registerLocation(makeBase1(*this));
    registerLocation(makeBase2(*this));
    registerLocation(makeBase3(*this));
    registerLocation(makeOutside0(*this));
    registerLocation(makeOutside1(*this));
    registerLocation(makeOutside2(*this));
    registerLocation(makeMap(*this));
    registerLocation(makeCrashsite(*this));
    registerLocation(makeShop1(*this));
    registerLocation(makeShop2(*this));
    registerLocation(makeShop3(*this));
    registerLocation(makeShop4(*this));
    registerLocation(makeGasstation1(*this));
    registerLocation(makeGasstation2(*this));
    registerLocation(makeGasstation3(*this));
    registerLocation(makeChurch1(*this));
    registerLocation(makeChurch2(*this));
    registerLocation(std::make_unique<Decision>(*this));
    registerLocation(makeResultsStart(*this));
    registerLocation(makeResultWin(*this));
    registerLocation(makePiwnica(*this));
    registerLocation(makeStartScreen(*this));
    registerLocation(makeGameOver(*this));
    // The first location is asked for by name, so this follows the registrations.
    start("MainMenu");
    inventory.addItem(itemOptions, {120, 120});
}

// The clock stops at 0: with 30 minutes left, a cost of 40 gives 0, not -10. Callers must look at
// the result, because at 0 the move to the night is already under way.
int Game::passTime(int minutes) {
    GameData& data = gameData();
    data.minutes = std::max(0, data.minutes - minutes);
    if (data.minutes == 0) {
        beginNight();
        // beginNight has just put "ResultsStart" here, so this leads to the night and not back to
        // where the player was.
        setNextLocation(data.returnLocation);
    }
    return data.minutes;
}

void Game::beginNight() {
    GameData& data = gameData();
    // This copy has to come first, since the next line overwrites the place where the day ended.
    data.endLocation = data.returnLocation;
    data.returnLocation = "ResultsStart";
    data.ending = true;
}

// Both answers are kept as callbacks and run later. The No holds a reference to the item, so the
// item must outlive the question, as the items registered in Game do.
void Game::askToUse(InventoryItem& item, Point at, std::string question, Callback onYes) {
    Decision& decision = ask(std::move(question));
    decision.onYes = std::move(onYes);
    decision.onNo = [this, &item, at] { putBack(item, at); };
}

void Game::askTask(InventoryItem& item, Point at, std::string question, Task task, Callback done) {
    // The cost is settled before the question is moved away, and this same number is spent after a
    // Yes.
    const int cost = timeManagement(gameData(), task, question);
    askToUse(item, at, std::move(question), [this, cost, done = std::move(done)] {
        // A task that takes exactly the time left is not finished: with 60 minutes left and a cost
        // of 60, passTime returns 0, the night begins and `done` is skipped.
        if (passTime(cost) > 0) done();
    });
}

void Game::putBack(InventoryItem& item, Point from) {
    inventory.removeItem(item.name);
    inventory.addItem(item, from);
}

// The position stays on the shared label after the words are gone, so each speaker has to set it.
void Game::speak(std::string_view words, Point at, int hold) {
    dialogLabel.position = at;
    dialogLabel.type(words, hold);
}

bool Game::narrating() const {
    return gameData().ending || location().name() == "StartScreen";
}

void Game::refreshItems() {
    static constexpr std::array BULLET_ICONS{"icons/b1"_pic, "icons/b1"_pic, "icons/b2"_pic,
                                             "icons/b3"_pic, "icons/b4"_pic, "icons/b5"_pic};
    const GameData& data = gameData();
    const std::array counts{data.minutes, data.ammo, data.bullets};
    // Nothing has been stored before the first call, so the comparison fails and the labels are
    // written once whatever the counts are.
    if (counts == _labelledCounts) return;
    _labelledCounts = counts;

    itemClock.label = howMuchLeft(data.minutes);
    if (data.ammo > 1) {
        itemGun.label = "a gun with " + std::to_string(data.ammo) + " bullets";
    } else {
        itemGun.label = data.ammo == 1 ? "a gun with one bullet" : "a gun with no ammo";
    }
    itemBullets.label = data.bullets <= 1 ? "a bullet" : std::to_string(data.bullets) + " bullets";
    // A count from 0 to 5 picks a picture, and 0 shares that of 1. With a count outside the table
    // the icon keeps the picture it had.
    if (data.bullets >= 0 && data.bullets < std::ssize(BULLET_ICONS))
        itemBullets.bitmapData = BULLET_ICONS[data.bullets];
}

void Game::beforeFrame() {
    dialogLabel.setColor(WHITE);
    if (location().name() != "Map") return;

    // The clock's label is typed out below, so it must be brought up to date first.
    refreshItems();
    dialogLabel.position = {SCENE_SIZE.width / 2, 0};
    dialogLabel.setColor(clockColour(gameData().minutes));
    // Once the player sets off, the clock stays behind with the map instead of riding over the next place's bar.
    const bool settingOff = changingLocations() && curtainNotAlpha() > 0;
    if (!settingOff) dialogLabel.type(itemClock.label);
    // The point under the pointer, if there is one, claims the hover again while the frame is drawn.
    gameData().mapHover = MapPoint::None;
    if (!changingLocations()) location().updateElements();
}

}  // namespace gh::gravenhold2
