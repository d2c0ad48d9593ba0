#include "Hub/Locations.h"

namespace gh::hub {

LocationPtr makeQuorrel(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Quorrel", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::hub
