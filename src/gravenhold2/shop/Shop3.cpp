// The stockroom under the market, where its clerk stands between the player and Jeremy's glasses.

#include "gravenhold2/kinds/SiteScreen.h"
#include "shell/Decision.h"

namespace gh::gravenhold2 {
namespace {

class ShopZombie : public Own<HotSpot> {
public:
    explicit ShopZombie(Location& location)
        : ElementOf(location, {.name = "ShopZombie", .hitMap = "zed_HM"_hit, .caption = "One of the undead..."}) {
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
            show(data().shovelBusted ? "dead2" : "dead");
        }
    }

private:
    void use(Point /*at*/) override {
        if (game.holding("gun") && data().ammo > 0) {
            game.ask(
                    "Are you sure you want to use the gun and shoot the undead?\n"
                    "It will consume one bullet and make a hell lot of noise...")
                .onYes = [this] { shoot(); };
        } else if (game.holding("shovel")) {
            game.ask(
                    "Are you sure you want to use the shovel and kill the undead?\n"
                    "The shovel's handle doesn't seem very sturdy, it might break...")
                .onYes = [this] { strike(); };
        } else {
            say(excuse());
            disableLabel();
        }
    }

    std::string_view excuse() const {
        if (game.holding("gun")) return "The gun has no ammo...";
        if (game.holding("axe")) return "No, I can't have a good swing at it from this angle.";
        return "Not with my bare hands.";
    }

    void shoot() {
        --data().ammo;
        game.putBack(game.itemGun, Game::BY_THE_BAR);
        fall("Always aim for the head.", "gunshot2"_snd);
    }

    void strike() {
        data().shovelBusted = true;
        game.inventory.removeItem("shovel");
        fall("Damn... the shovel is busted.", "killbill"_snd);
    }

    void fall(std::string_view text, SoundName blow) {
        data().zombieKilled = true;
        update();
        game.setLoopedSound();
        say(text);
        game.play(blow);
        game.selectedItem.clear();
        game.inventory.arrangeItems();
    }
};

class ShopGlasses : public Own<PickUp> {
public:
    using ElementOf::ElementOf;

private:
    void use(Point at) override {
        if (data().zombieKilled) {
            PickUp::use(at);
        } else {
            say("I have to get rid of that undead first.");
            disableLabel();
        }
    }
};

class Shop3 : public SiteScreen {
public:
    explicit Shop3(Game& episode)
        : SiteScreen(episode, &GameData::discoveredShop,
                     {.name = "Shop3", .picture = "shop3"_pic, .lightType = 1, .ambientLight = 0.9}) {
        add<Way>({.name = "Shop3Waypoint1", .hitMap = "roundwaypoint_HM"_hit, .target = "Shop2", .walkSound = 1});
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
    void playAmbience() override {
        if (data().zombieKilled) {
            game.setLoopedSound();
        } else {
            game.restartLoopedSound("zombie"_snd, 0.6);
        }
    }
};

}  // namespace

LocationPtr makeShop3(Game& game) {
    return std::make_unique<Shop3>(game);
}

}  // namespace gh::gravenhold2
