#pragma once

#include "gravenhold1/Game.h"
#include "shell/kinds/HotSpot.h"

namespace gh::gravenhold1 {

/// The base of every location of this module.
using Screen = LocationOf<Game>;
using LocationPtr = std::unique_ptr<Location>;
/// The base of an element with rules of its own: `Own<HotSpot>`, `Own<PickUp>`, or plain `Own<>`.
template <typename Kind = GameElement>
using Own = ElementOf<Game, Kind>;

LocationPtr makeTinmarrow(Game& game);
LocationPtr makeMainMenu(Game& game);
LocationPtr makeRoom1(Game& game);
LocationPtr makeRoom2(Game& game);
LocationPtr makeOutside(Game& game);
LocationPtr makeCellar(Game& game);
LocationPtr makeJournal(Game& game);
LocationPtr makeJournal2(Game& game);
LocationPtr makeRoom3(Game& game);
LocationPtr makeRoom4(Game& game);
LocationPtr makeIntro(Game& game);
LocationPtr makeFinish(Game& game);
LocationPtr makeMoon(Game& game);
LocationPtr makeTransformation(Game& game);
LocationPtr makeResults2(Game& game);
LocationPtr makeOptions(Game& game);
LocationPtr makeCredits(Game& game);
LocationPtr makeQuit(Game& game);

}  // namespace gh::gravenhold1
