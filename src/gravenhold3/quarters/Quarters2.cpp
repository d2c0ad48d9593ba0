// Hydroponics, with the locked door of the bunk room.

#include "gravenhold3/kinds/Flicker.h"
#include "gravenhold3/kinds/Room.h"
#include "gravenhold3/kinds/SlidingDoor.h"
#include "gravenhold3/kinds/Stars.h"
#include "gravenhold3/kinds/Supply.h"

namespace gh::gravenhold3 {
namespace {

// Sets up the hydroponics room, which joins the mess hall, the keypad and the bunk room and holds
// a plant supply, a fuel tank and a disc to pick up. The bunk room door asks codeDone, which the
// keypad room sets, before it behaves like an ordinary sliding door. Passing through it puts the
// bedroom light out again, so that room greets the pilot in the dark. Entering here also ends a
// keypad lockdown, because the lockdown flag is cleared before the room's usual start.
class Quarters2WaypointRoom : public SlidingDoor {
public:
    explicit Quarters2WaypointRoom(Location& location)
        : SlidingDoor(location, {.name = "Quarters2WaypointRoom",
                                 .sheet = "mess2_door"_pic,
                                 .closedHitMap = "mess2_door_HM"_hit,
                                 .openHitMap = "mess2_door_HM2"_hit,
                                 .caption = "Door to the bunk room",
                                 .target = "Bedroom",
                                 .openTime = 90,
                                 .openFrame = 2,
                                 .lastOpenFrame = 3,
                                 .marksPassage = true,
                                 .when = [this] { return data().dispenserOption == DispenserPage::Off; }}) {}

private:
    void use(Point at) override {
        // Asked on each click, so the door works as soon as the keypad has accepted the code.
        // Until then the base class is not called at all: the door stays shut, and a sound and a
        // line answer instead.
        if (data().codeDone) {
            SlidingDoor::use(at);
            return;
        }
        game.play("fail1"_snd);
        say("It's locked. But why...?");
        coolDown(*this, 2);
    }

    void walkThrough() override {
        SlidingDoor::walkThrough();
        // Brings back the dark and with it the light switch on each walk through this door. The
        // return from the memory does not pass here, so the lamp is still burning then.
        data().bedroomLight = false;
    }
};

class Quarters2 : public Room {
public:
    explicit Quarters2(Game& owner)
        : Room(owner, {.name = "Quarters2", .picture = "mess2"_pic, .lightType = 13, .ambientLight = 0.8}) {
        // Wipes the room name that an earlier passage left, such as the one BedroomDoor stores on
        // the way out, so that it is not carried on to the mess hall or the keypad.
        const Callback forgetPassage = [this] { data().previousLocation.clear(); };

        add<Stars>();
        add<Backdrop>("Quarters2Tlo", "mess2"_pic);
        add<Way>({.name = "Quarters2Waypoint1",
                  .hitMap = "wapoint_left"_hit,
                  .target = "Quarters1",
                  .walkSound = 1,
                  .onLeave = forgetPassage});
        add<Way>({.name = "Quarters2WaypointCode",
                  .hitMap = "mess2_code_HM"_hit,
                  .target = "Tileroom2",
                  .walkSound = 1,
                  .refusal = [this] { return data().codeDone ? "I've already unlocked it." : ""; },
                  .onLeave = forgetPassage});
        add<Supply>({.name = "QuartersPlant",
                     .hitMap = "mess2_plants_HM"_hit,
                     .caption = "Hydroponic garden",
                     .item = &game.itemPlant,
                     .held = &GameData::plantTaken,
                     .sound = "herb"_snd,
                     .text = "I've taken some plant leaves.",
                     .refusal = "I don't need more plants now."});
        add<PickUp>({.name = "QuartersTank",
                     .sheet = "quarters_tank"_pic,
                     .hitMap = "quarters_tank_HM"_hit,
                     .caption = "A fuel tank for the plasma torch.",
                     .item = &game.itemPlasmaFuel,
                     .taken = &GameData::fuelTaken,
                     .sound = "can"_snd,
                     .text = "It has some blood on it.",
                     .frameTime = 5,
                     .updatesRoom = true});
        add<PickUp>({.name = "QuartersDisc",
                     .sheet = "mess2_disc"_pic,
                     .hitMap = "mess2_disc_HM"_hit,
                     .caption = "A data disc...",
                     .item = &game.itemDisc,
                     .taken = &GameData::discTaken,
                     .sound = "keycard"_snd,
                     .text = "It's labeled \"Workshop Blueprints\".",
                     .frameTime = 5,
                     .updatesRoom = true});
        add<Quarters2WaypointRoom>();
        // Power is a constant here, so unlike the tube in the mess hall this one flickers whether
        // or not the fuse is in.
        add<Flicker>({.name = "Quarters2Darkness",
                      .sheet = "mess2b"_pic,
                      .steadiness = 0.94,
                      .litCount = 6,
                      .beforeLight = true,
                      .powered = [] { return true; }});
    }

    void init() override {
        // The keypad's lockdown sends the pilot to this room, and this is where it ends. If the
        // flag stayed set, the keys would be dead on the next visit and the way back from the
        // keypad would not respond. codeWrong is left as it is.
        data().lockdown = false;
        // Called without a name, in contrast to Memory, whose glow otherwise goes on through the
        // bedroom.
        game.setLoopedSound();
        Room::init();
    }
};

}  // namespace

LocationPtr makeQuarters2(Game& game) {
    return std::make_unique<Quarters2>(game);
}

}  // namespace gh::gravenhold3
