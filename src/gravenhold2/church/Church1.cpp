// The churchyard, with the tools and materials of repairs that nobody will finish.

#include "gravenhold2/kinds/BulletFind.h"
#include "gravenhold2/kinds/HeavyLoad.h"
#include "gravenhold2/kinds/OwnCar.h"
#include "gravenhold2/kinds/SiteScreen.h"

namespace gh::gravenhold2 {
namespace {

/// Loading it lets go of the cart at once, where the bricks leave that to the click.
class ChurchCement : public HeavyLoad {
public:
    using HeavyLoad::HeavyLoad;

private:
    void onLoaded() override {
        // This override replaces the base step, so that step has to be called by hand. The
        // selection is cleared after it, leaving nothing in hand for the next click.
        HeavyLoad::onLoaded();
        game.selectedItem.clear();
    }
};

class Church1 : public SiteScreen {
public:
    explicit Church1(Game& episode)
        : SiteScreen(episode, &GameData::discoveredChurch,
                     {.name = "Church1", .picture = "church1"_pic, .lightType = 3, .ambientLight = 0.9}) {
        add<WayToMap>({.name = "ChurchWaypoint1", .hitMap = "wapoint_left"_hit, .footsteps = walk::Dirt});
        add<OwnCar>({.name = "ChurchCar", .sheet = "church1_car"_pic, .hitMap = "church1_car_HM"_hit});
        // Other rooms ask for this tool by the name "axe": it forces the shop's back door, cuts
        // the branches at the crash and can be turned on Bill.
        add<PickUp>({.name = "ChurchAxe",
                     .sheet = "church1_axe"_pic,
                     .hitMap = "church1_axe_HM"_hit,
                     .caption = "An axe",
                     .item = &game.itemAxe,
                     .taken = &GameData::gotAxe,
                     .sound = "pickpickaxe01"_snd,
                     .text = "This will come in handy..."});
        add<HeavyLoad>({.name = "ChurchBricks",
                        .sheet = "church1_bricks"_pic,
                        .hitMap = "church1_bricks_HM"_hit,
                        .caption = "A pile of bricks",
                        .item = &game.itemBricks,
                        .taken = &GameData::gotBricks,
                        .sound = "rumble01"_snd});
        add<ChurchCement>({.name = "ChurchCement",
                           .sheet = "church1_cement"_pic,
                           .hitMap = "church1_cement_HM"_hit,
                           .caption = "A bag of cement.",
                           .item = &game.itemCement,
                           .taken = &GameData::gotCement,
                           .sound = "cloth01"_snd});
        // Targets are plain strings. "Church2" must match the name the nave gives itself, just as
        // the nave's way back relies on "Church1" above, and the compiler can't catch a mismatch.
        add<Way>({.name = "ChurchWaypoint2",
                  .hitMap = "church1_waypoint1"_hit,
                  .target = "Church2",
                  .walkSound = walk::Gravel});
        // The flag records only that this bullet is gone, while the number found is counted
        // separately. With two found before, this one makes three and adds no new item to the bar.
        add<BulletFind>({.name = "ChurchBullet",
                         .sheet = "church_bullet"_pic,
                         .hitMap = "church_bullet_HM"_hit,
                         .taken = &GameData::gotBullet4});
    }

private:
    void arrive() override { game.setLoopedSound("kruki"_snd, 0.25); }
};

}  // namespace

// The setups hold pointers to items inside the game, so the game must outlive the screen made
// here.
LocationPtr makeChurch1(Game& game) {
    return std::make_unique<Church1>(game);
}

}  // namespace gh::gravenhold2
