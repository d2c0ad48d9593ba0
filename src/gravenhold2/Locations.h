/*
 * Lets Game's constructor create the module's locations without knowing their classes, which stay
 * private to their own source files. The aliases give those files common bases for locations and
 * elements that work with this module's Game.
 */
#pragma once

#include "gravenhold2/Game.h"
#include "gravenhold2/Walk.h"
#include "shell/kinds/HotSpot.h"

namespace gh::gravenhold2 {

/// The base of every location of this module.
using Screen = LocationOf<Game>;
using LocationPtr = std::unique_ptr<Location>;
/// The base of an element with rules of its own: `Own<HotSpot>`, `Own<PickUp>`, or plain `Own<>`.
template <typename Kind = GameElement>
using Own = ElementOf<Game, Kind>;

// Each function hands over a new location, and the caller owns it; Game passes it straight to
// registerLocation. A further location needs its function declared here and a registration in
// Game's constructor.
LocationPtr makeTinmarrow(Game& game);
LocationPtr makeMainMenu(Game& game);
LocationPtr makeOptions(Game& game);
LocationPtr makeCredits(Game& game);
LocationPtr makeAchievements(Game& game);
LocationPtr makeBase1(Game& game);
LocationPtr makeBase2(Game& game);
LocationPtr makeBase3(Game& game);
LocationPtr makeOutside0(Game& game);
LocationPtr makeOutside1(Game& game);
LocationPtr makeOutside2(Game& game);
LocationPtr makeMap(Game& game);
LocationPtr makeCrashsite(Game& game);
LocationPtr makeShop1(Game& game);
LocationPtr makeShop2(Game& game);
LocationPtr makeShop3(Game& game);
LocationPtr makeShop4(Game& game);
LocationPtr makeGasstation1(Game& game);
LocationPtr makeGasstation2(Game& game);
LocationPtr makeGasstation3(Game& game);
LocationPtr makeChurch1(Game& game);
LocationPtr makeChurch2(Game& game);
LocationPtr makeResultsStart(Game& game);
LocationPtr makeResultWin(Game& game);
LocationPtr makePiwnica(Game& game);
LocationPtr makeStartScreen(Game& game);
LocationPtr makeGameOver(Game& game);

}  // namespace gh::gravenhold2
