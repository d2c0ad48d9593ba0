#include "gravenhold3/airlock/Chamber.h"

namespace gh::gravenhold3 {
namespace {

constexpr int TIMER_ABORTED = 10000;

class AirlockSuit : public Own<HotSpot> {
public:
    explicit AirlockSuit(Location& location)
        : Own<HotSpot>(location, {.name = "AirlockSuit", .hitMap = "airlock_suit_HM"_hit, .caption = "A space suit"}) {
        setSheet("airlock_suit"_pic, {{"present", 0, 0, 5}, {"taken", 1, 1, 50, End::Hold}});
        behindParticles = true;
    }

    void update() override {
        const bool present = !data().suitTaken && !purged(data());
        show(present ? "present" : "taken");
        active = present && !data().airlockComputer;
    }

private:
    void use(Point at) override {
        if (!game.holdingCard()) {
            say("I need an access card to open the casing...!");
            return;
        }
        data().suitTaken = true;
        game.inventory.addItem(game.itemSuit, at);
        game.play("cloth01"_snd);
        say("This can be useful...");
        locationReference.updateElements();
    }
};

/// The player is blown out of the ship.
class AirlockOpen : public Own<> {
public:
    explicit AirlockOpen(Location& location) : Own<>(location, "AirlockOpen") {
        // The empty rest frame has no frame time, so that the blast covers the room before its layers vanish.
        setSheet("airlockopen_4x8"_pic, {{"normal", 31, 31, 0}, {"die", 0, 31, 1, End::Hold, [this] { driftOff(); }}});
        behindParticles = true;
    }

    void update() override {
        if (purgeBegins(data())) {
            show("die");
            game.play("dooropen1"_snd);
            game.play("wind1"_snd);
        } else if (!purged(data())) {
            show("normal");
        }
    }

private:
    void driftOff() {
        show("normal");
        locationReference.delayedCall(2, [this] { game.setNextLocation("ResultsStart"); });
    }
};

class AirlockComputer : public Own<HotSpot> {
public:
    explicit AirlockComputer(Location& location) : Own<HotSpot>(location, {.name = "AirlockComputer"}) {
        setSheet("computer_airlock"_pic, {{"off", 12, 12, 5},
                                          {"on", 0, 0, 5},
                                          {"safety", 1, 1, 5},
                                          {"abortUnable", 2, 2, 5},
                                          {"openUnable", 3, 3, 5},
                                          {"extOpen", 7, 7, 5},
                                          {"intOpen", 8, 8, 5},
                                          {"intClosed2", 9, 9, 5},
                                          {"intClosed", 10, 10, 5}});
        behindParticles = true;
        beforeLight = true;
    }

    void update() override {
        locationReference.lightType = data().airlocokIntClosed ? 1 : 2;
        setHitMap(data().airlockComputer ? "airlock_computer5_HM"_hit : "airlock_computer_HM"_hit);
        show(page());
    }

private:
    std::string_view page() const {
        if (!data().airlockComputer) return "off";
        if (!data().airlockTrap) return "on";
        if (!data().airlocokIntClosed) return "intOpen";
        if (data().airlocokPressure) return "intClosed";
        return data().airlocokExtClosed ? "intClosed2" : "extOpen";
    }

    void use(Point /*at*/) override {
        if (!timeToAct(data())) return;
        data().airlockComputer = !data().airlockComputer;
        game.play("click01"_snd);
        game.play(data().airlockComputer ? "computer_click2"_snd : "computer_click1"_snd);
        locationReference.updateElements();
    }
};

/// A row of the computer. It means one thing during the countdown and another after it.
class AirlockOption : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        Callback duringCountdown;
        Condition interlock;  ///< If given, the row is dead after the abort unless this holds.
        std::function<void(GameElement& row)> afterAbort;
    };

    AirlockOption(Location& location, Setup setup)
        : Own<HotSpot>(location, {.name = setup.name, .hitMap = setup.hitMap}), _row(std::move(setup)) {}

    void update() override {
        active = data().airlockComputer && (!data().airlockTrap || !_row.interlock || _row.interlock());
    }

private:
    void use(Point /*at*/) override {
        if (data().airlockTrap) {
            _row.afterAbort(*this);
        } else {
            _row.duringCountdown();
        }
    }

    Setup _row;
};

class AirlockWaypointInt : public Own<HotSpot> {
public:
    explicit AirlockWaypointInt(Location& location)
        : Own<HotSpot>(location, {.name = "AirlockWaypointInt", .hitMap = "bottomwaypoint_HM"_hit}) {}

    void update() override { active = !data().airlockComputer && timeToAct(data()); }

private:
    void use(Point /*at*/) override {
        if (!data().airlockTrap) {
            game.play("metalbang"_snd);
            say("It's locked!");
            coolDown(*this, 1);
        } else if (data().airlocokIntClosed) {
            say("The door is locked.");
        } else {
            game.walkTo("Corridor2");
            game.takeOffSuit();
        }
    }
};

class Airlock : public Screen {
public:
    explicit Airlock(Game& owner)
        : Screen(owner, {.name = "Airlock", .picture = "black"_pic, .lightType = 1, .ambientLight = 0.8}) {
        addChamberWalls(*this);
        add<AirlockSuit>();
        add<AirlockDoor>();
        addChamberLamps(*this);
        add<AirlockOpen>();
        _computer = &add<AirlockComputer>();
        add<AirlockOption>(
            {.name = "AirlockComputer1",
             .hitMap = "airlock_computer1_HM"_hit,
             .duringCountdown = [this] { purgeNow(); },
             .afterAbort = [this](GameElement&) { game.mainLabel.type("No... I've had enough of that."); }});
        add<AirlockOption>(
            {.name = "AirlockComputer2",
             .hitMap = "airlock_computer2_HM"_hit,
             .duringCountdown = [this] { refuse("openUnable"); },
             .interlock = [this] { return data().airlocokPressure; },
             .afterAbort = [this](GameElement& row) { toggle(row, data().airlocokIntClosed, "dooropen1"_snd); }});
        add<AirlockOption>(
            {.name = "AirlockComputer3",
             .hitMap = "airlock_computer3_HM"_hit,
             .duringCountdown = [this] { abortCountdown(); },
             .interlock = [this] { return !data().airlocokPressure; },
             .afterAbort = [this](GameElement& row) { toggle(row, data().airlocokExtClosed, "dooropen1"_snd); }});
        add<AirlockOption>({.name = "AirlockComputer4",
                            .hitMap = "airlock_computer4_HM"_hit,
                            .duringCountdown = [this] { engageSafety(); },
                            .interlock = [this] { return data().airlocokIntClosed && data().airlocokExtClosed; },
                            .afterAbort = [this](GameElement& row) { cyclePressure(row); }});
        add<AirlockWaypointInt>();
        auto& titleCard = add<GameElement>("TitleCard");
        titleCard.setSheet("title_2"_pic, {{"hide", 1, 1, 5}});
        titleCard.behindParticles = true;
    }

    void init() override {
        game.panic();
        inventoryEnabled = data().airlockTrap;
        game.setLoopedSound(data().suitON ? "suit_breathing"_snd : SoundName{}, 0.5);
        updateElements();
    }

private:
    void purgeNow() {
        data().airlockTimer = 1;
        switchOff();
    }

    void refuse(std::string_view notice) {
        _computer->show(notice);
        game.play("fail1"_snd);
    }

    void engageSafety() {
        data().airlockSafety = true;
        _computer->show("safety");
        game.play("computer_click1"_snd);
    }

    void abortCountdown() {
        if (!data().airlockSafety) {
            refuse("abortUnable");
            return;
        }
        data().airlockTrap = true;
        data().airlockTimer = TIMER_ABORTED;
        game.dialogLabel.type(" ");
        switchOff();
    }

    void switchOff() {
        data().airlockComputer = false;
        game.play("computer_click2"_snd);
        updateElements();
    }

    void cyclePressure(GameElement& row) {
        if (data().suitON) {
            toggle(row, data().airlocokPressure, "wind1"_snd);
        } else {
            game.mainLabel.type("Without a space suit that would be suicide...");
        }
    }

    /// The row rests for a moment afterwards, so that a double click does not undo itself.
    void toggle(GameElement& row, bool& sealed, SoundName machinery) {
        sealed = !sealed;
        game.play(sealed ? "computer_click1"_snd : "computer_click2"_snd);
        game.play(machinery);
        updateElements();
        coolDown(row, 0.5);
    }

    AirlockComputer* _computer;
};

}  // namespace

LocationPtr makeAirlock(Game& game) {
    return std::make_unique<Airlock>(game);
}

}  // namespace gh::gravenhold3
