// The front wall: the door and all that can be put against it, the rope, and the way out to the yard.

#include "gravenhold1/hut/Hut.h"
#include "gravenhold1/hut/Planks.h"

namespace gh::gravenhold1 {
namespace {

// The door, the planks, the wardrobe and the way out act on one another, so the room keeps
// pointers to them. They are null until the constructor has filled them, and no element may follow
// them before that.
class LocationRoom1 : public Screen {
public:
    explicit LocationRoom1(Game& episode);

    HotSpot* door = nullptr;
    Planks* planks = nullptr;
    HotSpot* wardrobe = nullptr;
    HutWaypoint* wayOut = nullptr;
};

// The door reads four flags of the record. It changes doorClosed and doorLocked itself, while
// boardsDoorPlaced and doorBoarded are written by the planks.
class ElementRoom1Door : public Own<HotSpot> {
public:
    explicit ElementRoom1Door(LocationRoom1& room) : ElementOf(room, {.name = "ElementRoom1Door"}), _room(room) {
        // The callback of the knock entry lifts _cooldown, so that a later click on the locked
        // door rattles again.
        setSheet("room1Door"_pic,
                 {{"open", 0}, {"closed", 1}, {"knock", 1, 2, 15, End::Hold, [this] { _cooldown = false; }}});
    }

    void update() override {
        const bool shut = data().doorClosed;
        _cooldown = false;
        show(shut ? "closed" : "open");
        if (shut) {
            // A shut door has another clickable area once planks are laid against it. Laying them
            // and taking them back switch between the same two areas without a full update.
            setHitMap(data().boardsDoorPlaced ? "room1Door3HM"_hit : "room1Door2HM"_hit);
        } else {
            setHitMap("room1Door1HM"_hit);
        }
        _room.ambientLight = shut ? 0.4 : 0.8;
        // The yard can be reached only while the door stands open.
        _room.wayOut->active = !shut;
    }

private:
    void use(Point /*at*/) override {
        // The order of the tests is the rule. An open door can only be shut; held planks or key1
        // come before the state of the lock; the lock comes before the planks. A door that is
        // shut, locked and has loose planks therefore ends in knock() when the hand is empty.
        if (!data().doorClosed) {
            swing("soundClose"_snd);
        } else if (game.holding("planks")) {
            _room.planks->lay();
            setHitMap("room1Door3HM"_hit);
        } else if (game.holding("key1")) {
            turnKey();
        } else if (data().doorLocked) {
            knock();
        } else if (data().doorBoarded) {
            say("Looks like I'm trapped here now.");
        } else if (data().boardsDoorPlaced) {
            say("It's blocked.");
        } else {
            swing("soundOpen"_snd);
        }
    }

    void swing(SoundName sound) {
        data().doorClosed = !data().doorClosed;
        game.play(sound);
        update();
        // The wardrobe looks different beside an open door, so it has to follow the swing.
        _room.wardrobe->update();
    }

    void turnKey() {
        // The key stays in the inventory, so the door can be locked and unlocked again and again.
        data().doorLocked = !data().doorLocked;
        say(data().doorLocked ? "I've locked the door..." : "I've unlocked the door...");
        game.play("soundUnlock"_snd);
    }

    void knock() {
        say("It's locked.");
        // The text is repeated on a quick second click, but the sound and the movement are not
        // started anew.
        if (_cooldown) return;
        _cooldown = true;
        game.play("soundLocked02"_snd);
        show("knock");
    }

    LocationRoom1& _room;
    bool _cooldown = false;  ///< A knock is under way.
};

/// The wardrobe. In its place it has two looks, because the open door covers its edge.
class ElementRoom1Szafa : public Own<HotSpot> {
public:
    explicit ElementRoom1Szafa(LocationRoom1& room) : ElementOf(room, {.name = "ElementRoom1Szafa"}), _room(room) {
        setSheet("room1Szafa"_pic, {{BEHIND_OPEN_DOOR, 7},
                                    {BESIDE_SHUT_DOOR, 0},
                                    {BLOCKING, 3},
                                    {"block", 0, 3, 3, End::Hold},
                                    {"unblock", 3, 6, 3, End::Hold}});
    }

    void update() override {
        settle();
        if (data().doorBlocked) {
            show(BLOCKING);
        } else {
            show(data().doorClosed ? BESIDE_SHUT_DOOR : BEHIND_OPEN_DOOR);
        }
    }

private:
    // These are names of looks in the sheet, not frame numbers: the look named "2" is frame 3.
    static constexpr const char* BEHIND_OPEN_DOOR = "0";
    static constexpr const char* BESIDE_SHUT_DOOR = "1";
    static constexpr const char* BLOCKING = "2";

    void use(Point /*at*/) override {
        // Pulling the wardrobe away is allowed at once; pushing it in front needs a shut door
        // without loose planks. With the door shut and no planks the test is false and the
        // wardrobe moves. Nailed planks don't hinder it, since nailing clears boardsDoorPlaced.
        if (!data().doorBlocked && (!data().doorClosed || data().boardsDoorPlaced)) {
            say("I could push this but it's blocked.");
            return;
        }
        data().doorBlocked = !data().doorBlocked;
        // settle() is called here and not update(), which would show the resting look instead of
        // the movement.
        settle();
        show(data().doorBlocked ? "block" : "unblock");
        game.play("soundPush"_snd);
    }

    void settle() {
        setHitMap(data().doorBlocked ? "room1Szafa2HM"_hit : "room1Szafa1HM"_hit);
        // The door takes no clicks behind the wardrobe, so it stays shut for as long as it is
        // blocked.
        _room.door->active = !data().doorBlocked;
    }

    LocationRoom1& _room;
};

LocationRoom1::LocationRoom1(Game& episode)
    : Screen(episode, {.name = "Room1", .picture = "room1"_pic, .lightType = 2, .ambientLight = 0.75}) {
    door = &addOwn<ElementRoom1Door>(*this);
    // onTakenBack can name the shut door's area outright: planks are laid only on a shut door, and
    // the door does not swing while they lie there.
    planks = &add<Planks>({.name = "ElementRoom1Planks",
                           .sheet = "room1Planks"_pic,
                           .hitMap = "room1PlanksHM"_hit,
                           .placed = &GameData::boardsDoorPlaced,
                           .nailed = &GameData::doorBoarded,
                           .onTakenBack = [this] { door->setHitMap("room1Door2HM"_hit); }});
    wardrobe = &addOwn<ElementRoom1Szafa>(*this);
    wayOut = &add<HutWaypoint>(
        {.name = "ElementRoom1WaypointOutside", .hitMap = "room1WaypointOutsideHM"_hit, .target = "Outside"});
    add<PickUp>({.name = "ElementRoom1Rope",
                 .sheet = "room1Rope"_pic,
                 .hitMap = "room1RopeHM"_hit,
                 .item = &game.itemRope,
                 .taken = &GameData::ropeTaken,
                 .sound = "soundRustle01"_snd});
    add<HutWaypoint>({.name = "ElementRoom1WaypointLeft", .turn = Turn::Left, .target = "Room4"});
    add<HutWaypoint>({.name = "ElementRoom1WaypointRight", .turn = Turn::Right, .target = "Room2"});
}

}  // namespace

LocationPtr makeRoom1(Game& game) {
    return std::make_unique<LocationRoom1>(game);
}

}  // namespace gh::gravenhold1
