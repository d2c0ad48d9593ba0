// The fireplace wall: the fire, the pot in which the potion is brewed, the journal and the way to the cellar.

#include <algorithm>

#include "engine/SoundPlayers.h"
#include "gravenhold1/hut/Hut.h"

namespace gh::gravenhold1 {
namespace {

// Joins the fireplace and the pot, which both reach back into the room: the one to light it, the
// other to silence the boiling.
class LocationRoom2 : public Screen {
public:
    explicit LocationRoom2(Game& episode);

    // Without a lit fire playHearth() starts nothing, so the same call serves a cold and a warm
    // room.
    void init() override {
        updateElements();
        playHearth();
    }

    // To be called after tinderboxUsed has been set, since playFireSounds returns at once without
    // it. The fireplace can be lit just once, so the loops are not started twice from here.
    void lightFire() {
        lightType = 3;
        ambientLight = 0.75;
        playHearth();
    }

    /// The pot is the second sound of a lit hearth.
    void stopBoiling() {
        // playFireSounds starts the fire first and the pot second, so with two sounds the last one
        // is the pot. With a single sound it is the fire, which must go on burning.
        if (sounds().size() > 1) sounds().back()->stop(true);
    }

private:
    void playHearth() { playFireSounds(*this, 1, 0.5); }
    void readJournal();
};

class ElementRoom2Fireplace : public Own<HotSpot> {
public:
    explicit ElementRoom2Fireplace(LocationRoom2& room)
        : ElementOf(room, {.name = "ElementRoom2Fireplace", .hitMap = "room2FireplaceHM"_hit}), _room(room) {
        setSheet("room2Fireplace"_pic, {{"empty", 0}, {"logs", 1}, {"fire", 2, 5, 3}});
    }

    void update() override {
        // The fire is tested first because logsUsed stays true after the lighting.
        if (data().tinderboxUsed) {
            show("fire");
        } else {
            show(data().logsUsed ? "logs" : "empty");
        }
    }

private:
    void use(Point /*at*/) override {
        // Logs first, then the tinderbox: a tinderbox held before an empty fireplace falls through
        // to the last branch and is not used up.
        if (data().tinderboxUsed) {
            say("Fire...");
        } else if (!data().logsUsed && game.holding("logs")) {
            feed(&GameData::logsUsed, "I've placed some logs in the fireplace...");
        } else if (data().logsUsed && game.holding("tinderbox")) {
            feed(&GameData::tinderboxUsed, "There... nice and warm.");
            // feed() has set tinderboxUsed by now, and lightFire() depends on that.
            _room.lightFire();
            game.play("soundLit"_snd);
        } else {
            say(data().logsUsed ? "The fireplace is filled with logs." : "The fireplace is empty.");
        }
    }

    // Uses up whatever item is selected, so the caller must have checked with holding() that it is
    // the right one.
    void feed(bool GameData::*used, std::string_view text) {
        data().*used = true;
        game.inventory.removeItem(game.selectedItem);
        update();
        say(text);
    }

    LocationRoom2& _room;
};

// One row for the pot: the name the inventory knows, the flag that tells it is in the water, and
// what is heard and said when it goes in.
struct Ingredient {
    std::string_view item;
    bool GameData::*used;
    SoundName sound;
    std::string_view text;
};

// The pot looks up the held item here and also counts the flags over the same rows, so a new row
// is both accepted and counted without further changes.
constexpr std::array<Ingredient, 4> INGREDIENTS{{
    {"herb", &GameData::herbUsed, "soundHerb"_snd, "I've put the herb in the pot."},
    {"spice", &GameData::spiceUsed, "soundSpice"_snd, "I've put the spice in the pot."},
    {"shroom", &GameData::shroomsUsed, "soundShroom"_snd, "I've put the mushroom in the pot."},
    {"root", &GameData::rootUsed, "soundHerb"_snd, "I've put the root in the pot."},
}};

/// Any three ingredients make a potion. Only the night tells whether the root has spoilt it.
class ElementRoom2Pot : public Own<HotSpot> {
public:
    explicit ElementRoom2Pot(LocationRoom2& room)
        : ElementOf(room, {.name = "ElementRoom2Pot", .hitMap = "room2PotHM"_hit}), _room(room) {
        // The pot has a single look. What is in it shows in the texts alone.
        setSheet("room2Pot"_pic, {{"empty", 0}});
    }

private:
    void use(Point /*at*/) override {
        // Gives the end of the table when the held item is no ingredient, or when nothing is held.
        const auto* held = std::ranges::find(INGREDIENTS, game.selectedItem, &Ingredient::item);
        // Counts what is already in the pot, from 0 to 4. The count is worked out from the flags,
        // so there is no second number to keep in step.
        const auto inside = std::ranges::count_if(INGREDIENTS, [this](const Ingredient& i) { return data().*i.used; });
        if (data().potionTaken) {
            say("The pot is empty.");
        } else if (held != INGREDIENTS.end()) {
            // Comes before the tests on the count, so a fourth ingredient can still be added to a
            // finished potion. With herb, spice and shroom inside, a held root goes in and the
            // count rises from 3 to 4.
            putIn(*held);
        } else if (inside == 0) {
            answer("I don't need any water from this pot.", "Water is boiling.", "The pot is filled with cold water.");
        } else if (inside < 3) {
            answer("It's not ready yet. Something is missing...", "It's boiling, but something is missing.",
                   "Some of the ingredients are placed in water.");
        } else if (game.holding("bottle") && data().tinderboxUsed) {
            // Needs three things at once: at least three ingredients, a lit fire and the bottle in
            // hand. The tinderbox flag stands for the heat.
            drawPotion();
        } else {
            // With the bottle in hand this is reached only when the fire is out, so the first text
            // can speak of heating.
            answer("I need to heat the potion first...", "Water is boiling... The potion seems ready.",
                   "The ingredients are placed in water.");
        }
    }

    // The bottle is asked about first and hides the temperature: its text is the same over a lit
    // and an unlit fire.
    void answer(std::string_view toTheBottle, std::string_view hot, std::string_view cold) {
        if (game.holding("bottle")) {
            say(toTheBottle);
        } else {
            say(data().tinderboxUsed ? hot : cold);
        }
    }

    void putIn(const Ingredient& ingredient) {
        data().*ingredient.used = true;
        game.inventory.removeItem(ingredient.item);
        game.play(ingredient.sound);
        game.play("soundSplash"_snd);
        say(ingredient.text);
    }

    // Setting potionTaken closes the pot for good, as use() tests it before everything else. It
    // also keeps playFireSounds from starting the boiling on a later visit.
    void drawPotion() {
        data().potionTaken = true;
        game.inventory.removeItem("bottle");
        game.inventory.addItem(game.itemPotion, {100, 100});
        say("I've taken the potion.");
        _room.stopBoiling();
    }

    LocationRoom2& _room;
};

LocationRoom2::LocationRoom2(Game& episode)
    : Screen(episode, {.name = "Room2", .picture = "room2"_pic, .lightType = 2, .ambientLight = 0.5}) {
    // These two take the room by its own type and not as a plain Location, because they call its
    // methods.
    addOwn<ElementRoom2Fireplace>(*this);
    addOwn<ElementRoom2Pot>(*this);
    add<Remark>({.name = "ElementRoom2Broom", .hitMap = "room2BroomHM"_hit, .text = "A broom. I don't need this."});
    add<Remark>({.name = "ElementRoom2Gun", .hitMap = "room2GunHM"_hit, .text = "It has no ammunition."});
    add<Remark>(
        {.name = "ElementRoom2Horns", .hitMap = "room2HornsHM"_hit, .text = "Antlers. A hunter must have lived here."});
    add<HotSpot>(
        {.name = "ElementRoom2Note", .hitMap = "room2PaperHM"_hit, .effect = [this](Point) { readJournal(); }});
    add<HutWaypoint>({.name = "ElementRoom2WaypointCellar",
                      .hitMap = "room2WaypointCellarHM"_hit,
                      .target = "Cellar",
                      .walkSound = 0});
    add<HutWaypoint>({.name = "ElementRoom2WaypointLeft", .turn = Turn::Left, .target = "Room1"});
    add<HutWaypoint>({.name = "ElementRoom2WaypointRight", .turn = Turn::Right, .target = "Room3"});
    add<PickUp>({.name = "ElementRoom2Bottle",
                 .sheet = "room2Bottle"_pic,
                 .hitMap = "room2BottleHM"_hit,
                 .item = &game.itemGlass,
                 .taken = &GameData::glassTaken,
                 .sound = "soundGlass"_snd});
}

// Shares its way out with no waypoint, so the refusal of a tied or chained player does not apply
// to the journal.
void LocationRoom2::readJournal() {
    game.setNextLocation("Journal");
    game.mainLabel.type("It's my journal.");
    game.play("soundPaper01"_snd);
}

}  // namespace

LocationPtr makeRoom2(Game& game) {
    return std::make_unique<LocationRoom2>(game);
}

}  // namespace gh::gravenhold1
