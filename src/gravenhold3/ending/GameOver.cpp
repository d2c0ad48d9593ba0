#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeGameOver(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "GameOver", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
