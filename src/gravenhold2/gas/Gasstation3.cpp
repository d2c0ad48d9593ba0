// The attendant's den behind the shop. The hose that drained his aquarium will drain a fuel tank as well.

#include "gravenhold2/kinds/BulletFind.h"
#include "gravenhold2/kinds/Place.h"

namespace gh::gravenhold2 {
namespace {

/// Has one line, which stays up under the pointer whether the button is held or not.
class Glance : public HotSpot {
public:
    using HotSpot::HotSpot;

private:
    // Passing the press on to hover lets one caption serve for both, where a Remark takes a
    // separate text for the press.
    void use(Point /*at*/) override { hover(); }
};

// Mostly things to look at: of all that is added here, only the hose and the bullet give the
// player something to carry.
class Gasstation3 : public Place {
public:
    explicit Gasstation3(Game& episode)
        : Place(episode, {.name = "Gasstation3", .picture = "gasstation3"_pic, .lightType = 1}) {
        // The way back needs no test of the door, because the shop lets the player through to here
        // only after doorForced is set.
        add<Way>({.name = "Gasstation3Waypoint1",
                  .hitMap = "roundwaypoint_HM"_hit,
                  .target = "Gasstation2",
                  .walkSound = walk::Floor});
        add<Remark>({.name = "GasstationAquarium",
                     .hitMap = "g_aquarium"_hit,
                     .caption = "An aquarium",
                     .text = "All the fish are dead."});
        add<Remark>({.name = "GasstationArmchair",
                     .hitMap = "g_armchair"_hit,
                     .caption = "A comfortable looking armchair.",
                     .text = "Shame I don't have time to sit and rest."});
        // At the crash this hose is fitted to the police car and used up there, and without it the
        // empty canister can't be filled.
        add<PickUp>({.name = "GassstationHose",
                     .sheet = "gasstation_hose"_pic,
                     .hitMap = "gasstation_hose_HM"_hit,
                     .caption = "A short rubber hose",
                     .item = &game.itemRurka,
                     .taken = &GameData::gotHose,
                     .sound = "pyk"_snd});
        // The numbers of the books run against those of their hit maps: Books1 lies on g_books6
        // and Books6 on g_books1, so each pair adds up to seven. Renumbering one side alone would
        // put the captions on the wrong books.
        add<Glance>(
            {.name = "GasstationBooks1", .hitMap = "g_books6"_hit, .caption = "Literature won't help me now..."});
        add<Glance>({.name = "GasstationBooks2", .hitMap = "g_books5"_hit, .caption = "Adventure novels..."});
        add<Glance>({.name = "GasstationBooks3",
                     .hitMap = "g_books4"_hit,
                     .caption = "Criminal stories by someone called L. Brusk."});
        add<Glance>({.name = "GasstationBooks4",
                     .hitMap = "g_books3"_hit,
                     .caption = "More books... Nothing interesting here."});
        add<Glance>({.name = "GasstationBooks5",
                     .hitMap = "g_books2"_hit,
                     .caption = "Who knew gas station workers would read that much."});
        add<Glance>({.name = "GasstationBooks6",
                     .hitMap = "g_books1"_hit,
                     .caption = "Product catalogues of Halvern Meridian Inc."});
        add<Glance>({.name = "GasstationWindow", .hitMap = "g_window"_hit, .caption = "A small window."});
        // The number in the name is not the number of the flag. This one is recorded in
        // gotBullet3, and the one on the forecourt, named GasBullet, in gotBullet2.
        add<BulletFind>({.name = "GasBullet2",
                         .sheet = "gasstation_bullet2"_pic,
                         .hitMap = "gasstation_bullet2_HM"_hit,
                         .taken = &GameData::gotBullet3});
    }
};

}  // namespace

LocationPtr makeGasstation3(Game& game) {
    return std::make_unique<Gasstation3>(game);
}

}  // namespace gh::gravenhold2
