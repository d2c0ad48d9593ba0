/*
 * Builds the core room, between the vapour room and the door to Engineering3, where the strong
 * bomb can be planted and taken back. PowerCore changes bombPlantedEngine and updates the room,
 * and Bomb shows or hides its picture from that flag. The ending reads the same flag when it picks
 * what drifts past the stars.
 */
#include "gravenhold3/engineering/EngineeringRoom.h"
#include "gravenhold3/engineering/Vapour.h"
#include "gravenhold3/kinds/SlidingDoor.h"

namespace gh::gravenhold3 {
namespace {

class PowerCore : public Own<HotSpot> {
public:
    explicit PowerCore(Location& location)
        : ElementOf(
              location,
              {.name = "Engineering2Engine", .hitMap = "engineering2_engine_HM"_hit, .pressing = Pressing::EndsPress}) {
        // The hum is played again at the end of each pass through the twelve frames, so its rhythm
        // follows the animation.
        setSheet("engine"_pic, {{"idle", 0, 11, 2, End::Loop, [this] { game.play("enginenoise"_snd); }}});
    }

private:
    /// Unlike other captions this one lingers after the pointer has left.
    void hover() override {
        // A label with more than 1 left on its time is not replaced, so a longer text, such as the
        // one about the weak bomb, can be read while the pointer stays on the core.
        if (game.mainLabel.time() <= 1) say("Ship's power core");
    }

    void use(Point at) override {
        // A planted bomb is dealt with before the held item is looked at, so a click takes it back
        // whatever the player is holding. It returns to the inventory at the clicked point.
        if (data().bombPlantedEngine) {
            game.inventory.addItem(game.itemBOmb2, at);
            setPlanted(false);
        } else if (game.holding("bomb")) {
            say("This bomb is not strong enough to destroy the core.", 90);
        } else if (game.holding("bomb2")) {
            game.mainLabel.type("");
            game.inventory.removeItem("bomb2");
            game.announce("[Use data pad to detonate]", 60);
            setPlanted(true);
        } else {
            say("I'd better leave this alone...");
        }
    }

    void setPlanted(bool planted) {
        data().bombPlantedEngine = planted;
        // Has to follow the change of the flag, since Bomb reads it in update().
        locationReference.updateElements();
        game.play("cloth01"_snd);
    }
};

class Bomb : public Own<> {
public:
    explicit Bomb(Location& location) : ElementOf(location, "EgiBomb") {
        setSheet("eng_bomb"_pic, {{"hide", 2, 2, 8}, {"show", 0, 0, 8}});
        behindParticles = true;
    }

    void update() override { show(data().bombPlantedEngine ? "show" : "hide"); }
};

class Engineering2 : public EngineeringRoom {
public:
    explicit Engineering2(Game& game)
        : EngineeringRoom(
              game, {.name = "Engineering2", .picture = "engineering2"_pic, .lightType = 9, .ambientLight = 0.8}, 0.1) {
        add<Way>(
            {.name = "Engineering2Waypoint1", .hitMap = "wapoint_right"_hit, .target = "Engineering1", .walkSound = 1});
        add<SlidingDoor>({.name = "Engineering2Waypoint2",
                          .sheet = "engineering2_door"_pic,
                          .closedHitMap = "engineering2_door_HM"_hit,
                          .openHitMap = "engineering2_door_HMb"_hit,
                          .target = "Engineering3",
                          .openTime = 90,
                          .closedFrame = 2,
                          .lastClosedFrame = 3,
                          .openFrame = 0,
                          .lastOpenFrame = 1});
        add<PowerCore>();
        // The drift mirrors that of the near layer in Engineering1: 1 to 41 from a start of 5,
        // against -41 to -1 from -5.
        add<Vapour>({.name = "Engineering2Gas1", .sheet = "gas1b"_pic, .startX = 5, .leftmost = 1, .rightmost = 41});
        add<Bomb>();
    }

    void init() override {
        EngineeringRoom::init();
        data().previousLocation = name();
    }
};

}  // namespace

LocationPtr makeEngineering2(Game& game) {
    return std::make_unique<Engineering2>(game);
}

}  // namespace gh::gravenhold3
