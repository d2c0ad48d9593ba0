/*
 * Shows the jammed door from a distance, with two remarks for what cannot be used and two ways
 * out, and keeps no state of its own.
 */
#include "gravenhold3/kinds/Room.h"

namespace gh::gravenhold3 {
namespace {

class EngineeringDoor1 : public Room {
public:
    explicit EngineeringDoor1(Game& game)
        : Room(game,
               {.name = "EngineeringDoor1", .picture = "engineeringdoor1"_pic, .lightType = 1, .ambientLight = 0.9}) {
        add<Remark>({.name = "EngineeringDoor1Switch",
                     .hitMap = "engineeringdoor1_switch_HM"_hit,
                     .text = "The console is locked."});
        // The plate is the way forward: it leads to the close view where the torch is used, and
        // that view's exit comes back here.
        add<Way>({.name = "EngineeringDoor1Plate",
                  .hitMap = "engineeringdoor1_plate_HM"_hit,
                  .target = "EngineeringDoor2",
                  .walkSound = 1});
        add<Remark>(
            {.name = "EngineeringDoor1Door", .hitMap = "engineeringdoor1_door_HM"_hit, .text = "It won't budge."});
        add<Way>(
            {.name = "EngineeringDoor1Exit", .hitMap = "bottomwaypoint_HM"_hit, .target = "Corridor1", .walkSound = 1});
    }
};

}  // namespace

LocationPtr makeEngineeringDoor1(Game& game) {
    return std::make_unique<EngineeringDoor1>(game);
}

}  // namespace gh::gravenhold3
