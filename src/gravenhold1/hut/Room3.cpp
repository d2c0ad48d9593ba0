// The window wall: the window with its latch, the two hidden keys, and the drawers with the tinderbox.

#include "gravenhold1/hut/Hut.h"
#include "gravenhold1/hut/Planks.h"

namespace gh::gravenhold1 {
namespace {

class LocationRoom3 : public Screen {
public:
    explicit LocationRoom3(Game& episode);

    void init() override {
        updateElements();
        // No loudness is given for the pot, so it takes the default of 0 and only the fire is
        // heard at this wall.
        playFireSounds(*this, 0.25);
    }

    // Null until the end of the constructor; the window follows it when planks are laid.
    Planks* planks = nullptr;

private:
    void turnLatch();
    void search(bool GameData::*found, InventoryItem& key, Point from, std::string_view text);
    void lookAtCandle();
};

// The window is the counterpart of the door in Room1, but its lock is a separate hook on the wall,
// and nothing but planks can be put against it.
class ElementRoom3Window : public Own<HotSpot> {
public:
    explicit ElementRoom3Window(LocationRoom3& room) : ElementOf(room, {.name = "ElementRoom3Window"}), _room(room) {
        setSheet("room3Window"_pic, {{"open", 0}, {"closed", 1}, {"closed2", 2}});
    }

    void update() override {
        const bool shut = data().windowClosed;
        if (shut) {
            // The two shut looks differ in the latch, so turning it has to be followed by an
            // update.
            show(data().windowLocked ? "closed2" : "closed");
        } else {
            show("open");
        }
        setHitMap(shut ? "room3Window2HM"_hit : "room3Window1HM"_hit);
        // Replaces the 0.5 given to the constructor: the room is darker with the window shut.
        _room.ambientLight = shut ? 0.4 : 0.8;
    }

private:
    void use(Point /*at*/) override {
        if (data().windowClosed) {
            tryShutWindow();
        } else {
            swing();
        }
        // The pause survives the update that follows, because this class's update() leaves active
        // alone.
        rest(*this);
        // The whole room is updated and not just the window, since the hook can be used only while
        // the window is shut.
        _room.updateElements();
    }

    // Called with the window shut. Held planks are laid whether or not the latch is on. After that
    // the latch, the loose planks and the nailed ones hold it in this order, and the window opens
    // only if none of them does.
    void tryShutWindow() {
        if (game.holding("planks")) {
            _room.planks->lay();
        } else if (data().windowLocked) {
            say("It's locked.");
            game.play("soundLocked02"_snd);
        } else if (data().boardsWindowPlaced) {
            say("It's blocked");
        } else if (data().windowBoarded) {
            // Nailing clears boardsWindowPlaced, so loose and nailed planks need tests of their
            // own.
            say("It's blocked for good.");
        } else {
            swing();
        }
    }

    void swing() {
        data().windowClosed = !data().windowClosed;
        game.play("soundOpen"_snd);
    }

    LocationRoom3& _room;
};

// A drawer that opens and shuts on a click. It keeps no state: the setup names a flag of the
// record, and the look and the clickable area are derived from it.
class Drawer : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName shutHitMap;
        HitMapName openHitMap;
        bool GameData::*open = nullptr;
    };

    // The name is copied for the base before the setup is moved into the member, since bases are
    // initialised first.
    Drawer(Location& location, Setup setup) : ElementOf(location, {.name = setup.name}), _drawer(std::move(setup)) {
        setSheet(_drawer.sheet, {{"closed", 0}, {"open", 1}});
    }

    void update() override {
        const bool open = data().*_drawer.open;
        show(open ? "open" : "closed");
        // An open drawer has an area of its own, so both hit maps must be given.
        setHitMap(open ? _drawer.openHitMap : _drawer.shutHitMap);
    }

private:
    void use(Point /*at*/) override {
        // A reference into the record, so the flip below is stored at once.
        bool& open = data().*_drawer.open;
        open = !open;
        game.play("soundDrawer"_snd);
        locationReference.updateElements();  // what lies in the drawer comes and goes with it
    }

    Setup _drawer;
};

LocationRoom3::LocationRoom3(Game& episode)
    : Screen(episode, {.name = "Room3", .picture = "room3"_pic, .lightType = 2, .ambientLight = 0.5}) {
    addOwn<ElementRoom3Window>(*this);
    // The latch can be turned only while the window is shut, and a locked window does not open. So
    // a window that starts unlocked is never both open and locked.
    add<HotSpot>({.name = "ElementRoom3Hook",
                  .hitMap = "room3HookHM"_hit,
                  .when = [this] { return data().windowClosed; },
                  .effect = [this](Point) { turnLatch(); }});
    add<HutWaypoint>({.name = "ElementRoom3WaypointLeft", .turn = Turn::Left, .target = "Room2"});
    add<HutWaypoint>({.name = "ElementRoom3WaypointRight", .turn = Turn::Right, .target = "Room4"});
    add<Remark>({.name = "ElementRoom3Bed", .hitMap = "room3BedHM"_hit, .text = "A bed."});
    // This is the key for the door in Room1. The coat has no sheet, and the point says where the
    // key comes from on its way to the inventory.
    add<HotSpot>({.name = "ElementRoom3Coat", .hitMap = "room3CoatHM"_hit, .effect = [this](Point) {
                      search(&GameData::key1Taken, game.itemKey1, {147, 68}, "There was a key in one of the pockets.");
                  }});
    add<Remark>({.name = "ElementRoom3Pot", .hitMap = "room3PotHM"_hit, .text = "It's empty."});
    // This one fits the chest in Room4.
    add<HotSpot>({.name = "ElementRoom3UnderBed", .hitMap = "room3UnderBedHM"_hit, .effect = [this](Point) {
                      search(&GameData::key2Taken, game.itemKey2, {147, 128}, "There was something under the bed...");
                  }});
    add<HotSpot>(
        {.name = "ElementRoom3Candle", .hitMap = "room3CandleHM"_hit, .effect = [this](Point) { lookAtCandle(); }});
    // The four drawers differ in names, pictures and flags. Only the third holds something.
    add<Drawer>({.name = "ElementRoom3Szuflada1",
                 .sheet = "room3Szuflada1"_pic,
                 .shutHitMap = "room3Szuflada1HM"_hit,
                 .openHitMap = "room3Szuflada1HMb"_hit,
                 .open = &GameData::szuflada1});
    add<Drawer>({.name = "ElementRoom3Szuflada2",
                 .sheet = "room3Szuflada2"_pic,
                 .shutHitMap = "room3Szuflada2HM"_hit,
                 .openHitMap = "room3Szuflada2HMb"_hit,
                 .open = &GameData::szuflada2});
    add<Drawer>({.name = "ElementRoom3Szuflada3",
                 .sheet = "room3Szuflada3"_pic,
                 .shutHitMap = "room3Szuflada3HM"_hit,
                 .openHitMap = "room3Szuflada3HMb"_hit,
                 .open = &GameData::szuflada3});
    add<Drawer>({.name = "ElementRoom3Szuflada4",
                 .sheet = "room3Szuflada4"_pic,
                 .shutHitMap = "room3Szuflada4HM"_hit,
                 .openHitMap = "room3Szuflada4HMb"_hit,
                 .open = &GameData::szuflada4});
    // Lies in the third drawer and is seen only while that is open. The drawer updates the whole
    // room after each click, so the condition is read again.
    add<PickUp>({.name = "ElementRoom3Tinderbox",
                 .sheet = "room3Tinderbox"_pic,
                 .hitMap = "room3TinderboxHM"_hit,
                 .item = &game.itemTinderbox,
                 .taken = &GameData::tinderboxTaken,
                 .sound = "soundBox"_snd,
                 .text = "I've found a tinderbox.",
                 .visible = [this] { return data().szuflada3; }});
    // Needs no onTakenBack, unlike the planks at the door, because the window's area does not
    // depend on them.
    planks = &add<Planks>({.name = "ElementRoom3Planks",
                           .sheet = "room3Planks"_pic,
                           .hitMap = "room3PlanksHM"_hit,
                           .placed = &GameData::boardsWindowPlaced,
                           .nailed = &GameData::windowBoarded});
}

void LocationRoom3::turnLatch() {
    // Turns the latch to and fro without a key and without a look at the planks. Even a window
    // with planks on it can be locked or unlocked.
    data().windowLocked = !data().windowLocked;
    updateElements();
}

/// Unlike a thing picked up, a place that has been searched stays hot.
void LocationRoom3::search(bool GameData::*found, InventoryItem& key, Point from, std::string_view text) {
    // A second search ends here without a word, so the key cannot be handed out twice.
    if (data().*found) return;
    data().*found = true;
    game.inventory.addItem(key, from);
    game.mainLabel.type(text);
    game.play("soundKey"_snd);
}

void LocationRoom3::lookAtCandle() {
    // The tinderbox is not used up here; it is needed for the fireplace in Room2.
    game.mainLabel.type(game.holding("tinderbox") ? "That would be a waste of a tinderbox." : "A candle.");
}

}  // namespace

LocationPtr makeRoom3(Game& game) {
    return std::make_unique<LocationRoom3>(game);
}

}  // namespace gh::gravenhold1
