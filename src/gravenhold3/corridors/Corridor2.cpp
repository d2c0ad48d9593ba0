// Outside the airlock: the pilot's dropped data pad, and once in a game, someone who should not be there.

#include "gravenhold3/corridors/Corridor.h"

namespace gh::gravenhold3 {
namespace {

class CorridorPad : public Own<PickUp> {
public:
    CorridorPad(Location& room, InventoryItem& pad)
        : ElementOf(room, {.name = "CorridorPad",
                           .sheet = "corridor_pad"_pic,
                           .hitMap = "corridor_pad_HM"_hit,
                           .item = &pad,
                           .taken = &GameData::padPicked,
                           .sound = "pyk"_snd,
                           .frameTime = 5}) {
        behindParticles = true;
    }

private:
    void use(Point at) override {
        PickUp::use(at);
        data().log1 = true;
        game.openPad(PadPage::Log1);
    }
};

/// Grows likelier with every entry. Its chance starts below zero, which spares the first visits.
class CorridorJumpscare : public Own<> {
public:
    CorridorJumpscare(Location& room, std::vector<Element*> exits)
        : ElementOf(room, "CorridorJumpscare"), _exits(std::move(exits)) {
        setSheet("corridor_jumpscare"_pic, {{"hide", 1, 1, 5}, {"show", 0, 0, 5}});
        behindParticles = true;
    }

    void update() override {
        double& chance = data().corridorJumpscareChance;
        if (game.random() < chance) {
            chance = NEVER_AGAIN;
            appear();
        } else if (chance >= -1) {
            chance += 0.05;
        }
    }

private:
    static constexpr double NEVER_AGAIN = -100;
    static constexpr int JOLT = 300;

    void appear() {
        show("show");
        setExitsActive(false);
        locationReference.delayedCall(0.8, [this] {
            setExitsActive(true);
            locationReference.jitter = JOLT;
        });
        locationReference.delayedCall(1.2, [this] {
            show("hide");
            locationReference.jitter = JOLT;
        });
    }

    void setExitsActive(bool usable) {
        for (Element* exit : _exits) exit->active = usable;
    }

    std::vector<Element*> _exits;
};

class Corridor2 : public Corridor {
public:
    explicit Corridor2(Game& episode) : Corridor(episode, "Corridor2", "corridor2"_pic, 4) {
        const auto padFirst = [this] { return data().padPicked ? "" : "I should take my data pad first."; };
        Way& airlock = addWay("Corridor2WaypointAirlock", "corridor2_waypoint_airlock"_hit, "Airlock");
        Way& aft = addWay("Corridor2Waypoint1", "wapoint_left"_hit, "Corridor1", padFirst);
        Way& forward = addWay("Corridor2Waypoint3", "wapoint_right"_hit, "Corridor3b", padFirst);
        add<CorridorPad>(game.itemPad);
        add<CorridorJumpscare>(std::vector<Element*>{&airlock, &aft, &forward});
    }

    void init() override {
        game.setLoopedSound();
        Corridor::init();
    }
};

}  // namespace

LocationPtr makeCorridor2(Game& game) {
    return std::make_unique<Corridor2>(game);
}

}  // namespace gh::gravenhold3
