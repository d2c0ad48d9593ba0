/*
 * Lets the player cut through the plate over the door's release handle with a plasma torch. The
 * plate is a field of particles that Torch burns away stroke by stroke; when enough is gone, it
 * sets the flags that switch the torch off, let InnerPlate fall and make Handle answer. Pulling
 * the handle leads to Corridor1. Progress is kept in the game data, and each element works out its
 * state from there in update(), so a flag has to be set before the elements are updated.
 */
#include "engine/Image.h"
#include "gravenhold3/engineering/Plate.h"
#include "gravenhold3/kinds/Room.h"
#include "platform/Random.h"
#include "shell/Host.h"

namespace gh::gravenhold3 {
namespace {

/// Black wherever the plate is, or was before the torch came by.
const Picture& plateArea(Game& game) {
    // The same picture shapes the particles and tells cut() where the torch may burn, so the two
    // cannot disagree.
    return game.library["engineeringdoor2_plate_particlesarea"_pic].picture();
}

/// The whole scene answers to the torch; the sheet is its flare.
class Torch : public Own<HotSpot> {
public:
    explicit Torch(Location& location)
        : ElementOf(location, {.name = "EngineeringDoor2ParticleClicker", .hitMap = "black"_hit, .onPress = true}) {
        setSheet("engineeringdoor2_torchlight"_pic,
                 {{"off", UNLIT_FRAME},
                  flare("on1", 0, "on2", "on3", "on4"),
                  flare("on2", 1, "on1", "on3", "on4"),
                  flare("on3", 2, "on2", "on1", "on4"),
                  flare("on4", 3, "on2", "on3", "on1")},
                 FRAME);
    }

    void update() override {
        active = !data().particlesBurned;
        show("off");
    }

private:
    /// Larger than the scene, so that the arm reaches past the edge from every corner of the plate.
    static constexpr Size FRAME{280, 204};
    static constexpr Point NOZZLE{120, 90};
    static constexpr int UNLIT_FRAME = 4;
    static constexpr int TICKS_BETWEEN_SOUNDS = 20;

    // Makes one frame of the flicker, which picks its successor when it ends: a roll of 0.7 gives
    // the likeliest, 0.5 the second and 0.3 the third. No frame names itself, so the flare changes
    // at each step. The names are captured as pointers, which is enough for string literals.
    AnimationSequence flare(const char* name, int frame, const char* likeliest, const char* second, const char* third) {
        return {name, frame, frame, 1, End::Loop, [=, this] {
                    const double roll = game.random();
                    show(roll > 0.6 ? likeliest : roll > 0.3 ? second : third);
                }};
    }

    void use(Point at) override {
        if (!game.holding("plasmaTorchFueled")) {
            locationReference.inventoryEnabled = true;
            say(game.holding("plasmaTorch") ? "It doesn't have any fuel..." : "I need a tool of some sort...");
            return;
        }
        if (data().glassesWorn) {
            cut(at);
        } else {
            say("Without protection the plasma flare will burn my eyes out.");
        }
        // Asked after each stroke with a fuelled torch, since any of them may be the one that
        // finishes the plate.
        if (isCutThrough(locationReference.particles)) finish();
    }

    void hover() override {
        // A stroke turns the inventory off, and moving on without cutting gives it back as long as
        // the plate holds.
        if (!data().engineeringWelded) locationReference.inventoryEnabled = true;
        rest();
    }

    void cut(Point at) {
        locationReference.inventoryEnabled = false;
        // Outside the black area nothing is burned, and the flare goes out as if the torch had
        // been lifted.
        if (plateArea(game).getPixel(at) != BLACK) {
            say("Cutting here might damage the release switch...");
            rest();
            return;
        }
        burnPlate(locationReference.particles, at, game.host.noise());
        // The flare is lit only from the unlit frame; doing so on every call would break off the
        // flicker that is already running.
        if (currentFrame() == UNLIT_FRAME) show("on4");
        // Puts the nozzle, not the corner of the sheet, under the pointer: a press at 300, 200
        // places the picture at 180, 110.
        bitmapX = at.x - NOZZLE.x;
        bitmapY = at.y - NOZZLE.y;
        roar();
    }

    // Spaces the sounds out over the calls: after one is played the next 20 calls only count down,
    // and the one after them plays again.
    void roar() {
        if (_soundDelay > 0) {
            --_soundDelay;
            return;
        }
        game.play(_goneCold ? "plasma_start"_snd : "plasma_loop"_snd);
        _goneCold = false;
        _soundDelay = TICKS_BETWEEN_SOUNDS;
    }

    // The countdown goes on while the torch is idle. A stroke resumed before it has run out
    // continues with the loop; one call after it has reached 0 the torch counts as cold, and the
    // next stroke starts with the lighting sound.
    void rest() {
        show("off");
        if (_soundDelay > 0) {
            --_soundDelay;
        } else {
            _goneCold = true;
        }
    }

    /// Torch and glasses are both used up.
    void finish() {
        crumblePlate(locationReference.particles, game.host.noise());
        // Set before updateElements(), which then deactivates this torch, so finish() is not
        // reached again by a further press.
        data().particlesBurned = data().engineeringWelded = true;
        game.useUpHeldItem();
        game.showBareFace();
        locationReference.updateElements();
        game.play("metal2"_snd);
    }

    int _soundDelay = 0;
    bool _goneCold = false;  ///< The next sound is that of lighting the torch.
};

class Glow : public GameElement {
public:
    explicit Glow(Location& location) : GameElement(location, "EngineeringDoor2Hot") {
        setSheet("engineeringdoor2_plate_glow"_pic, {{"cold", 1}});
        behindParticles = true;
    }
};

class Handle : public Own<HotSpot> {
public:
    explicit Handle(Location& location)
        : ElementOf(location, {.name = "EngineeringDoor2Handle", .hitMap = "engineeringdoor2_handle_HM"_hit}) {
        setSheet("engineeringdoor2_handle"_pic, {{"up", 0, 0, 5}, {"down", 1, 1, 5}});
        behindParticles = true;
    }

    void update() override {
        active = data().engineeringWelded && !data().engineeringHandleDown;
        show(data().engineeringHandleDown ? "down" : "up");
    }

private:
    void use(Point /*at*/) override {
        data().engineeringHandleDown = true;
        locationReference.inventoryEnabled = false;
        // Takes the handle out of action at once, so it cannot be pulled a second time before the
        // delayed calls open the door and leave.
        update();
        game.play("valve2"_snd);
        locationReference.delayedCall(0.5, [this] { game.play("slideOpen"_snd); });
        locationReference.delayedCall(1, [this] { game.setNextLocation("Corridor1"); });
    }
};

/// The layer behind the particles, which hides the handle until it falls.
class InnerPlate : public Own<> {
public:
    explicit InnerPlate(Location& location) : ElementOf(location, "EngineeringDoor2Plate") {
        setSheet("engineeringdoor2_plate"_pic,
                 {{"normal", 0}, {"gone", 1}, {"fall", 0, 0, 1, End::Loop, [this] { fall(); }}});
        behindParticles = true;
    }

    void update() override {
        // The fallen plate is tested first because particlesBurned stays set after it. The
        // position and speed are reset only while the plate is whole, so an update during the fall
        // does not lift it back up.
        if (data().plateDropped) {
            show("gone");
        } else if (data().particlesBurned) {
            show("fall");
        } else {
            show("normal");
            bitmapY = _speed = 0;
        }
    }

private:
    static constexpr int TOP_SPEED = 5;

    // Each pass moves the plate by the current speed and then raises the speed up to 5, giving
    // offsets 0, 1, 3, 6, 10, 15 and from there 5 more each time. Below the scene's edge the fall
    // is recorded, so later updates show the plate as gone.
    void fall() {
        bitmapY += _speed;
        if (_speed < TOP_SPEED) ++_speed;
        if (bitmapY <= SCENE_SIZE.height) return;
        _speed = 0;
        data().plateDropped = true;
        show("gone");
    }

    int _speed = 0;
};

class EngineeringDoor2 : public Room {
public:
    explicit EngineeringDoor2(Game& game)
        : Room(game, {.name = "EngineeringDoor2", .picture = "engineeringdoor2"_pic}) {
        add<HotSpot>({.name = "EngineeringDoor2Exit",
                      .hitMap = "engineeringdoor2_exit_HM"_hit,
                      .when = [this] { return !data().engineeringWelded; },
                      .effect = [this](Point) { stepBack(); }});
        add<Torch>();
        add<Glow>();
        add<Handle>();
        add<InnerPlate>();
    }

    void init() override {
        inventoryEnabled = true;
        // Both tests are needed: the flag belongs to the game data and the particles to this
        // screen, so either can be there without the other. The plate is made before the base
        // enters the room.
        if (!data().engineeringParticlesGenerated || !particles.generated()) generatePlate();
        Room::init();
    }

private:
    void generatePlate() {
        Random& noise = game.host.noise();
        particles.generate(plateArea(game), game.library["engineeringdoor2_plate_particles"_pic].picture(), size(),
                           noise);
        primePlate(particles, noise);
        data().engineeringParticlesGenerated = true;
    }

    void stepBack() {
        // A stroke that ends over the exit is not a wish to leave.
        if (!game.holding("plasmaTorchFueled")) game.walkTo("EngineeringDoor1");
    }
};

}  // namespace

LocationPtr makeEngineeringDoor2(Game& game) {
    return std::make_unique<EngineeringDoor2>(game);
}

}  // namespace gh::gravenhold3
