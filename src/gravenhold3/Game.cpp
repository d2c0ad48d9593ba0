/*
 * Sets up the episode's screens and starting items, and holds the rules that rooms share: spending
 * air, moving about, and how spoken text looks. A costly task goes through askTask(), whose Yes
 * calls passTime(); if that empties the air, the player is sent to the ending and the task is
 * dropped. The pad's page is stored in GameData before the pad is visited, and beforeFrame() reads
 * it from there. On each call beforeFrame() also sets the label's margin and glow from the current
 * room and retypes the air reading where one is due. The story's state lives in GameData, while
 * the air members of Game merely cache text.
 */
#include "gravenhold3/Game.h"

#include <algorithm>

#include "gravenhold3/Locations.h"
#include "gravenhold3/kinds/Stars.h"
#include "shell/Black.h"
#include "shell/Decision.h"
#include "shell/Minutes.h"

namespace gh::gravenhold3 {
namespace {

// Menus, interludes and rooms without autosave are given as plain strings, so the compiler will
// not notice if one stops matching a location's name.
ModuleRules moduleRules() {
    using enum Layer;
    return {
        .assets = "assets_gh3",
        .layers = {Scene, BeforeLight, Bar, DialogLabel, RowJitter, BeforeJitter, Noise, MainLabel, Curtain},
        .lights = {"lights/light_00"_pic, "lights/light_01"_pic, "lights/light_02"_pic, "lights/light_03"_pic,
                   "lights/light_04"_pic, "lights/light_05"_pic, "lights/light_06"_pic, "lights/light_07"_pic,
                   "lights/light_08"_pic, "lights/light_09"_pic, "lights/light_10"_pic, "lights/light_11"_pic,
                   "lights/light_12"_pic, "lights/light_13"_pic, "lights/light_14"_pic, "lights/light_15"_pic,
                   "lights/light_16"_pic, "lights/light_17"_pic},
        .labelStyle = {.text = WHITE, .glow = BLACK},
        .anyColourIsHot = true,
        .arrowPointers = {"cursor_up"_pic, "cursor_right"_pic, "cursor_down"_pic, "cursor_left"_pic},
        .menuNames = {"MainMenu", "Options", "Credits", "Decision"},
        .slots = {.leftItem = "myself", .squeezedFrom = 15},
        .walkSounds = {"footsteps01"_snd, "footsteps02"_snd, "footsteps03"_snd, "footsteps04"_snd, "footsteps05"_snd,
                       "footsteps06"_snd, "footsteps07"_snd, "footsteps08"_snd, "footsteps09"_snd, "ladder"_snd},
        .saveRecord = "tinmarrow_gravenhold3",
        .interludes = {"Black", "MainMenu", "Options", "Credits", "Decision", "Pad", "StartScreen", "ResultsStart",
                       "ResultWin", "GameOver", "Retrospect1", "Retrospect2", "Retrospect3", "Retrospect4", "Memory"},
        .withoutAutosave = {"Airlock", "Airlock2", "Space", "EngineeringDoor2", "Tileroom2"},
    };
}

constexpr int NARRATION_SIDE_MARGIN = 14;
constexpr int QUESTION_SIDE_MARGIN = 18;  // inside the glass of the question's screen
constexpr int LAB_PLATE_REACH = 4;

}  // namespace

std::string howMuchLeft(int airTime) {
    return hoursAndMinutes(airTime, " ");
}

// The locations are registered before start() asks for one by name, so a new room belongs above
// that call.
Game::Game(Host& launcher) : GameWith(launcher, moduleRules()) {
    registerLocation(std::make_unique<Black>(*this, 1));
    registerLocation(makeMainMenu(*this));
    registerLocation(makeOptions(*this));
    registerLocation(makeCredits(*this));
    registerLocation(std::make_unique<Decision>(*this, [](Location& screen) { screen.add<Stars>(); }));
    registerLocation(makeResultsStart(*this));
    registerLocation(makeResultWin(*this));
    registerLocation(makeStartScreen(*this));
    registerLocation(makeGameOver(*this));
    registerLocation(makeAirlock(*this));
    registerLocation(makeCorridor1(*this));
    registerLocation(makeCorridor2(*this));
    registerLocation(makeCorridor3(*this));
    registerLocation(makeCorridor3b(*this));
    registerLocation(makeCorridor4(*this));
    registerLocation(makeEscapePod(*this));
    registerLocation(makeBridge(*this));
    registerLocation(makeEngineeringDoor1(*this));
    registerLocation(makeEngineeringDoor2(*this));
    registerLocation(makeRetrospect1(*this));
    registerLocation(makeRetrospect4(*this));
    registerLocation(makeEngineering1(*this));
    registerLocation(makeLab1(*this));
    registerLocation(makeRecepie(*this));
    registerLocation(makeLab2(*this));
    registerLocation(makeToilet(*this));
    registerLocation(makeQuarters1(*this));
    registerLocation(makeQuarters2(*this));
    registerLocation(makeTileroom2(*this));
    registerLocation(makePad(*this));
    registerLocation(makeBedroom(*this));
    registerLocation(makeAirlock2(*this));
    registerLocation(makeSpace(*this));
    registerLocation(makeEngineering2(*this));
    registerLocation(makeEngineering3(*this));
    registerLocation(makeMemory(*this));
    registerLocation(makeRetrospect2(*this));
    registerLocation(makeRetrospect3(*this));
    start("MainMenu");
    inventory.addItem(itemOptions, {120, 120});
    inventory.addItem(itemPad, {120, 120});
}

// Air is clamped at 0, and reaching 0 exactly counts as running out. With 30 left, a task of 20
// leaves 10 and play goes on, while tasks of 30 and of 45 both give 0 and begin the ending.
int Game::passTime(int minutes) {
    GameData& data = gameData();
    data.previousAir = data.airTime;
    data.airTime = std::max(0, data.airTime - minutes);
    if (data.airTime == 0) {
        // The old return location must be saved before the next line overwrites it, or the place
        // where the air ran out would be lost.
        data.endLocation = data.returnLocation;
        data.returnLocation = "ResultsStart";
        data.ending = true;
        setNextLocation(data.returnLocation);
    }
    // A click that got through a curtain could spend the air again, or walk out of the ending.
    if (!changingLocations()) mouseActive = true;
    return data.airTime;
}

// The air in the question is the amount at the time of asking, but the cost is taken only on Yes.
Decision& Game::askTask(std::string question, int minutes, Callback done) {
    Decision& decision = ask(std::move(question) + "\nAir: " + howMuchLeft(gameData().airTime) +
                             " left.\nThis task will take " + taskLength(minutes) + ".\nProceed?");
    // The callback is owned by the decision, so whatever `done` captures must still be alive when
    // the player answers. A task that uses up the last of the air is paid for but not carried out,
    // because passTime() then returns 0.
    decision.onYes = [this, minutes, done = std::move(done)] {
        if (passTime(minutes) > 0) done();
    };
    return decision;
}

void Game::openPad(PadPage page) {
    gameData().padOption = page;
    visit("Pad");
}

// The page must be one of the six logs, as downloaded() throws for any other.
void Game::downloadLog(PadPage log) {
    gameData().downloaded(log) = true;
    openPad(log);
}

void Game::walkTo(std::string_view room) {
    setNextLocation(room);
    playWalkSound(1);
}

void Game::announce(std::string_view text, int hold, Point at) {
    dialogLabel.position = at;
    dialogLabel.type(text, hold);
}

// Digits before knownCodeNumbers are kept. With 2 known, places 0 and 1 stay and the loop redraws
// from place 2 on. Each draw is scaled and cut to a whole number, so 0.37 becomes 3.
void Game::drawCode() {
    GameData& data = gameData();
    for (int place = data.knownCodeNumbers; place < CODE_LENGTH; ++place) {
        data.*CODE.at(place) = static_cast<int>(random() * 10);
    }
}

void Game::playCrackle(double volume) {
    const double roll = random();
    if (roll > 0.66) {
        play("crackle1"_snd, volume);
    } else {
        play(roll > 0.33 ? "crackle2"_snd : "crackle3"_snd, volume);
    }
}

void Game::showBareFace() {
    itemMyself.bitmapData = gameData().bedroomAstronaut ? "icons/myself_blood"_pic : "icons/myself"_pic;
}

/// On the ship every caption is brief, and gives way to any line that is being read.
void Game::showCaption(const GameElement& /*element*/, std::string_view caption, int /*hold*/) {
    if (mainLabel.time() <= 0) mainLabel.type(caption, 2);
}

// Counts down the remark set by labelSelf(). Starting from 60, sixty calls bring it to 0 and the
// next one restores the usual label.
void Game::refreshItems() {
    if (gameData().glassesLolText > 0) {
        --gameData().glassesLolText;
    } else {
        itemMyself.label = "That's me.";
    }
    dialogLabel.setColor(WHITE);
}

bool Game::narrating() const {
    return gameData().ending || location().name() == "StartScreen";
}

// Margin and glow are set on every call, including their ordinary values, so nothing special to
// one room lingers in the next.
void Game::beforeFrame() {
    const GameData& data = gameData();
    const std::string& here = location().name();
    // The story screens fill the scene from its left edge; keep their words clear of both sides, and a question's
    // inside its screen. The pad, the consoles and the captions are laid out on the label's usual margin.
    if (narrating()) {
        dialogLabel.setSideMargin(NARRATION_SIDE_MARGIN);
    } else {
        dialogLabel.setSideMargin(here == "Decision" ? QUESTION_SIDE_MARGIN : Label::MARGIN);
    }
    // The laboratory's scan report lands on its busy back wall, and the word to use the pad on the nest's crystals and
    // on the core's glare: each gets a dark plate of its own.
    dialogLabel.setGlowReach(here == "Lab1" || here == "Lab2" || here == "Engineering2" ? LAB_PLATE_REACH : 1);
    // The green belongs to the pad's status page. On other pad pages the colour is left as it
    // stands, and outside the pad it is put back to white.
    if (here != "Pad") {
        dialogLabel.setColor(WHITE);
    } else if (data.padOption == PadPage::Status) {
        dialogLabel.setColor(0x00FF00);
        typeAirLeft(false);
    }
    // The comparison takes in every workshop page that comes after Menu in the enumeration, so the
    // order of its values matters here.
    if ((here == "Engineering3" && data.workshopOption > WorkshopPage::Menu) ||
        (here == "Lab1" && data.labOption == MixerPage::Question)) {
        typeAirLeft(true);
    }
}

// Builds both texts again only when the air has changed. The cached number starts out empty
// instead of 0, so the first call builds them even if no air is left.
void Game::typeAirLeft(bool inBrackets) {
    if (_airInText != gameData().airTime) {
        _airInText = gameData().airTime;
        _airText = howMuchLeft(*_airInText);
        _airTextInBrackets = '(' + _airText + " left)";
    }
    // The hold is just 1, so the reading depends on beforeFrame() typing it again, and it goes
    // soon after the page is left.
    announce(inBrackets ? _airTextInBrackets : _airText, 1);
}

}  // namespace gh::gravenhold3
