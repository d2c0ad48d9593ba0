#pragma once

#include "gravenhold3/Game.h"
#include "shell/kinds/HotSpot.h"

namespace gh::gravenhold3 {

/// The base of every location of this module.
using Screen = LocationOf<Game>;
using LocationPtr = std::unique_ptr<Location>;
/// The base of an element with rules of its own: `Own<HotSpot>`, `Own<PickUp>`, or plain `Own<>`.
template <typename Kind = GameElement>
using Own = ElementOf<Game, Kind>;

LocationPtr makeMainMenu(Game& game);
LocationPtr makeOptions(Game& game);
LocationPtr makeCredits(Game& game);
LocationPtr makeResultsStart(Game& game);
LocationPtr makeResultWin(Game& game);
LocationPtr makeStartScreen(Game& game);
LocationPtr makeGameOver(Game& game);
LocationPtr makeAirlock(Game& game);
LocationPtr makeCorridor1(Game& game);
LocationPtr makeCorridor2(Game& game);
LocationPtr makeCorridor3(Game& game);
LocationPtr makeCorridor3b(Game& game);
LocationPtr makeCorridor4(Game& game);
LocationPtr makeEscapePod(Game& game);
LocationPtr makeBridge(Game& game);
LocationPtr makeEngineeringDoor1(Game& game);
LocationPtr makeEngineeringDoor2(Game& game);
LocationPtr makeRetrospect1(Game& game);
LocationPtr makeRetrospect4(Game& game);
LocationPtr makeEngineering1(Game& game);
LocationPtr makeLab1(Game& game);
LocationPtr makeRecepie(Game& game);
LocationPtr makeLab2(Game& game);
LocationPtr makeToilet(Game& game);
LocationPtr makeQuarters1(Game& game);
LocationPtr makeQuarters2(Game& game);
LocationPtr makeTileroom2(Game& game);
LocationPtr makePad(Game& game);
LocationPtr makeBedroom(Game& game);
LocationPtr makeAirlock2(Game& game);
LocationPtr makeSpace(Game& game);
LocationPtr makeEngineering2(Game& game);
LocationPtr makeEngineering3(Game& game);
LocationPtr makeMemory(Game& game);
LocationPtr makeRetrospect2(Game& game);
LocationPtr makeRetrospect3(Game& game);

}  // namespace gh::gravenhold3
