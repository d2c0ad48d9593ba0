// The front of the market: Jeremy, the chained cart and the reel of fence.

#include "gravenhold2/kinds/HeavyLoad.h"
#include "gravenhold2/kinds/OwnCar.h"
#include "gravenhold2/kinds/SiteScreen.h"
#include "gravenhold2/kinds/Survivor.h"

namespace gh::gravenhold2 {
namespace {

class ShopWireframe : public HeavyLoad {
public:
    // The hit map named here is only the starting one, since update() chooses it anew.
    ShopWireframe(Location& location, InventoryItem& wire)
        : HeavyLoad(location, {.name = "ShopWireframe",
                               .sheet = "shop_wireframe"_pic,
                               .hitMap = "shop_wireframe_HM"_hit,
                               .caption = "A reel of wire fence",
                               .item = &wire,
                               .taken = &GameData::gotWire,
                               .sound = "cart_sound"_snd}) {}

    void update() override {
        // The base class goes first, so that the hit map chosen below is the one that stands.
        HeavyLoad::update();
        // Jeremy stands before the reel, and a press would reach them both.
        setHitMap(data().friend1 == FriendState::Waiting ? "shop_wireframe2_HM"_hit : "shop_wireframe_HM"_hit);
    }

private:
    // Nothing in the room depends on the reel having been loaded, so there is nothing to add.
    void onLoaded() override {}
};

// Chained until the metal cutter or a coin frees it. The cart then goes into the inventory, and
// gotCart keeps it from being offered again.
class ShopCart : public Own<HotSpot> {
public:
    explicit ShopCart(Location& location)
        : ElementOf(location, {.name = "ShopCart",
                               .hitMap = "cart_HM"_hit,
                               .caption = "A shopping cart",
                               .captionHold = 1,
                               .pressing = Pressing::Latched}) {
        setSheet("cart"_pic, {{"present", 0}, {"gone", 1}});
    }

    void update() override {
        show(data().gotCart ? "gone" : "present");
        active = !data().gotCart;
    }

private:
    /// It rattles once a press, and is tugged at for as long as the press lasts.
    void use(Point at) override {
        game.play("cart_sound"_snd);
        held(at);
    }

    void held(Point at) override {
        // The car is asked about first, so a player who has one neither spends the coin nor gets a
        // cart. The cutter comes next and stays in the inventory, while the coin is used up. With
        // some other item in hand the cart says nothing.
        if (data().gotCar) {
            say("I don't need it, I have a car to transport heavy things.");
        } else if (game.holding("mcutter")) {
            game.play("crash5"_snd);
            unchain(at);
        } else if (game.holding("coin")) {
            data().coinUsed = true;
            game.inventory.removeItem("coin");
            unchain(at);
        } else if (game.selectedItem.empty()) {
            say("The cart is held in place with a chain...");
        }
        disableLabel();
    }

    // Shared by both ways of freeing the cart; whatever the tool costs has been dealt with by the
    // caller.
    void unchain(Point at) {
        say("There...");
        game.play("click01"_snd);
        data().gotCart = true;
        // Shows the empty place and switches the hot spot off at once, not at the next tick. It
        // reads gotCart, so the flag has to be set first.
        update();
        game.inventory.addItem(game.itemCart, at);
        game.inventory.arrangeItems();
    }
};

class Shop1 : public SiteScreen {
public:
    // The four rooms of the shop pass the same discoveredShop flag, so they count as one site.
    explicit Shop1(Game& episode)
        : SiteScreen(episode, &GameData::discoveredShop, {.name = "Shop1", .picture = "shop1"_pic, .lightType = 1}) {
        add<WayToMap>({.name = "Shop1Waypoint1", .hitMap = "wapoint_left"_hit, .footsteps = walk::Gravel});
        add<ShopWireframe>(game.itemWire);
        add<ShopCart>();
        // The glasses he wants lie in Shop3, where they can be taken only once the undead is dead.
        add<Survivor>({.name = "ShopFriend",
                       .sheet = "dude"_pic,
                       .poses = {{"present", 0}, {"gone", 1}, {"dead", 2}, {"happy", 3}},
                       .hitMap = "dude_HM"_hit,
                       .who = &JEREMY,
                       .other = &BERNARD,
                       .icon = &game.itemFriend1,
                       .wants = "glasses",
                       .talk = &GameData::friendGadki2,
                       .talksAt = {160, 40},
                       .thanks = {"Thank you! In return I will help you!", {160, 40}},
                       .onceJoined = "Well, let's go! Lead the way!"});
        add<OwnCar>({.name = "ShopCar", .sheet = "car"_pic, .hitMap = "car_HM"_hit});
        // The two ways on lead to the aisle and to the side room, and each of those has a way back
        // to this screen.
        add<Way>(
            {.name = "Shop1Waypoint2", .hitMap = "shop1_waypoint2"_hit, .target = "Shop2", .walkSound = walk::Floor});
        add<Way>(
            {.name = "Shop1Waypoint3", .hitMap = "shop1_waypoint3"_hit, .target = "Shop4", .walkSound = walk::Floor});
    }
};

}  // namespace

LocationPtr makeShop1(Game& game) {
    return std::make_unique<Shop1>(game);
}

}  // namespace gh::gravenhold2
