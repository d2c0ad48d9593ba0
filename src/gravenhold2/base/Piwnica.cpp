// The cellar: the last place to hide, and very dark once the hatch is shut.

#include "gravenhold2/kinds/Hideout.h"

namespace gh::gravenhold2 {
namespace {

/// The hatch from below.
class Hatch2 : public Own<HotSpot> {
public:
    explicit Hatch2(Location& room)
        : ElementOf(room, {.name = "Hatch2", .hitMap = "piwnica_wlaz_HM"_hit, .captionHold = 1, .onPress = true}) {
        setSheet("piwnica_wlaz"_pic, {{"open", 0}, {"closed", 1}});
    }

    void update() override {
        // Set without a condition, so the hatch can still be worked when the ladder and the
        // resting place, which carry byDay(), are not on offer.
        active = true;
        show(data().baseHatchOpen ? "open" : "closed");
        // An open hatch gives the same 0.8 that the room is set up with below; closing it drops
        // the light to 0.3.
        locationReference.ambientLight = data().baseHatchOpen ? 0.8 : 0.3;
    }

private:
    void hover() override { showCaption(data().baseHatchOpen ? "A hatch... It's open." : "A hatch... It's closed."); }

    void use(Point /*at*/) override {
        data().baseHatchOpen = !data().baseHatchOpen;
        game.play("valve"_snd);
        // The flag has been flipped by now, so this tests the new state: shutting the hatch plays
        // both sounds, opening it only the first.
        if (!data().baseHatchOpen) game.play("slideClose"_snd, 1, 800);
        locationReference.updateElements();
        coolDown(*this, 0.5);
    }
};

class Piwnica : public Hideout {
public:
    explicit Piwnica(Game& episode)
        : Hideout(episode, {.name = "Piwnica", .picture = "piwnica"_pic, .lightType = 1, .ambientLight = 0.8}) {
        // The refusal is a function and not a fixed text, because the hatch can be opened and shut
        // while the player is in the room.
        add<Way>({.name = "PiwnicaWaypoint",
                  .hitMap = "piwnica_wlaz_drabina_HM"_hit,
                  .target = "Base3",
                  .walkSound = walk::Ladder,
                  .when = byDay(),
                  .refusal = [this] { return data().baseHatchOpen ? "" : "I should open the hatch first."; }});
        add<Remark>({.name = "PiwnicaRest",
                     .hitMap = "piwnica_rest_HM"_hit,
                     .text = "This looks like a good place to hide...",
                     .when = byDay()});
        add<Hatch2>();
        addNight(ResultText::Room::Piwnica);
    }
};

}  // namespace

LocationPtr makePiwnica(Game& game) {
    return std::make_unique<Piwnica>(game);
}

}  // namespace gh::gravenhold2
