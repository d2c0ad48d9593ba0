// The market's aisle: what the looters missed, and the hatch with something moaning under it.

#include "gravenhold2/kinds/SiteScreen.h"
#include "gravenhold2/shop/Moaning.h"

namespace gh::gravenhold2 {
namespace {

// Lies between the shop front and the stockroom. What has been taken is kept in flags of GameData,
// which the pick-ups below are given as member pointers.
class Shop2 : public SiteScreen {
public:
    explicit Shop2(Game& episode)
        : SiteScreen(episode, &GameData::discoveredShop,
                     {.name = "Shop2", .picture = "shop2"_pic, .lightType = 1, .ambientLight = 0.9}) {
        add<Way>(
            {.name = "Shop2Waypoint1", .hitMap = "shop2_exit_HM"_hit, .target = "Shop1", .walkSound = walk::Floor});
        add<Way>(
            {.name = "Shop2Waypoint2", .hitMap = "shop2_hatch_HM"_hit, .target = "Shop3", .walkSound = walk::Floor});
        add<PickUp>({.name = "ShopVodka",
                     .sheet = "shop2_vodka"_pic,
                     .hitMap = "shop2_vodka_HM"_hit,
                     .caption = "A bottle of alcohol.",
                     .item = &game.itemVodka,
                     .taken = &GameData::gotVodka,
                     .sound = "glass"_snd,
                     .text = "How did THIS survive here until now...?"});
        // Not enough for a photograph as it is found: the drawing in Shop4 wants the camera with
        // batteries, which is a separate inventory item.
        add<PickUp>({.name = "ShopCamera",
                     .sheet = "shop2_camera"_pic,
                     .hitMap = "shop2_camera_HM"_hit,
                     .caption = "An instant camera",
                     .item = &game.itemCamera,
                     .taken = &GameData::gotCamera,
                     .sound = "pyk"_snd,
                     .text = "\"Batteries not included\"... Oh well."});
        add<Remark>({.name = "ShopRegister",
                     .hitMap = "shop2_register_HM"_hit,
                     .caption = "A cash register",
                     .text = "Empty."});
    }

private:
    // Quieter than the 0.6 used in the stockroom, as the undead is heard through the hatch. Once
    // he has been killed, the same call clears the looped sound instead.
    void arrive() override { hearMoaning(game, 0.2); }
};

}  // namespace

LocationPtr makeShop2(Game& game) {
    return std::make_unique<Shop2>(game);
}

}  // namespace gh::gravenhold2
