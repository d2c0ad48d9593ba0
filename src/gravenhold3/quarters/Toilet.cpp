#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeToilet(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Toilet", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
