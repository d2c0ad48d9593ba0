// The gas station's forecourt: dry pumps, and the canister that the search for fuel begins with.

#include "gravenhold2/kinds/BulletFind.h"
#include "gravenhold2/kinds/OwnCar.h"
#include "gravenhold2/kinds/SiteScreen.h"

namespace gh::gravenhold2 {
namespace {

class Gasstation1 : public SiteScreen {
public:
    // No ambientLight is given here, unlike at the church or the crash, so the setup's default
    // applies.
    explicit Gasstation1(Game& episode)
        : SiteScreen(episode, &GameData::discoveredGas,
                     {.name = "Gasstation1", .picture = "gasstation1"_pic, .lightType = 1}) {
        add<WayToMap>({.name = "Gasstation1Waypoint1", .hitMap = "wapoint_left"_hit, .footsteps = walk::Gravel});
        add<Way>({.name = "Gasstation1Waypoint2",
                  .hitMap = "gasstation1_waypoint1"_hit,
                  .target = "Gasstation2",
                  .walkSound = walk::Floor});
        add<Remark>({.name = "Gasstation1Dystrybutory",
                     .hitMap = "gasstation_dystrybutor_HM"_hit,
                     .text = "I think it's out of order. And out of gas."});
        add<OwnCar>({.name = "GasstationCar", .sheet = "gasstation_car"_pic, .hitMap = "gasstation_car_HM"_hit});
        // The empty canister is an item of its own, not a state of the full one. It is carried to
        // the police car at the crash, where it is exchanged for the full canister.
        add<PickUp>({.name = "GasstationCanister",
                     .sheet = "gasstation_canister"_pic,
                     .hitMap = "gasstation_canister_HM"_hit,
                     .caption = "A canister",
                     .item = &game.itemCanisterEmpty,
                     .taken = &GameData::gotCanister,
                     .sound = "can"_snd,
                     .text = "This canister is empty."});
        // If this is the first bullet found, it puts the shared item in the bar and the count goes
        // from 0 to 1. Found later, it only raises the count.
        add<BulletFind>({.name = "GasBullet",
                         .sheet = "gasstation_bullet"_pic,
                         .hitMap = "gasstation_bullet_HM"_hit,
                         .taken = &GameData::gotBullet2});
    }
};

}  // namespace

// The class sits in an unnamed namespace, so code elsewhere gets the screen through this function
// and knows it just as a LocationPtr.
LocationPtr makeGasstation1(Game& game) {
    return std::make_unique<Gasstation1>(game);
}

}  // namespace gh::gravenhold2
