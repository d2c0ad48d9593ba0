#include "gravenhold3/kinds/Room.h"

namespace gh::gravenhold3 {
namespace {

/// The doctor's note on the laboratory wall, close up.
class Recepie : public Room {
public:
    explicit Recepie(Game& owner)
        : Room(owner, {.name = "Recepie", .picture = "lab_recepie"_pic, .lightType = 1, .ambientLight = 0.8}) {
        add<Way>({.name = "Lab1Recepie2", .hitMap = "bottomwaypoint_HM"_hit, .target = "Lab1", .onLeave = [this] {
                      game.play("paper01"_snd);
                  }});
    }
};

}  // namespace

LocationPtr makeRecepie(Game& game) {
    return std::make_unique<Recepie>(game);
}

}  // namespace gh::gravenhold3
