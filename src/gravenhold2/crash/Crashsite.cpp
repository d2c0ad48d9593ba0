// The pile-up on the highway: one car with fuel that will never run, and one that would run if it had fuel.

#include "gravenhold2/kinds/OwnCar.h"
#include "gravenhold2/kinds/SiteScreen.h"

namespace gh::gravenhold2 {
namespace {

/// The estate car, which becomes the player's own once it is fuelled.
class CrashsiteCar : public Own<HotSpot> {
public:
    explicit CrashsiteCar(Location& location)
        : ElementOf(location, {.name = "CrashsiteCar", .hitMap = "crashsite_car_HM"_hit, .onPress = true}) {}

private:
    void hover() override { showCaption(data().gotCar ? "My car" : "It seems to be undamaged..."); }

    void use(Point at) override {
        // Tested first, so the car is fuelled only once and any later press leads to the map,
        // whatever is in hand.
        if (data().gotCar) {
            game.setNextLocation("Map");
            game.playWalkSound(walk::CarStart);
        } else if (game.holding("canister")) {
            askToFuel(at);
        } else {
            game.play("car_start_fail"_snd);
            say("No fuel...");
            coolDown(*this, 3);
        }
    }

    // Nothing is spent by asking. The canister and the cart go only when fuel() runs from the
    // callback.
    void askToFuel(Point at) {
        game.askToUse(
            game.itemCanister, at,
            "Are you sure you want to use the fuel on the car?\nYou will not have any fuel left in the canister.\n\n"
            "The surrounding roads are blocked by derelicts and you won't be able to simply drive away, but travel "
            "time around the area will be reduced and you will no longer need a shopping cart for heavy items.",
            [this] { fuel(); });
    }

    void fuel() {
        data().gotCar = true;
        game.play("pour"_snd);
        game.inventory.removeItem("canister");
        // The car takes over the cart's work with heavy items, as the question has told the
        // player, so the cart goes together with the fuel. No check is made first that there is
        // one.
        game.inventory.removeItem("cart");
        remark("I've fueled the car.");
    }
};

/// The police car. Its tank fills the canister once, through the hose.
class CrashsiteCar2 : public Own<HotSpot> {
public:
    explicit CrashsiteCar2(Location& location)
        : ElementOf(location, {.name = "CrashsiteCar2",
                               .hitMap = "crashsite_car2_HM"_hit,
                               .caption = "A crashed police car",
                               .pressing = Pressing::Latched}) {
        setSheet("rurka_zamocowana"_pic, {{"brak", 0}, {"jest", 1}});
    }

    // The hose is drawn from the flag, so it is still on the tank whenever the room is shown
    // again.
    void update() override { show(data().usedRurka ? "jest" : "brak"); }

private:
    void use(Point at) override {
        // The order of these tests makes the puzzle. The hose has to be fitted first, which sets
        // usedRurka; only then does a press with the empty canister draw fuel. Trying the canister
        // first earns just a hint, and once takenFuel is set every press ends at the first line,
        // so the tank gives fuel a single time.
        if (data().takenFuel) {
            say("There is no fuel left in it.");
        } else if (game.holding("rurka")) {
            fitHose();
        } else if (!game.holding("canisterEmpty")) {
            say("I think the fuel tank is intact...");
        } else if (data().usedRurka) {
            drawFuel(at);
        } else {
            say("I have to find a way to get to that fuel...");
        }
        disableLabel();
    }

    void fitHose() {
        data().usedRurka = true;
        game.inventory.removeItem("rurka");
        game.play("pyk"_snd);
        // Called after the flag is set, so that the fitted hose appears with this same press.
        update();
    }

    // Swaps one item for another: "canisterEmpty" leaves the bar and the full canister comes in at
    // the point of the press. The estate car accepts only the full one, so this step has to come
    // before that car can be fuelled.
    void drawFuel(Point at) {
        data().takenFuel = true;
        game.inventory.removeItem("canisterEmpty");
        game.inventory.addItem(game.itemCanister, at);
        game.inventory.arrangeItems();
        game.play("pour"_snd);
        say("I've poured the fuel into my canister.");
    }
};

class Bushes : public Own<HotSpot> {
public:
    explicit Bushes(Location& location)
        : ElementOf(location, {.name = "Bushes", .hitMap = "crashsite_forest_HM"_hit, .onPress = true}) {}

private:
    void hover() override {
        showCaption(data().gotSticks ? "Lots of long branches and sticks."
                                     : "Lots of long branches and sticks, potentially useful.");
    }

    void use(Point at) override {
        if (data().gotSticks) {
            say("I've already collected enough.");
        } else if (game.selectedItem.empty()) {
            // Spoken only with an empty hand. Holding something other than the axe matches no
            // branch, and the press just takes the label away.
            say("I need a tool for that...");
        } else if (game.holding("axe")) {
            // The axe has already been recognised by the test above, so it can be put down before
            // the question comes up. The callback keeps its own copy of the point, as the cutting
            // happens after this method has moved on.
            game.selectedItem.clear();
            game.askTask(game.itemAxe, at, "Are you sure you want to use an axe to chop some branches and sticks?",
                         {.minutes = 120, .helpSave = 45}, [this, at] { cut(at); });
        }
        disableLabel();
    }

    // The axe is not used up. It is taken out and added again after the branches, so the two enter
    // the bar in that order, and the axe can still serve on other things.
    void cut(Point at) {
        data().gotSticks = true;
        game.play("chop"_snd);
        game.inventory.removeItem("axe");
        game.inventory.addItem(game.itemBranches, at);
        game.inventory.addItem(game.itemAxe, at);
    }
};

class Crashsite : public SiteScreen {
public:
    explicit Crashsite(Game& episode)
        : SiteScreen(episode, &GameData::discoveredCrash,
                     {.name = "Crashsite", .picture = "crashsite"_pic, .lightType = 1, .ambientLight = 0.9}) {
        add<WayToMap>({.name = "CrashsiteWaypoint1", .hitMap = "bottomwaypoint_HM"_hit, .footsteps = walk::Dirt});
        add<CrashsiteCar>();
        add<CrashsiteCar2>();
        add<Remark>({.name = "CrashsiteCar3",
                     .hitMap = "crashsite_car3_HM"_hit,
                     .caption = "Not much left of it...",
                     .text = "Nothing useful here."});
        // Having the gun is not enough to use it on Bill: Friend looks at the ammo first and asks
        // nothing while it is 0.
        add<PickUp>({.name = "CrashsiteGun",
                     .sheet = "crashsite_gun"_pic,
                     .hitMap = "crashsite_gun_HM"_hit,
                     .caption = "A gun",
                     .item = &game.itemGun,
                     .taken = &GameData::gotGun,
                     .sound = "gunhandle"_snd,
                     .text = "This will come in handy..."});
        add<Bushes>();
    }

private:
    void arrive() override { game.setLoopedSound("afternoon"_snd, 0.25); }
};

}  // namespace

LocationPtr makeCrashsite(Game& game) {
    return std::make_unique<Crashsite>(game);
}

}  // namespace gh::gravenhold2
