// The cellar: a hatch in the wall, and behind it the meat and the spice.

#include "gravenhold1/hut/Hut.h"

namespace gh::gravenhold1 {
namespace {

/// The record knows nothing of the hatch: it is shut exactly while it can be clicked.
class ElementCellarHatch : public Own<HotSpot> {
public:
    explicit ElementCellarHatch(Location& cellar)
        : ElementOf(cellar, {.name = "ElementCellarHatch", .hitMap = "cellarHatchHM"_hit}) {
        setSheet("cellarHatch"_pic, {{"closed", 0}, {"open", 1}});
    }

    bool isOpen() const { return !active; }

    // Turns the hatch either way. A click can only open it, since an open hatch takes no clicks;
    // the waypoint calls this to shut it. The flag must flip first, because the look and the
    // conditions of the meat and the spice are read from isOpen().
    void swing() {
        active = !active;
        show(isOpen() ? "open" : "closed");
        game.play("soundHatch"_snd);
        locationReference.updateElements();
    }

private:
    void use(Point /*at*/) override { swing(); }
};

/// The ladder. He shuts the hatch before he climbs it.
class ElementCellarWaypoint : public Own<HutWaypoint> {
public:
    ElementCellarWaypoint(Location& cellar, ElementCellarHatch& hatch)
        : ElementOf(
              cellar,
              {.name = "ElementCellarWaypoint", .hitMap = "cellarWaypointHM"_hit, .target = "Room2", .walkSound = 0}),
          _hatch(hatch) {}

private:
    void use(Point at) override {
        // A shut hatch needs no delay, and a tied or chained player goes straight to
        // HutWaypoint::use, which carries the refusal. Without the second test he would shut the
        // hatch and lose the mouse for a walk that is then refused.
        if (!_hatch.isOpen() || !restraint(data()).empty()) {
            HutWaypoint::use(at);
            return;
        }
        _hatch.swing();
        game.mouseActive = false;  // until the curtain has passed
        // The point is captured by value because the call runs after this method has returned.
        locationReference.delayedCall(1, [this, at] { HutWaypoint::use(at); });
    }

    ElementCellarHatch& _hatch;
};

class LocationCellar : public Screen {
public:
    explicit LocationCellar(Game& episode)
        : Screen(episode, {.name = "Cellar", .picture = "cellar"_pic, .lightType = 2}) {
        // The hatch comes first: the waypoint keeps a reference to it, and so does hatchOpen,
        // which both pickups share. It must live as long as they do.
        auto& hatch = add<ElementCellarHatch>();
        const Condition hatchOpen = [&hatch] { return hatch.isOpen(); };
        add<ElementCellarWaypoint>(hatch);
        add<PickUp>({.name = "ElementCellarMeat",
                     .sheet = "cellarMeat"_pic,
                     .hitMap = "cellarMeatHM"_hit,
                     .item = &game.itemMeat,
                     .taken = &GameData::meatTaken,
                     .sound = "soundMeat"_snd,
                     .from = Point{120, 30},
                     .visible = hatchOpen});
        add<PickUp>({.name = "ElementCellarSpice",
                     .sheet = "cellarSpice"_pic,
                     .hitMap = "cellarSpiceHM"_hit,
                     .item = &game.itemSpice,
                     .taken = &GameData::spiceTaken,
                     .sound = "soundSpice"_snd,
                     .from = Point{122, 50},
                     .visible = hatchOpen});
    }

    void init() override {
        updateElements();
        // The flag says that the fire is lit. playFireSounds tests the same one, so light and
        // sound agree.
        ambientLight = data().tinderboxUsed ? 0.75 : 0.5;
        playFireSounds(*this, 0.5, 0.25);
    }
};

}  // namespace

LocationPtr makeCellar(Game& game) {
    return std::make_unique<LocationCellar>(game);
}

}  // namespace gh::gravenhold1
