/*
 * Builds the life-support room: the way back, the sprinkler inlet and the two consoles. The inlet
 * stores what was poured in mixtureAdded, and the life-support console later sprays it over a
 * section. Both the way and the inlet are shut off while a console shows a page.
 */
#include "gravenhold3/engineering/Consoles.h"
#include "gravenhold3/engineering/EngineeringRoom.h"

namespace gh::gravenhold3 {
namespace {

class Engineering3 : public EngineeringRoom {
public:
    explicit Engineering3(Game& game)
        : EngineeringRoom(game,
                          {.name = "Engineering3", .picture = "engineering3"_pic, .lightType = 15, .ambientLight = 0.8},
                          0.05) {
        add<Way>({.name = "Engineering3Waypoint1",
                  .hitMap = "bottomwaypoint_HM"_hit,
                  .target = "Engineering2",
                  .walkSound = 1,
                  .when = consolesOff(*this),
                  .onLeave = markPassage()});
        add<HotSpot>({.name = "Engi3Sprinkels",
                      .hitMap = "engineering3_sprinkels_HM"_hit,
                      .caption = "Fire sprinkler circuit access point",
                      .when = consolesOff(*this),
                      .pressing = Pressing::EndsPress,
                      .effect = [this](Point at) { useInlet(at); }});
        addLifeControl(*this);
        addWorkshop(*this);
    }

private:
    // The load is checked before pouring, so a second flask is kept when the circuit is already
    // full. Any mixture fills it: one that is not the crystal solvent counts as Useless and blocks
    // the inlet until a spray from the console empties the circuit.
    void useInlet(Point at) {
        if (!game.holding("flaskFull")) {
            game.mainLabel.type("Whatever I pour in here ends up in the fire sprinklers.", 90);
        } else if (data().mixtureAdded != SprinklerLoad::Empty) {
            game.mainLabel.type("I've already added a mixture.");
        } else {
            data().mixtureAdded =
                game.pourMixture(at) == CRYSTAL_SOLVENT ? SprinklerLoad::Solvent : SprinklerLoad::Useless;
        }
    }
};

}  // namespace

LocationPtr makeEngineering3(Game& game) {
    return std::make_unique<Engineering3>(game);
}

}  // namespace gh::gravenhold3
