/*
 * Plays the corridor killing as five steps, moved on partly by timers and partly by the player's
 * clicks. The murderer enters after three seconds, a click on the fuel tank arms him, and a click
 * on Rick starts the attack. The end of the attack animation leads to the last step. Each actor
 * picks its picture from the shared step when the static updates it.
 */
#include "gravenhold3/replays/Replay.h"

namespace gh::gravenhold3 {
namespace {

enum class Step { Alone, Entered, Armed, Attack, Dead };
using Role = Actor<Step>;

class Rick : public Role {
public:
    explicit Rick(Replay& recording) : Role(recording, "Retrospect1Dude") {
        // Runs at the end of each working loop to choose the next one, at about a third each. A
        // roll of 0.2 gives "working2", 0.5 gives "working3" and 0.9 gives "working1".
        const auto shift = [this] {
            const double roll = game.random();
            show(roll < 0.33 ? "working2" : roll < 0.66 ? "working3" : "working1");
        };
        setSheet("dude1"_pic, {{"working1", 0, 1, 3, End::Loop, shift},
                               {"working2", 2, 3, 3, End::Loop, shift},
                               {"working3", 4, 5, 3, End::Loop, shift},
                               {"dead", 6}});
        setHitMap("dude1_HM"_hit);
    }

    void update() override {
        // He is already active at `Alone`, but `action` has no answer for that step, so a click
        // then does nothing.
        active = step() < Step::Attack;
        show(step() < Step::Dead ? "working1" : "dead");
    }

    void action(Point /*at*/, bool /*press*/) override {
        if (step() == Step::Entered) {
            say("No... he probably used a weapon or a tool...");
        } else if (step() == Step::Armed) {
            // `cutTo` changes the step at once, so a second click finds `Attack` instead of
            // `Armed` and cannot schedule the ending twice. The four seconds run from this click
            // and have to cover the static, the blow and the cut to `Dead`.
            replay.cutTo(Step::Attack);
            replay.endAfter(4);
        }
    }
};

class FuelTank : public Role {
public:
    explicit FuelTank(Replay& recording) : Role(recording, "Retrospect1Fueltank") {
        setSheet("fueltank"_pic, {{"present", 0, 0, 3}, {"gone", 1, 1, 3}});
        setHitMap("fueltank_HM"_hit);
    }

    void update() override {
        // The tank can be clicked during one step only, although its picture stays "present" from
        // the start until the murderer is armed.
        active = step() == Step::Entered;
        show(step() < Step::Armed ? "present" : "gone");
    }

    void action(Point /*at*/, bool /*press*/) override {
        if (step() == Step::Entered) replay.cutTo(Step::Armed);
    }
};

class Murderer : public Role {
public:
    explicit Murderer(Replay& recording) : Role(recording, "Retrospect1Murderer") {
        setSheet("murderer"_pic, {{"hidden", 6, 6, 3},
                                  {"standing", 0, 0, 3},
                                  {"armed", 1, 1, 3},
                                  {"attack1", 2, 2, 3, End::Hold},
                                  {"attack", 2, 4, 3, End::Hold, [this] { kill(); }},
                                  {"killed", 5, 5, 3}});
        setHitMap("airlockDoorHM"_hit);
        active = true;
    }

    // Two of these cases do more than choose a picture: `Entered` speaks and `Attack` schedules
    // the blow. Both steps are reached by `cutTo`, which updates once, in the middle of the
    // static. With `jumpTo` there would be a second update, and so a second remark or a second
    // blow.
    void update() override {
        switch (step()) {
            case Step::Alone:
                show("hidden");
                break;
            case Step::Entered:
                show("standing");
                say("Someone wearing a space suit appears.");
                break;
            case Step::Armed:
                show("armed");
                break;
            case Step::Attack:
                show("attack1");
                replay.delayedCall(1, [this] { show("attack"); });
                break;
            case Step::Dead:
                show("killed");
                break;
        }
    }

private:
    // Called when the "attack" frames run out. The murderer changes his picture at once, while
    // Rick and the welding turn to "dead" when the static updates them.
    void kill() {
        show("killed");
        replay.cutTo(Step::Dead);
    }
};

class Welding : public Role {
public:
    explicit Welding(Replay& recording) : Role(recording, "Retrospect1Welding") {
        // Builds the handler that ends a loop by choosing one of the two others, so no loop
        // follows itself. After "working1", a roll of 0.7 gives "working2" and 0.3 gives
        // "working3". The handler copies the two pointers, so they must point to text that
        // outlives it, as literals do.
        const auto either = [this](const char* first, const char* second) {
            return [=, this] { show(game.random() > 0.5 ? first : second); };
        };
        setSheet("welding"_pic, {{"working1", 0, 2, 1, End::Loop, either("working2", "working3")},
                                 {"working2", 0, 1, 1, End::Loop, either("working1", "working3")},
                                 {"working3", 2, 3, 1, End::Loop, either("working1", "working2")},
                                 {"dead", 4}});
    }

    void update() override { show(step() < Step::Dead ? "working1" : "dead"); }
};

/// The corridor: Rick is struck down at his work.
class Retrospect1 : public Replay {
public:
    explicit Retrospect1(Game& episode) : Replay(episode, "Retrospect1", "corridor"_pic, &GameData::retro1) {
        addOwn<Rick>(*this);
        addOwn<FuelTank>(*this);
        addOwn<Murderer>(*this);
        addOwn<Welding>(*this);
        addMonitor();
    }

private:
    void playOpening() override {
        delayedCall(3, [this] { cutTo(Step::Entered); });
    }
};

}  // namespace

LocationPtr makeRetrospect1(Game& game) {
    return std::make_unique<Retrospect1>(game);
}

}  // namespace gh::gravenhold3
