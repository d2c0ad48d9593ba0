// The nave, where Father Bernard kneels under a light that comes and goes.

#include "gravenhold2/kinds/Place.h"
#include "gravenhold2/kinds/Survivor.h"
#include "platform/Random.h"
#include "shell/Host.h"

namespace gh::gravenhold2 {
namespace {

/// The sunbeam from the window, and the whole room dimming with it as smoke crosses the sun.
class ChurchLight : public Own<> {
public:
    explicit ChurchLight(Location& location) : ElementOf(location, "ChurchLight") {
        beforeLight = true;
        // The four strips form a ring: darken, darkWait, lighten, lightWait, then darken again.
        // The two fades cover six frames each at the same pace, so what one takes from the ambient
        // light the other gives back. Changing the length or pace of just one would make the room
        // drift darker or brighter with every round.
        setSheet("church2_light"_pic,
                 {{"darken", 0, 5, 4, End::Hold, [this] { show("darkWait"); },
                   [this] { locationReference.ambientLight -= FADE_STEP; }},
                  {"darkWait", 5, 6, 30, End::Hold, [this] { show(chance() > 0.5 ? "lighten" : "darkWait"); }},
                  {"lighten", 6, 11, 4, End::Hold, [this] { show("lightWait"); },
                   [this] { locationReference.ambientLight += FADE_STEP; }},
                  {"lightWait", 11, 12, 30, End::Hold, [this] { show(chance() > 0.75 ? "darken" : "lightWait"); }}});
    }

private:
    // Shared by both fades to keep them equal: 100 steps down from 0.9 would leave 0.7, and 100
    // steps up would bring back the 0.9.
    static constexpr double FADE_STEP = 0.002;

    // Drawn anew at the end of each wait. A draw of 0.6 ends the dark wait but not the bright one,
    // so the bright spells tend to last longer.
    double chance() const { return game.host.noise().real(); }
};

class Church2 : public Place {
public:
    // ChurchLight only adds to and subtracts from the 0.9 given here and never sets a level
    // outright.
    explicit Church2(Game& episode)
        : Place(episode, {.name = "Church2", .picture = "church2"_pic, .lightType = 3, .ambientLight = 0.9}) {
        add<Way>({.name = "Church2Waypoint1",
                  .hitMap = "bottomwaypoint_HM"_hit,
                  .target = "Church1",
                  .walkSound = walk::Nave});
        add<Survivor>({.name = "ChurchFriend",
                       .sheet = "priest"_pic,
                       .poses = {{"present", 0}, {"dead", 1}, {"gone", 2}, {"happy", 0}},
                       .hitMap = "priest_HM"_hit,
                       .who = &BERNARD,
                       .other = &JEREMY,
                       .icon = &game.itemFriend2,
                       .wants = "photo",
                       .talk = &GameData::friendGadki3,
                       .talksAt = {70, 111},
                       .thanks = {"I... Oh... Maybe...\nMaybe you're right...\nI think I'll go with you,\n"
                                  "maybe my faith is somewhere out there.",
                                  {90, 80},
                                  360},
                       .onceJoined = "Let's leave this place.",
                       .onceDead = "He's dead."});
        add<ChurchLight>();
    }
};

}  // namespace

LocationPtr makeChurch2(Game& game) {
    return std::make_unique<Church2>(game);
}

}  // namespace gh::gravenhold2
