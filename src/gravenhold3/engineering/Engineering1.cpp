/*
 * Builds the first room behind the jammed door, where vapour blocks the way to the core until the
 * fans run or the pilot wears a suit. Nearly everything turns on fansRepaired: the elements read
 * it in update(), and the hot spots test it through their conditions. The repair sets that flag
 * and then updates the elements, which clears the vapour, starts the fans and hides the sparks in
 * one go.
 */
#include "gravenhold3/engineering/EngineeringRoom.h"
#include "gravenhold3/engineering/Vapour.h"
#include "shell/Decision.h"

namespace gh::gravenhold3 {
namespace {

constexpr int REPAIR_MINUTES = 20;

/// The near layer, which bars the way to the core to anyone without a suit.
class DeadlyVapour : public Vapour {
public:
    explicit DeadlyVapour(Location& location)
        : Vapour(location, {.name = "Engineering1Gas1",
                            .sheet = "gas1"_pic,
                            .caption = "Deadly vapors...",
                            .startX = -5,
                            .leftmost = -41,
                            .rightmost = -1,
                            .behindParticles = true}) {}

    // The base runs first, so these lines have the last word on the activity and the hit map. The
    // layer stops answering only when the fans run and the suit is off; with the suit on it stays
    // active even in clear air, because a click on it is then a way to Engineering2.
    void update() override {
        Vapour::update();
        active = !data().fansRepaired || data().suitON;
        setHitMap(data().suitON ? "gas_HM2"_hit : "gas_HM"_hit);
    }

private:
    void use(Point /*at*/) override {
        if (data().suitON) {
            game.walkTo("Engineering2");
        } else {
            say("It would kill me...");
        }
    }
};

class Fans : public Own<> {
public:
    explicit Fans(Location& location) : ElementOf(location, "Egi1Fans") {
        // While idle the fans hold frame 2; once they run, the sequence goes through frames 0 to
        // 2.
        setSheet("engi_fans"_pic, {{"idle", 2, 2, 8}, {"run", 0, 2, 1}});
        behindParticles = true;
    }

    void update() override { show(data().fansRepaired ? "run" : "idle"); }
};

class Sparks : public Own<> {
public:
    explicit Sparks(Location& location) : ElementOf(location, "Egi1Electricity") {
        setSheet("broken"_pic, {{"hide", 6},
                                {"wait", 6, 7, 10, End::Hold, [this] { maySpark(); }},
                                {"loop", 0, 5, 2, End::Hold, [this] { mayDieDown(); }}});
        behindParticles = true;
    }

    void update() override { show(data().fansRepaired ? "hide" : "wait"); }

private:
    // Decides at the end of a wait whether to spark: a roll of 0.5 or less changes nothing, while
    // 0.7 starts the loop and its sound. mayDieDown() makes the same kind of choice in the other
    // direction, so the lengths of sparks and pauses vary.
    void maySpark() {
        if (game.random() <= 0.5) return;
        show("loop");
        game.play("electric"_snd, 0.2);
    }

    void mayDieDown() {
        if (game.random() > 0.5) show("wait");
    }
};

class Engineering1 : public EngineeringRoom {
public:
    explicit Engineering1(Game& game)
        : EngineeringRoom(game,
                          {.name = "Engineering1", .picture = "engineering1"_pic, .lightType = 9, .ambientLight = 0.8},
                          0.25) {
        // Shared by three spots below and tested when they are asked, not when the room is built.
        // The broken circuits use its negation, so the repair spot goes away at the same moment as
        // the conduit remark and the plain way to Engineering2 appear.
        const auto airIsClear = [this] { return data().fansRepaired; };
        add<Way>({.name = "Engineering1Waypoint2",
                  .hitMap = "engineering1_exit_HM"_hit,
                  .target = "Corridor1",
                  .walkSound = 1,
                  .onLeave = [&game] { game.takeOffSuit(); }});
        add<Vapour>({.name = "Engineering1Gas2",
                     .sheet = "gas2"_pic,
                     .frameTime = 6,
                     .startX = -5,
                     .leftmost = -11,
                     .rightmost = -1,
                     .behindParticles = true});
        add<DeadlyVapour>();
        add<Remark>({.name = "Engineering1Deadman",
                     .hitMap = "engineering1_dead_HM"_hit,
                     .caption = "Ship's engineer...",
                     .text = "Killed by vapors..."});
        auto& card = add<PickUp>({.name = "Engineering1Card",
                                  .sheet = "engineering_keycard"_pic,
                                  .hitMap = "engineering_keycard_HM"_hit,
                                  .caption = "An access card",
                                  .item = &game.itemCard1,
                                  .taken = &GameData::cardTaken,
                                  .sound = "keycard"_snd,
                                  .text = "That will be useful.",
                                  .frameTime = 5});
        card.behindParticles = true;
        add<Fans>();
        add<HotSpot>({.name = "Engi1Broken",
                      .hitMap = "engineering1_broken_HM"_hit,
                      .caption = "Emergency fan circuits... busted.",
                      .when = std::not_fn(airIsClear),
                      .effect = [this](Point) { offerRepair(); }});
        add<Remark>({.name = "Engineering1Cool",
                     .hitMap = "engi1_cool_HM"_hit,
                     .caption = "Coolant flow conduit",
                     .text = "Someone broke it, releasing the toxic vapors.",
                     .when = airIsClear});
        add<Sparks>();
        add<Way>({.name = "Engineering1Waypoint1",
                  .hitMap = "wapoint_left"_hit,
                  .target = "Engineering2",
                  .walkSound = 1,
                  .when = airIsClear});
    }

private:
    void offerRepair() {
        if (!game.holding("toolbox")) {
            game.mainLabel.type("I could repair it with some tools...");
            return;
        }
        // Only the yes action is passed along with the cost of 20 minutes. The no action is
        // attached to the returned decision afterwards.
        Decision& decision = game.askTask("\n\nDo you want to use tools from the toolbox to repair the fan circuits?",
                                          REPAIR_MINUTES, [this] { repair(); });
        decision.onNo = [this] {
            // A refusal keeps the toolbox. It is taken out before it is added again, so that there
            // are never two of them in the inventory.
            game.inventory.removeItem("toolbox");
            game.inventory.addItem(game.itemToolbox, {0, 0});
        };
    }

    // The flags must be set before updateElements(), because the vapour, fans and sparks choose
    // their state from fansRepaired. The toolbox is spent here and not in offerRepair(), so it is
    // lost only once the player has agreed.
    void repair() {
        data().fansRepaired = data().toolboxUsed = true;
        game.play("repair"_snd);
        game.inventory.removeItem("toolbox");
        updateElements();
    }
};

}  // namespace

LocationPtr makeEngineering1(Game& game) {
    return std::make_unique<Engineering1>(game);
}

}  // namespace gh::gravenhold3
