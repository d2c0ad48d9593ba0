// Outside the mess hall, where Rick was welding.

#include "gravenhold3/corridors/Corridor.h"
#include "gravenhold3/kinds/SlidingDoor.h"

namespace gh::gravenhold3 {
namespace {

/// Once the fuse is in, the mess hall's failing light shows through the open door.
class CorridorQuartersDoor : public SlidingDoor {
public:
    // The sheet holds two open views: frames 0 and 1 with the light on, 2 and 3 with it off.
    explicit CorridorQuartersDoor(Location& room)
        : SlidingDoor(room, {.name = "CorridorQuartersDoor",
                             .sheet = "corridor_quarters_door"_pic,
                             .closedHitMap = "corridor_quarters_door_HM"_hit,
                             .openHitMap = "corridor_quarters_door_HM2"_hit,
                             .target = "Quarters1",
                             .openTime = 180,
                             .closedFrame = 4,
                             .openFrame = 0,
                             .lastOpenFrame = 1}) {
        addOpenSequence("open2", 2, 3);
    }

private:
    std::string_view openSequence() override { return _lit ? "open" : "open2"; }

    // Each opening starts in the dark, whatever the light was doing before. The flag is cleared
    // ahead of the base call so that openSequence() already answers with the dark view.
    void open(int ticks) override {
        _lit = false;
        SlidingDoor::open(ticks);
    }

    // Flickers the light while the door stands open. Without the fuse it stays dark. After a
    // change the counter is 15, so the next 14 calls return early and the 15th is the first to
    // draw a number. If random() is even over 0 to 1, a lit lamp then goes out on about one call
    // in ten and a dark one comes on in one of four, so it stays lit somewhat longer than dark.
    void standOpen() override {
        if (!_lit && !data().fuseUsed) return;
        if (--_swiatlosc > 0 || game.random() <= (_lit ? 0.9 : 0.75)) return;
        // The sound is chosen by the old state: a lit lamp is about to go off. The flip below must
        // come after this line and before show(), which asks openSequence() for the new view.
        game.play(_lit ? "neon_off"_snd : "neon_on"_snd, 0.4);
        _swiatlosc = 15;
        _lit = !_lit;
        show(openSequence());
    }

    // Kept in the door and not in the game data, as open() resets it anyway.
    bool _lit = false;
    int _swiatlosc = 0;  ///< Ticks still to pass before the light may change.
};

class CorridorDeadman : public Own<Remark> {
public:
    explicit CorridorDeadman(Location& room)
        : ElementOf(room, {.name = "CorridorDeadman",
                           .hitMap = "dude2_HM"_hit,
                           .caption = "He's dead...",
                           .text = "I didn't know him well... His name was Rick, I think.",
                           .hold = 60}) {
        setSheet("dude1"_pic, {{"dead", 6, 6, 5}, {"taken", 7, 7, 5}});
        behindParticles = true;
    }

    // The torch is part of this picture, so the view is right only if update() runs again after
    // the torch is taken.
    void update() override { show(data().torchTaken ? "taken" : "dead"); }
};

class Corridor3 : public Corridor {
public:
    explicit Corridor3(Game& episode) : Corridor(episode, "Corridor3", "corridor"_pic, 6) {
        addWay("Corridor3Waypoint1", "wapoint_left"_hit, "Corridor3b");
        addWay("Corridor3Waypoint2", "wapoint_right"_hit, "Corridor4");
        add<CorridorQuartersDoor>();
        add<CorridorDeadman>();
        add<Remark>({.name = "CorridorEmptyTank",
                     .hitMap = "corridor_emptytank_HM"_hit,
                     .caption = "Plasma torch fuel tank",
                     .text = "It's empty. The valve wasn't closed."});
        add<Remark>({.name = "CorridorMask",
                     .hitMap = "corridor_brokenmask_HM"_hit,
                     .caption = "A welding mask",
                     .text = "Someone stepped on it. It's crushed and useless."});
        // Has no sheet of its own, because the torch is drawn in the dead man's frames.
        // updatesRoom is set since that other element has to change with it.
        add<PickUp>({.name = "CorridorTorch",
                     .hitMap = "corridor_torch_HM"_hit,
                     .caption = "A plasma torch",
                     .item = &game.itemPlasmaTorch,
                     .taken = &GameData::torchTaken,
                     .sound = "pyk"_snd,
                     .updatesRoom = true});
    }

    void init() override {
        // Corridor3b sets the same flag, so it is raised by whichever of the two rooms is entered
        // first.
        data().cameraRevealed = true;
        Corridor::init();
    }
};

}  // namespace

LocationPtr makeCorridor3(Game& game) {
    return std::make_unique<Corridor3>(game);
}

}  // namespace gh::gravenhold3
