// The gas station's shop, and the back door that gives way only to the axe.

#include "gravenhold2/kinds/Place.h"

namespace gh::gravenhold2 {
namespace {

// A door and a way in one. The single flag doorForced decides both the picture and what a press
// does, so the two can't disagree after an update.
class Gasstation2Waypoint2 : public Own<HotSpot> {
public:
    explicit Gasstation2Waypoint2(Location& location)
        : ElementOf(location, {.name = "Gasstation2Waypoint2", .hitMap = "gasstation2_waypoint2_HM"_hit}) {
        setSheet("gasstation_door"_pic, {{"closed", 0}, {"open", 1}});
    }

    void update() override {
        show(data().doorForced ? "open" : "closed");
        active = true;
    }

private:
    static constexpr double LAST_BLOW_MILLISECONDS = 1000;

    void use(Point /*at*/) override {
        // Tested before the items, so once the door is broken the player walks through with
        // anything or nothing in hand.
        if (data().doorForced) {
            game.setNextLocation("Gasstation3");
            game.playWalkSound(walk::Floor);
        } else if (game.holding("axe")) {
            game.play("chop"_snd, 1, LAST_BLOW_MILLISECONDS);
            // Must be set before the elements are updated, since update reads it to show the open
            // door. The blow itself does not lead through; that takes the next press.
            data().doorForced = true;
            locationReference.updateElements();
        } else if (game.holding("key")) {
            // The front door's key has its own answer, so that the player learns it belongs to
            // another lock instead of hearing only that this one is locked.
            rattle("This key doesn't fit in here...", "locked01"_snd);
        } else {
            rattle("It's locked...", "locked02"_snd);
        }
    }

    // Shared by the two failed tries. Only they cool the door down, so a press that forces it or
    // passes through brings no wait from here.
    void rattle(std::string_view text, SoundName sound) {
        say(text);
        game.play(sound);
        coolDown(*this, 1);
    }
};

/// Gives one coin, and keeps its caption afterwards.
class GassstationRegister : public Own<HotSpot> {
public:
    explicit GassstationRegister(Location& location)
        : ElementOf(
              location,
              {.name = "GassstationRegister", .hitMap = "gasstation_register"_hit, .caption = "A cash register."}) {}

private:
    void use(Point at) override {
        // The flag guards the coin: the first press sets it and gives the item, and later ones
        // skip the whole block and only drop the label. The hot spot is never switched off here,
        // which is why the caption remains.
        if (!data().gotCoin) {
            data().gotCoin = true;
            game.inventory.addItem(game.itemCoin, at);
            game.play("ding02"_snd);
            locationReference.updateElements();
            say("It's my lucky day. A single coin.");
        }
        disableLabel();
    }
};

class Gasstation2 : public Place {
public:
    // Both neighbouring screens send the player here by the string "Gasstation2", so this name
    // can't change without changing their targets as well.
    explicit Gasstation2(Game& episode)
        : Place(episode, {.name = "Gasstation2", .picture = "gastation2"_pic, .lightType = 1}) {
        add<Way>({.name = "Gasstation2Waypoint1",
                  .hitMap = "gasstation2_waypoint1_HM"_hit,
                  .target = "Gasstation1",
                  .walkSound = walk::Floor});
        add<Gasstation2Waypoint2>();
        // These painkillers are what Bill can be given at the base. Swallowing them sets
        // friendHealed, which changes his answers and lets him stir.
        add<PickUp>({.name = "GassstationDrug",
                     .sheet = "gasstation_medkit"_pic,
                     .hitMap = "gasstation_medkit_HM"_hit,
                     .caption = "First aid kit",
                     .item = &game.itemDrug,
                     .taken = &GameData::gotMedicine,
                     .sound = "glass"_snd,
                     .text = "Only some painkillers left here...",
                     .updatesRoom = true});
        add<PickUp>({.name = "GassstationWater",
                     .sheet = "gasstation_watter"_pic,
                     .hitMap = "gasstation_watter_HM"_hit,
                     .caption = "A bottle of water",
                     .item = &game.itemWater,
                     .taken = &GameData::gotWater,
                     .sound = "can"_snd,
                     .text = "I'll need that.",
                     .updatesRoom = true});
        add<PickUp>({.name = "GassstationBatteries",
                     .sheet = "gasstation_batteries"_pic,
                     .hitMap = "gasstation_batteries_HM"_hit,
                     .caption = "Some batteries",
                     .item = &game.itemBatteries,
                     .taken = &GameData::gotBatteries,
                     .sound = "pyk"_snd,
                     .text = "I'll take that.",
                     .updatesRoom = true});
        add<GassstationRegister>();
    }
};

}  // namespace

LocationPtr makeGasstation2(Game& game) {
    return std::make_unique<Gasstation2>(game);
}

}  // namespace gh::gravenhold2
