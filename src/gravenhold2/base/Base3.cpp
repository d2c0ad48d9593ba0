// The back room: the shovel, and the padlocked hatch to the cellar.

#include "gravenhold2/Gun.h"
#include "gravenhold2/kinds/Hideout.h"
#include "shell/Decision.h"

namespace gh::gravenhold2 {
namespace {

// A click moves the hatch on by one step: unlocked, it opens; open, it leads down to "Piwnica".
// While it is locked, clicks only rattle it, since the unlocking is done by Padlock.
class Hatch : public Own<HotSpot> {
public:
    explicit Hatch(Location& room)
        : ElementOf(room, {.name = "Hatch", .hitMap = "hatch_HM"_hit, .captionHold = 1, .onPress = true}) {
        setSheet("hatch"_pic, {{"locked", 0}, {"unlocked", 1}, {"open", 2}});
    }

    void update() override {
        // Open is tested first because baseHatchUnlocked stays true after the opening.
        if (data().baseHatchOpen) {
            show("open");
        } else {
            show(data().baseHatchUnlocked ? "unlocked" : "locked");
        }
        active = !data().ending;
    }

private:
    void hover() override {
        if (!data().baseHatchOpen) showCaption("A hatch");
    }

    void use(Point /*at*/) override {
        if (!data().baseHatchUnlocked) {
            game.play("metalbang"_snd);
            coolDown(*this, 1);
            say("It's locked.", 1);
        } else if (!data().baseHatchOpen) {
            data().baseHatchOpen = true;
            game.play("valve"_snd);
            locationReference.updateElements();
        } else {
            game.setNextLocation("Piwnica");
            game.playWalkSound(walk::Ladder);
        }
    }
};

/// It has no picture of its own: the hatch's sheet shows it.
class Padlock : public Own<HotSpot> {
public:
    // The room owns both elements. The padlock keeps a reference to the hatch so that it can
    // switch it off for a while, so the hatch has to be added before it.
    Padlock(Location& room, Element& hatch)
        : ElementOf(room, {.name = "Padlock", .hitMap = "lock_HM"_hit, .caption = "A padlock", .captionHold = 1}),
          _hatch(hatch) {}

    void update() override { active = !data().baseHatchUnlocked && !data().ending; }

private:
    void use(Point /*at*/) override {
        // Both hot areas go quiet while the answer is given, so that further clicks reach neither
        // the padlock nor the hatch. The delayed update at the end brings back whatever the record
        // allows: the hatch by day, and the padlock if it still holds.
        active = _hatch.active = false;
        if (game.holding("shovel")) {
            say("Can't break it with this...");
            game.play("crash5"_snd);
        } else if (game.holding("mcutter")) {
            say("There...");
            // The cutter stays in the bar, as no flag marks it as used up.
            breakOpen();
        } else if (game.holding("key")) {
            say("This key doesn't fit in here...");
            game.play("locked01"_snd);
        } else if (game.holding("gun")) {
            askToShoot();
        } else if (game.selectedItem.empty()) {
            say("I have to find a way to open it.");
        }
        locationReference.delayedCall(2, [this] { locationReference.updateElements(); });
    }

    void askToShoot() {
        // fireGun takes a bullet off without looking at the count, so an empty gun must be stopped
        // here.
        if (data().ammo == 0) {
            remark(NO_AMMO);
            return;
        }
        // Shooting costs no minutes, so this asks directly and not through askTask. After a Yes,
        // fireGun returns the gun to the bar.
        game.ask(shootingQuestion("the padlock")).onYes = [this] {
            fireGun(game);
            breakOpen();
        };
    }

    // The common end for the cutter and the gun. The flag is set before the update, which then
    // drops the padlock, shows the hatch as unlocked and makes it clickable at once, without
    // waiting for the delayed update.
    void breakOpen() {
        game.play("click01"_snd);
        game.play("crash5"_snd);
        data().baseHatchUnlocked = true;
        locationReference.updateElements();
    }

    Element& _hatch;
};

class Base3 : public Hideout {
public:
    explicit Base3(Game& episode)
        : Hideout(episode, {.name = "Base3", .picture = "base3"_pic, .lightType = 1, .ambientLight = 0.6}) {
        addWay("Base3Waypoint1", "wapoint_right"_hit, "Base2", walk::Floor);
        add<PickUp>({.name = "Base3Shovel",
                     .sheet = "base3_spade"_pic,
                     .hitMap = "spade_HM"_hit,
                     .caption = "A shovel",
                     .captionHold = 1,
                     .item = &game.itemShovel,
                     .taken = &GameData::shovelTaken,
                     .sound = "pickaxe01"_snd,
                     .when = byDay(),
                     .updatesRoom = true});
        Element& hatch = add<Hatch>();
        add<Padlock>(hatch);
        addNight(ResultText::Room::Base3);
    }
};

}  // namespace

LocationPtr makeBase3(Game& game) {
    return std::make_unique<Base3>(game);
}

}  // namespace gh::gravenhold2
