#include "gravenhold3/airlock/Outside.h"

namespace gh::gravenhold3 {
namespace {

class SpaceGem : public PickUp {
public:
    using PickUp::PickUp;

private:
    void use(Point at) override {
        PickUp::use(at);
        say("Another crystal. We must have missed it previously.", 90);
    }
};

class Space : public Outside {
public:
    explicit Space(Game& owner) : Outside(owner, "Space") {
        add<Backdrop>("SpaceTlo", "space2"_pic);
        add<SpaceGem>({.name = "SpaceGem",
                       .sheet = "space_gem"_pic,
                       .hitMap = "space_gem_HM"_hit,
                       .item = &game.itemGem,
                       .taken = &GameData::spaceCrystalTaken,
                       .sound = "ding02"_snd,
                       .frameTime = 5,
                       .visible = [this] { return data().junk2; },
                       .updatesRoom = true});
        add<Drifter>({.name = "SpaceJunk1",
                      .sheet = "space_junk1"_pic,
                      .hitMap = "space_junk1_HM"_hit,
                      .pushed = &GameData::junk1,
                      .heading = {-1, -0.5}});
        add<Drifter>({.name = "SpaceJunk2",
                      .sheet = "space_junk2"_pic,
                      .hitMap = "space_junk2_HM"_hit,
                      .pushed = &GameData::junk2,
                      .heading = {-0.5, -1}});
        add<Drifter>({.name = "SpaceJunk3",
                      .sheet = "space_junk3"_pic,
                      .hitMap = "space_junk3_HM"_hit,
                      .pushed = &GameData::junk3,
                      .heading = {1, -0.5}});
        add<Way>({.name = "SpaceWaypoint", .hitMap = "bottomwaypoint_HM"_hit, .target = "Airlock2"});
    }
};

}  // namespace

LocationPtr makeSpace(Game& game) {
    return std::make_unique<Space>(game);
}

}  // namespace gh::gravenhold3
