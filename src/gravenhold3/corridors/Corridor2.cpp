// Outside the airlock: the pilot's dropped data pad, and once in a game, someone who should not be there.

#include "gravenhold3/corridors/Corridor.h"
#include "gravenhold3/kinds/JumpScare.h"

namespace gh::gravenhold3 {
namespace {

// Taking the pad also gives the player its first log, so the two can't come apart.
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
        game.downloadLog(PadPage::Log1);
    }
};

// Takes all three exits of the corridor, which is why they are built before it and kept as
// references.
class CorridorJumpscare : public JumpScare {
public:
    CorridorJumpscare(Location& room, std::vector<GameElement*> exits)
        : JumpScare(room, "CorridorJumpscare", std::move(exits)) {
        setSheet("corridor_jumpscare"_pic, {{"hide", 1, 1, 5}, {"show", 0, 0, 5}});
    }

    void update() override {
        // Bound by reference, so that a failed roll raises the chance stored in the game data and
        // not a local copy. The next update then rolls against the raised chance. The bridge's
        // scare differs: there the chance goes up once per init.
        double& chance = data().corridorJumpscareChance;
        if (!roll(chance)) raiseScareChance(chance, 0.05);
    }
};

class Corridor2 : public Corridor {
public:
    explicit Corridor2(Game& episode) : Corridor(episode, "Corridor2", "corridor2"_pic, 4) {
        // An empty string means the way is free. Both answers are literals, so the string_view
        // made from them stays valid after the call.
        const auto padFirst = [this] { return data().padPicked ? "" : "I should take my data pad first."; };
        // Has no refusal, so the airlock can be entered before the pad is picked up, unlike the
        // other two exits.
        Way& airlock = addWay("Corridor2WaypointAirlock", "corridor2_waypoint_airlock"_hit, "Airlock");
        Way& aft = addWay("Corridor2Waypoint1", "wapoint_left"_hit, "Corridor1", padFirst);
        Way& forward = addWay("Corridor2Waypoint3", "wapoint_right"_hit, "Corridor3b", padFirst);
        add<CorridorPad>(game.itemPad);
        add<CorridorJumpscare>(std::vector<GameElement*>{&airlock, &aft, &forward});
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
