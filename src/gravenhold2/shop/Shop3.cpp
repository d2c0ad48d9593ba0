// The stockroom under the market, where its clerk stands between the player and Jeremy's glasses.

#include "gravenhold2/Gun.h"
#include "gravenhold2/kinds/SiteScreen.h"
#include "gravenhold2/shop/Moaning.h"
#include "shell/Decision.h"

namespace gh::gravenhold2 {
namespace {

// Killed with a loaded gun or with the shovel, each after a question. Both ways end in fall(),
// which sets zombieKilled, the flag that the glasses and the moaning go by.
class ShopZombie : public Own<HotSpot> {
public:
    explicit ShopZombie(Location& location)
        : ElementOf(location, {.name = "ShopZombie", .hitMap = "zed_HM"_hit, .caption = "One of the undead..."}) {
        // Moves the picture between 0 and 2 at each progress of the animation, so he sways while
        // he is alive.
        const auto shudder = [this] { bitmapX = bitmapX == 0 ? 2 : 0; };
        setSheet("shop_zombie"_pic,
                 {{.name = "brains", .startFrame = 0, .endFrame = 7, .frameTime = 10, .onProgress = shudder},
                  {"dead", 8},
                  {"dead2", 9}});
    }

    void update() override {
        active = !data().zombieKilled;
        if (active) {
            show("brains");
        } else {
            // The body depends on the weapon: strike() sets shovelBusted before fall() updates the
            // picture, so frame 9 shows at once. After a shot with the shovel still whole it is
            // frame 8.
            show(data().shovelBusted ? "dead2" : "dead");
        }
    }

private:
    void use(Point /*at*/) override {
        // A gun without ammo fails this test and the next, and ends in excuse(). Nothing is spent
        // or changed until the player answers yes.
        if (game.holding("gun") && data().ammo > 0) {
            game.ask(shootingQuestion("the undead")).onYes = [this] { shoot(); };
        } else if (game.holding("shovel")) {
            game.ask(
                    "Are you sure you want to use the shovel and kill the undead?\n"
                    "The shovel's handle doesn't seem very sturdy, it might break...")
                .onYes = [this] { strike(); };
        } else {
            remark(excuse());
        }
    }

    std::string_view excuse() const {
        // A loaded gun has already been dealt with in use(), so a gun in hand here means there is
        // no ammo.
        if (game.holding("gun")) return NO_AMMO;
        if (game.holding("axe")) return "No, I can't have a good swing at it from this angle.";
        return "Not with my bare hands.";
    }

    void shoot() {
        fireGun(game);
        fall("Always aim for the head.");
    }

    void strike() {
        data().shovelBusted = true;
        game.inventory.removeItem("shovel");
        game.play("killbill"_snd);
        fall("Damn... the shovel is busted.");
    }

    // The flag comes first because update() reads it to switch him off and choose the body. The
    // moaning was started on arrival and would go on looping if it were not cleared here.
    void fall(std::string_view text) {
        data().zombieKilled = true;
        update();
        game.setLoopedSound();
        say(text);
    }
};

class ShopGlasses : public Own<PickUp> {
public:
    using ElementOf::ElementOf;

private:
    // Guards the normal pick-up with zombieKilled, so the glasses can be pressed from the start
    // but are handed over only after the fight.
    void use(Point at) override {
        if (data().zombieKilled) {
            PickUp::use(at);
        } else {
            remark("I have to get rid of that undead first.");
        }
    }
};

class Shop3 : public SiteScreen {
public:
    explicit Shop3(Game& episode)
        : SiteScreen(episode, &GameData::discoveredShop,
                     {.name = "Shop3", .picture = "shop3"_pic, .lightType = 1, .ambientLight = 0.9}) {
        add<Way>(
            {.name = "Shop3Waypoint1", .hitMap = "roundwaypoint_HM"_hit, .target = "Shop2", .walkSound = walk::Floor});
        add<ShopZombie>();
        add<ShopGlasses>({.name = "ShopGlasses",
                          .sheet = "shop3_glasses"_pic,
                          .hitMap = "shop3_glasses_HM"_hit,
                          .caption = "A pair of glasses.",
                          .item = &game.itemGlasses,
                          .taken = &GameData::gotGlasses,
                          .sound = "pyk"_snd});
    }

private:
    // Starts the moaning again on each arrival, three times as loud as in the aisle.
    void arrive() override { hearMoaning(game, 0.6); }
};

}  // namespace

LocationPtr makeShop3(Game& game) {
    return std::make_unique<Shop3>(game);
}

}  // namespace gh::gravenhold2
