// The bunk room, where the suit is waiting.

#include "gravenhold3/kinds/Flicker.h"
#include "gravenhold3/kinds/Locker.h"
#include "gravenhold3/kinds/Room.h"
#include "gravenhold3/kinds/Stars.h"

namespace gh::gravenhold3 {
namespace {

/// Until he has faced the suit, the pilot has eyes for nothing else.
bool canSearch(const GameData& data) {
    return data.bedroomLight && data.bedroomAstronaut;
}

/// The dark, or the lamplight with the suit in it, which draws every click until the memory has come back.
class BedroomDarkness : public Own<Way> {
public:
    explicit BedroomDarkness(Location& location)
        : ElementOf(location, {.name = "BedroomDarkness", .hitMap = "black"_hit, .target = "Memory"}) {
        setSheet("bedroom_darkness"_pic, {{"dark", 0, 0, 5}, {"light", 1, 1, 5}});
        behindParticles = beforeLight = true;
    }

    void update() override {
        show(data().bedroomLight ? "light" : "dark");
        active = data().bedroomLight && !data().bedroomAstronaut;
    }
};

class BedroomSwitch : public Own<HotSpot> {
public:
    explicit BedroomSwitch(Location& location)
        : ElementOf(location, {.name = "BedroomSwitch",
                               .hitMap = "bedroom_switch_HM"_hit,
                               .caption = "Light switch",
                               .when = [this] { return !data().bedroomLight; },
                               .pressing = Pressing::EndsPress}) {
        setSheet("bedroom_switch"_pic, {{"idle", 0, 0, 5}});
        behindParticles = beforeLight = true;
    }

private:
    void use(Point /*at*/) override {
        data().bedroomLight = true;
        game.lockInput(1);  // or letting go of the button would already start the memory
        game.play("computer_click3"_snd);
        locationReference.updateElements();
        if (!data().bedroomScare) game.play("stab"_snd);
        data().bedroomScare = true;
    }
};

/// The way out, under its failing tube.
class BedroomDoor : public Own<Flicker> {
public:
    explicit BedroomDoor(Location& location)
        : ElementOf(
              location,
              {.name = "BedroomDoor", .sheet = "bedroom_door"_pic, .darkCount = 5, .litCount = 3, .volume = 0.4}) {
        setHitMap("bedroom_door_HM"_hit);
        active = true;
    }

    void action(Point /*at*/, bool /*press*/) override {
        data().previousLocation = locationReference.name();
        game.walkTo("Quarters2");
    }
};

/// The crew's lockers can be shut again.
class CrewLocker : public Locker {
public:
    CrewLocker(Location& location, const Setup& setup) : Locker(location, setup) { behindParticles = true; }

    void update() override {
        Locker::update();
        active = canSearch(data());
    }

private:
    void use(Point at) override {
        Locker::use(at);
        coolDown(*this, 1);
    }
};

/// The captain's locker, which leaves a gap in its hit map while his card lies there.
class BedroomLocker1 : public CrewLocker {
public:
    explicit BedroomLocker1(Location& location)
        : CrewLocker(location, {.name = "BedroomLocker1",
                                .sheet = "bedroom_locker1"_pic,
                                .hitMap = "bedroom_locker1_HM"_hit,
                                .open = &GameData::bedroomLocker1}) {}

    void update() override {
        CrewLocker::update();
        const bool cardInView = data().bedroomLocker1 && !data().captainsCardTaken;
        setHitMap(cardInView ? "bedroom_locker1_HMb"_hit : "bedroom_locker1_HM"_hit);
    }
};

class BedroomCard : public Own<PickUp> {
public:
    BedroomCard(Location& location, InventoryItem& card)
        : ElementOf(location, {.name = "BedroomCard",
                               .sheet = "bedroom_card"_pic,
                               .hitMap = "bedroom_card_HM"_hit,
                               .caption = "Captain's access card",
                               .item = &card,
                               .taken = &GameData::captainsCardTaken,
                               .sound = "cloth01"_snd,
                               .frameTime = 5,
                               .visible = [this] { return data().bedroomLocker1; },
                               .when = [this] { return canSearch(data()); },
                               .updatesRoom = true}) {
        behindParticles = true;
    }

private:
    void use(Point at) override {
        PickUp::use(at);
        game.lockInput(2);  // or letting go of the button would shut the locker
    }
};

/// The looped sound is left alone: the hum of the memory follows the pilot back in here.
class Bedroom : public Room {
public:
    explicit Bedroom(Game& owner)
        : Room(owner, {.name = "Bedroom", .picture = "bedroom"_pic, .lightType = 11, .ambientLight = 0.8}) {
        add<Stars>();
        add<Backdrop>("BedroomTlo", "bedroom"_pic);
        add<BedroomDarkness>();
        add<BedroomSwitch>();
        add<BedroomDoor>();
        add<CrewLocker>({.name = "BedroomLocker3",
                         .sheet = "bedroom_locker3"_pic,
                         .hitMap = "bedroom_locker3_HM"_hit,
                         .open = &GameData::bedroomLocker3});
        add<CrewLocker>({.name = "BedroomLocker2",
                         .sheet = "bedroom_locker2"_pic,
                         .hitMap = "bedroom_locker2_HM"_hit,
                         .open = &GameData::bedroomLocker2});
        add<BedroomLocker1>();
        add<BedroomCard>(game.itemCard2);
    }
};

}  // namespace

LocationPtr makeBedroom(Game& game) {
    return std::make_unique<Bedroom>(game);
}

}  // namespace gh::gravenhold3
