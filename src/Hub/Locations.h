#pragma once

#include "Hub/Game.h"
#include "shell/kinds/HotSpot.h"

namespace gh::hub {

/// The base of every location of this module.
using Screen = LocationOf<Game>;
using LocationPtr = std::unique_ptr<Location>;
/// The base of an element with rules of its own: `Own<HotSpot>`, `Own<PickUp>`, or plain `Own<>`.
template <typename Kind = GameElement>
using Own = ElementOf<Game, Kind>;

LocationPtr makeBlackLoad(Game& game);
LocationPtr makeMainMenu(Game& game);
LocationPtr makeOptions(Game& game);
LocationPtr makeCredits(Game& game);
LocationPtr makeTinmarrow(Game& game);
LocationPtr makeQuorrel(Game& game);

}  // namespace gh::hub
