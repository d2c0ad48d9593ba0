#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeStartScreen(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "StartScreen", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
