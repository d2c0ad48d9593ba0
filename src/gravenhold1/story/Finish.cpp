#include "gravenhold1/Locations.h"

namespace gh::gravenhold1 {

LocationPtr makeFinish(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Finish", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold1
