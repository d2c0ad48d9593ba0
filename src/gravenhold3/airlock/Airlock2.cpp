#include "gravenhold3/airlock/Outside.h"

namespace gh::gravenhold3 {
namespace {

class Airlock2Rope : public Own<HotSpot> {
public:
    explicit Airlock2Rope(Location& location)
        : Own<HotSpot>(location, {.name = "Airlock2Rope", .hitMap = "space_rope_HM"_hit}) {
        setSheet("space_rope"_pic, {{"hidden", 2, 2, 5}, {"idle", 0, 0, 5}, {"used", 1, 1, 5}});
    }

    void update() override {
        active = data().spacePlateMoved && !data().spaceRopeUsed;
        if (!data().spacePlateMoved) {
            show("hidden");
        } else {
            show(data().spaceRopeUsed ? "used" : "idle");
        }
    }

private:
    void use(Point /*at*/) override {
        data().spaceRopeUsed = true;
        update();
    }
};

class Airlock2Plate : public Drifter {
public:
    explicit Airlock2Plate(Location& location)
        : Drifter(location, {.name = "Airlock2Plate",
                             .sheet = "space_plate"_pic,
                             .hitMap = "space_plate_HM"_hit,
                             .pushed = &GameData::spacePlateMoved,
                             .heading = {1, -0.5}}) {}

    /// Once under way, it is out of sight by the next visit.
    void update() override {
        Drifter::update();
        if (bitmapX > 2) bitmapX = FAR_OFF;
    }
};

class Airlock2 : public Outside {
public:
    explicit Airlock2(Game& owner) : Outside(owner, "Airlock2") {
        add<Backdrop>("Airlock2Tlo", "space1"_pic);
        add<Airlock2Rope>();
        add<Airlock2Plate>();
        add<Way>(
            {.name = "Airlock2Waypoint1", .hitMap = "bottomwaypoint_HM"_hit, .target = "Airlock", .onLeave = [this] {
                 untieRope();
             }});
        add<Way>(
            {.name = "Airlock2Waypoint2", .hitMap = "space1_waypoint_HM"_hit, .target = "Space", .refusal = [this] {
                 return data().spaceRopeUsed ? "" : "I could jump there, but how would I get back?";
             }});
    }

private:
    void untieRope() {
        data().spaceRopeUsed = false;
        updateElements();
    }
};

}  // namespace

LocationPtr makeAirlock2(Game& game) {
    return std::make_unique<Airlock2>(game);
}

}  // namespace gh::gravenhold3
