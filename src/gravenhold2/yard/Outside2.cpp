// The gate yard: the road out, the broken gate, and the generator that can make the fence live.

#include "gravenhold2/kinds/Hideout.h"
#include "gravenhold2/kinds/OwnCar.h"
#include "platform/Random.h"
#include "shell/Host.h"

namespace gh::gravenhold2 {
namespace {

/// The road out. The mended gate is a part of it.
class Outside2Waypoint2 : public Own<Way> {
public:
    explicit Outside2Waypoint2(Location& yard)
        : ElementOf(yard, {.name = "Outside2Waypoint2", .target = "Map", .walkSound = walk::Gravel}) {}

    // Both the hit map and the active flag are derived afresh from the saved flags, so a repair or
    // a loaded game needs no bookkeeping here beyond another update().
    void update() override {
        setHitMap(data().fenceRepaired ? "outside2_waypoint2b"_hit : "outside2_waypoint2"_hit);
        active = !data().ending;
    }

private:
    // This override exists to put the live fence in front of the ordinary way: while it is live
    // the click ends in a remark, and otherwise it goes to Way::use() unchanged.
    void use(Point at) override {
        if (data().fenceIsLive()) {
            say("I can't touch the fence while the generator is on!");
        } else {
            Way::use(at);
        }
    }
};

// The gate as something to mend. It is a target while the gate is broken and no ending has begun;
// once fenceRepaired is set, update() turns it inactive and the road's own hit map changes in the
// same refresh.
class OutsideFence : public Own<HotSpot> {
public:
    explicit OutsideFence(Location& yard)
        : ElementOf(yard, {.name = "OutsideFence", .hitMap = "outside_fence_HM"_hit, .caption = "A broken gate."}) {
        setSheet("outside_fence"_pic, {{"broken", 0}, {"repaired", 1}});
    }

    void update() override {
        show(data().fenceRepaired ? "repaired" : "broken");
        active = !data().fenceRepaired && !data().ending;
    }

private:
    // The wire is checked before the current, so a player without it hears the hint about wire
    // even while the generator runs. The question comes last, which means no time is offered for a
    // repair that could not be done.
    void use(Point at) override {
        if (!game.holding("wire")) {
            remark("I could fix it with some spare wire fence.");
        } else if (data().currentOn()) {
            remark("Not while the generator is running.");
        } else {
            // The cost is 210 minutes, or three and a half hours. Nothing is changed here: the
            // flag, the sound and the loss of the wire all wait in repair().
            game.askTask(game.itemWire, at, "Are you sure you want to repair the fence gate?",
                         {.minutes = 210, .helpSave = 45, .billSave = 15}, [this] { repair(); });
        }
    }

    // The flag has to be set before updateElements(), because the gate and the road both read it
    // in their update(). Set afterwards, they would keep the broken look and the old hit map until
    // the next refresh.
    void repair() {
        data().fenceRepaired = true;
        game.play("cart_sound"_snd);
        game.inventory.removeItem("wire");
        locationReference.updateElements();
        remark("I've repaired the fence.");
    }
};

// Three saved flags drive the machine: generatorPowered means it has fuel, generatorStarted that
// it runs, and fencePowered that the wires are joined to the fence. Clicks change the flags, and
// update() picks the picture from them.
class OutsideGenerator : public Own<HotSpot> {
public:
    explicit OutsideGenerator(Location& yard)
        : ElementOf(yard, {.name = "OutsideGenerator",
                           .hitMap = "generator_HM"_hit,
                           .captionHold = 60,
                           .pressing = Pressing::Latched}) {
        // The last two sequences hand over to each other: running_connected may switch to spark
        // through maybeSpark(), and spark switches back when its own callback is called.
        setSheet("generator"_pic, {{"broken", 0},
                                   {"running", 2},
                                   {"connected", 3},
                                   {"running_connected", 4, 5, 30, End::Loop, [this] { maybeSpark(); }},
                                   {"spark", 5, 11, 1, End::Loop, [this] { show("running_connected"); }}});
    }

    // The picture depends on two flags, giving four cases. Connected but stopped shows
    // "connected", while running without wires shows "running". Fuel has no picture of its own, so
    // a fueled, stopped, unconnected generator still shows "broken".
    void update() override {
        if (data().fencePowered) {
            show(data().generatorStarted ? "running_connected" : "connected");
        } else {
            show(data().generatorStarted ? "running" : "broken");
        }
        refreshActive();
    }

private:
    // Both update() and the end of a lock come through here, so a refresh of the yard in the
    // middle of a lock cannot make the generator clickable early.
    void refreshActive() { active = !_locked && !data().ending; }

    void maybeSpark() {
        // A draw of 0.75 or less leaves the engine humming, and a higher one, such as 0.8, brings
        // the spark.
        if (game.host.noise().real() <= 0.75) return;
        show("spark");
        // The sequence's first frame is still held for about that long.
        locationReference.delayedCall(1, [this] { game.play("electric"_snd, 0.5); });
    }

    void hover() override {
        showCaption(std::string("A generator") + (data().generatorStarted ? " is running" : " is not running") +
                    (data().fencePowered ? ", connected to the fence." : "."));
    }

    // With an empty hand the click works the switch. The canister counts only until the generator
    // has fuel; after that it falls through and, like other items without a use here, does
    // nothing.
    void use(Point at) override {
        if (game.selectedItem.empty()) {
            throwSwitch();
        } else if (game.holding("canister") && !data().generatorPowered) {
            offerFuel(at);
        } else if (game.holding("wires")) {
            connect();
        }
    }

    void throwSwitch() {
        game.play("click01"_snd);
        if (!data().generatorPowered) {
            remark("It seems to be out of fuel.");
        } else if (data().generatorStarted) {
            stop();
        } else {
            start();
        }
    }

    // The started flag and the lock both come before updateElements(), so that one refresh shows
    // the running engine and makes it inactive while it catches.
    void start() {
        game.play("generator_start"_snd, 0.2);
        data().generatorStarted = true;
        lockFor(2);
        locationReference.updateElements();
        // The caption under the pointer still says what the engine was doing a moment ago.
        hover();
        // Once the engine has caught, entering the yard anew brings in its loop. By then the player may be
        // elsewhere, or the night begun, and the yard's entry must not take over either.
        locationReference.delayedCall(2, [this] {
            if (locationReference.isCurrent() && !data().ending) locationReference.init();
        });
    }

    // Unlike start(), this enters the yard anew at once, with generatorStarted already false, so
    // the entry finds the engine stopped. The lock is three seconds here against two for starting.
    void stop() {
        game.play("generator_end"_snd, 0.2);
        data().generatorStarted = false;
        lockFor(3);
        locationReference.init();
        hover();
    }

    // When the time is up, the active flag is worked out again instead of simply being set, so an
    // ending that began during the lock keeps the generator inactive.
    void lockFor(double seconds) {
        _locked = true;
        locationReference.delayedCall(seconds, [this] {
            _locked = false;
            refreshActive();
        });
    }

    void offerFuel(Point at) {
        game.askToUse(game.itemCanister, at,
                      "Are you sure you want to use the fuel on the generator?\nYou will not have any fuel left in the "
                      "canister.\n\n"
                      "It will produce electricity that might come in handy.",
                      [this] {
                          data().generatorPowered = true;
                          game.play("pour"_snd);
                          useUp("canister", "I've fueled the generator.");
                      });
    }

    // A running engine refuses the wires, and the early return leaves them in the bar and in the
    // hand. Fuel is not needed: the fence can be connected before or after fueling.
    void connect() {
        if (data().generatorStarted) {
            remark("I'd rather not play with it while it's powered.");
            return;
        }
        data().fencePowered = true;
        data().wiresUsed = true;
        game.play("pyk"_snd);
        useUp("wires", "I've connected the wires with the fence.");
    }

    // Callers set their flags first, since updateElements() reads them. Clearing the selected item
    // matters as well: the next click then reaches throwSwitch() instead of trying an item that is
    // gone.
    void useUp(std::string_view item, std::string_view line) {
        game.inventory.removeItem(item);
        game.selectedItem.clear();
        locationReference.updateElements();
        remark(line);
    }

    bool _locked = false;  ///< The engine is catching, or running down.
};

class Outside2 : public Hideout {
public:
    explicit Outside2(Game& episode)
        : Hideout(episode, {.name = "Outside2", .picture = "outside2"_pic, .lightType = 1, .ambientLight = 0.9}) {
        // This way needs no class of its own, unlike the road out, whose hit map and use depend on
        // the fence.
        addWay("Outside2Waypoint1", "wapoint_left"_hit, "Outside1", walk::Gravel);
        add<Outside2Waypoint2>();
        add<OutsideFence>();
        add<OwnCar>({.name = "OutsideCar", .sheet = "outside_car"_pic, .hitMap = "outside_car_HM"_hit});
        add<OutsideGenerator>();
        addNight(ResultText::Room::Outside2);
    }

private:
    void arrive() override { hearOutdoors(0.2, 0.5); }
};

}  // namespace

LocationPtr makeOutside2(Game& game) {
    return std::make_unique<Outside2>(game);
}

}  // namespace gh::gravenhold2
