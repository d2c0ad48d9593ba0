// The side yard, under the water tower: the metal cutter, and a bullet in the gable wall.

#include "gravenhold2/kinds/BulletFind.h"
#include "gravenhold2/kinds/Hideout.h"

namespace gh::gravenhold2 {
namespace {

// A dead end by day, reached from the front yard and left the same way. ResultText::Room has no
// value for it, so unlike Outside1 it adds no night to be taken up.
class Outside0 : public Hideout {
public:
    explicit Outside0(Game& episode)
        : Hideout(episode, {.name = "Outside0", .picture = "outside0"_pic, .lightType = 1, .ambientLight = 0.9}) {
        add<Way>({.name = "Outside0Waypoint",
                  .hitMap = "wapoint_right"_hit,
                  .target = "Outside1",
                  .walkSound = walk::Gravel});
        add<BulletFind>({.name = "OutsideBullet",
                         .sheet = "hidden_bullet"_pic,
                         .hitMap = "hidden_bullet_HM"_hit,
                         .taken = &GameData::gotBullet1,
                         .caption = "There is a 9mm bullet hidden in the hole..."});
        // The cutter frees the shopping cart in Shop1 and is not used up there, which saves the
        // coin.
        add<PickUp>({.name = "OutsideMCutter",
                     .sheet = "outside_mcutter"_pic,
                     .hitMap = "outside_mcutter_HM"_hit,
                     .caption = "A small metal cutter.",
                     .item = &game.itemMcutter,
                     .taken = &GameData::gotMetalCutter,
                     .sound = "pickaxe01"_snd});
    }

private:
    // The first value is a tenth of the one in the front yard, and the second is the same.
    void arrive() override { hearOutdoors(0.01, 0.5); }
};

}  // namespace

LocationPtr makeOutside0(Game& game) {
    return std::make_unique<Outside0>(game);
}

}  // namespace gh::gravenhold2
