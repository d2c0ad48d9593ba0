/*
 * Runs the life-support console as a set of pages, with lifeControlOption holding the one on show.
 * The screen draws the frame that pageFrame() picks for it, each row is open only on the pages
 * listed in its condition, and the rows' effects move to another page. Two effects reach beyond
 * the console: restoring the air adds to airTime, and spraying the lab's section with solvent
 * weakens the crystal.
 */
#include <algorithm>

#include "gravenhold3/engineering/Consoles.h"
#include "gravenhold3/kinds/ConsoleOption.h"
#include "gravenhold3/kinds/ConsoleScreen.h"

namespace gh::gravenhold3 {
namespace {

using enum LifePage;

constexpr int RESERVE_MINUTES = 180;

/// The frames of the console's sheet. Those with a 2 show the air as restored.
enum Frame { WELCOME, UNABLE, ENABLED, MAP, DONE, WELCOME2, UNABLE2, OFF = 11 };

Frame pageFrame(const GameData& data) {
    switch (data.lifeControlOption) {
        case Off:
            return OFF;
        case Menu:
            return data.lifeSupportRestored ? WELCOME2 : WELCOME;
        case Unable:
            return data.lifeSupportRestored ? UNABLE2 : UNABLE;
        case Restored:
            return ENABLED;
        case Sprinklers:
            return MAP;
        // Section2Sprayed and Section3Sprayed share this frame, so the screen does not tell which
        // section was sprayed.
        default:
            return DONE;
    }
}

// The list is copied into the condition, which outlives the call and the braces it was written in.
// The page is read each time the condition is asked.
Condition onPages(Game& game, const std::vector<LifePage>& pages) {
    return [&game, pages] { return std::ranges::count(pages, game.gameData().lifeControlOption) > 0; };
}

// Only the map leads back to the menu. From any other page, including the one shown after a spray,
// the console closes.
void goBack(GameData& data) {
    data.lifeControlOption = data.lifeControlOption == Sprinklers ? Menu : Off;
}

void openMap(Game& game) {
    // With the lab destroyed the page stays as it is, so the map and both spray rows remain out of
    // reach.
    if (game.gameData().labDestroyed) {
        game.play("fail1"_snd);
        game.announce("ERROR! SYSTEM DAMAGED!");
        game.lockInput(1);
    } else {
        game.play("computer_click2"_snd);
        game.gameData().lifeControlOption = Sprinklers;
    }
}

// Setting lifeSupportRestored closes the row that leads here, so the reserve is added once: 45
// minutes left become 225, the three hours announced.
void restoreAir(Game& game) {
    GameData& data = game.gameData();
    data.lifeControlOption = Restored;
    data.lifeSupportRestored = true;
    data.airTime += RESERVE_MINUTES;
    game.announce("3 HOURS ADDED");
}

/// Empties the circuit over a section. The crystal is in section 2.
void spray(Game& game, LifePage sprayed) {
    GameData& data = game.gameData();
    game.play("flush"_snd);
    // The load has to be tested before it is cleared below. Any spray empties the circuit, so
    // solvent sent to section 3 is lost without touching the crystal, and the inlet in
    // Engineering3 takes a new mixture again.
    if (sprayed == Section2Sprayed && data.mixtureAdded == SprinklerLoad::Solvent) data.crystalWeakened = true;
    data.mixtureAdded = SprinklerLoad::Empty;
    data.lifeControlOption = sprayed;
}

}  // namespace

void addLifeControl(Screen& room) {
    Game& game = room.game;
    const Condition onMap = onPages(game, {Sprinklers});
    // Pairs the page with the state of the air, as the menu and the Unable page can still be
    // opened after the air has been restored.
    const auto airOnOffer = [&game, onMenu = onPages(game, {Menu, Unable})] {
        return onMenu() && !game.gameData().lifeSupportRestored;
    };

    room.add<ConsoleScreen>({.name = "Engi3LifeControl",
                             .sheet = "eng_env"_pic,
                             .hitMap = "engineering3_enviorment_HM"_hit,
                             .caption = "Life support control console",
                             .when = consolesOff(room),
                             .frame = [&room] { return pageFrame(room.data()); },
                             .wake = [&room] { room.data().lifeControlOption = Menu; }});
    // Open on every page except Off, so there is a way back from wherever the console stands.
    room.add<ConsoleOption>({.name = "EngiLifeComputer0",
                             .hitMap = "eng_computer5_HM"_hit,
                             .when = std::not_fn(onPages(game, {Off})),
                             .effect = [&room](Point) { goBack(room.data()); }});
    room.add<ConsoleOption>({.name = "EngiLifeComputer1",
                             .hitMap = "eng_computer4_HM"_hit,
                             .sound = {},
                             .when = onPages(game, {Menu, Unable, Restored}),
                             .effect = [&game](Point) { openMap(game); }});
    room.add<ConsoleOption>({.name = "EngiLifeComputer2",
                             .hitMap = "eng_computer3_HM"_hit,
                             .sound = "computer_click1"_snd,
                             .when = airOnOffer,
                             .effect = [&game](Point) { restoreAir(game); }});
    room.add<ConsoleOption>({.name = "EngiLifeComputer3",
                             .hitMap = "eng_computer2_HM"_hit,
                             .sound = "fail1"_snd,
                             .when = onPages(game, {Menu, Restored}),
                             .effect = [&room](Point) { room.data().lifeControlOption = Unable; }});
    room.add<Remark>({.name = "EngiLifeComputerS1",
                      .hitMap = "env_ship_HM1"_hit,
                      .text = "I'm not in the mood for a shower...",
                      .when = onMap});
    room.add<ConsoleOption>({.name = "EngiLifeComputerS2",
                             .hitMap = "env_ship_HM2"_hit,
                             .sound = "computer_click3"_snd,
                             .when = onMap,
                             .effect = [&game](Point) { spray(game, Section2Sprayed); }});
    room.add<ConsoleOption>({.name = "EngiLifeComputerS3",
                             .hitMap = "env_ship_HM3"_hit,
                             .sound = "computer_click3"_snd,
                             .when = onMap,
                             .effect = [&game](Point) { spray(game, Section3Sprayed); }});
}

}  // namespace gh::gravenhold3
