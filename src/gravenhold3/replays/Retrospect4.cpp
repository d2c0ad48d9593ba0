/*
 * Plays the sabotage of the fan hall, moved on by clicks alone, as it has no timed opening. Two
 * clicks on the hatch open it and stop the fans, then two on the conduit lead to the burst and the
 * ending. The actors never call each other: each reads the shared step and adjusts its picture and
 * whether it can be clicked.
 */
#include "gravenhold3/replays/Replay.h"

namespace gh::gravenhold3 {
namespace {

enum class Step { Alone, HatchOpen, FansStopped, AtConduit, Burst };
using Role = Actor<Step>;

/// Its frames carry the whole hall.
class Hatch : public Role {
public:
    explicit Hatch(Replay& recording) : Role(recording, "Retrospect4_Action") {
        setSheet("r3"_pic, {{"start", 0, 0, 5},
                            {"open", 1, 1, 5},
                            {"break", 2, 2, 5},
                            {"open2", 3, 3, 8},
                            {"break2", 4, 4, 5, End::Hold}});
        setHitMap("r3_hatch_HM"_hit);
    }

    // `HatchOpen` and `FansStopped` set no picture here, because `action` shows "open" and "break"
    // itself at the click. An update in those steps leaves them standing.
    void update() override {
        active = step() < Step::FansStopped;
        if (step() == Step::Alone) show("start");
        if (step() == Step::AtConduit) show("open2");
        if (step() == Step::Burst) show("break2");
    }

    void action(Point /*at*/, bool /*press*/) override {
        if (step() == Step::Alone) {
            replay.cutTo(Step::HatchOpen);
            show("open");
        } else {
            // Only `HatchOpen` gets here, since the hatch is inactive from `FansStopped` on. The
            // jump updates everything at once, so the fans stop and the sparks start together with
            // the "break" picture.
            replay.jumpTo(Step::FansStopped);
            show("break");
        }
    }
};

class Fans : public Role {
public:
    explicit Fans(Replay& recording) : Role(recording, "R4Fans") {
        setSheet("engi_fans"_pic, {{"run", 0, 2, 1}, {"idle", 3, 3, 8}});
        behindParticles = false;
    }

    void update() override { show(step() < Step::FansStopped ? "run" : "idle"); }
};

/// The coolant conduit's hot spot. Its frames are the sparks of the wrecked hatch.
class Conduit : public Role {
public:
    explicit Conduit(Replay& recording) : Role(recording, "Retrospect4_Action2") {
        // Builds a handler that moves to the other animation on about half of its calls: a roll of
        // 0.7 switches, while 0.3 changes nothing. This makes the sparks and the pauses uneven.
        const auto maybe = [this](const char* next) {
            return [=, this] {
                if (game.random() > 0.5) show(next);
            };
        };
        setSheet("broken"_pic, {{"hide", 6, 6, 1, End::Hold},
                                {"loop", 0, 5, 2, End::Hold, maybe("wait")},
                                {"wait", 6, 7, 10, End::Hold, maybe("loop")}});
        setHitMap("r3_cool_HM"_hit);
    }

    void update() override {
        active = step() < Step::Burst;
        // The sparks begin when the fans stop, but the hot spot is active before that, so that an
        // early click gets the hint in `action`.
        show(step() < Step::FansStopped ? "hide" : "loop");
    }

    void action(Point /*at*/, bool /*press*/) override {
        if (step() < Step::FansStopped) {
            say("I think he stopped the fans first.");
        } else if (step() == Step::FansStopped) {
            replay.jumpTo(Step::AtConduit);
        } else {
            // The immediate update of `jumpTo` matters here: it makes the conduit inactive before
            // another click can arrive. With `cutTo` it would stay active until the middle of the
            // static, and a second click could schedule the ending, and its digit, twice.
            replay.jumpTo(Step::Burst);
            replay.endAfter(2);
        }
    }
};

class Saboteur : public Role {
public:
    explicit Saboteur(Replay& recording) : Role(recording, "R4Astro") {
        setSheet("r3_front"_pic, {{"hide", 1, 1, 1}, {"show", 0, 0, 8}});
        behindParticles = false;
    }

    // The figure has a sheet of its own for two steps only. Before and after them this element
    // shows its "hide" frame.
    void update() override { show(step() == Step::HatchOpen || step() == Step::FansStopped ? "show" : "hide"); }
};

/// The fan hall: the fans are stopped and the coolant is let loose on the engineer.
class Retrospect4 : public Replay {
public:
    explicit Retrospect4(Game& episode) : Replay(episode, "Retrospect4", "blank"_pic, &GameData::retro4) {
        addOwn<Hatch>(*this);
        addOwn<Fans>(*this);
        addOwn<Conduit>(*this);
        addOwn<Saboteur>(*this);
        addMonitor();
    }
};

}  // namespace

LocationPtr makeRetrospect4(Game& game) {
    return std::make_unique<Retrospect4>(game);
}

}  // namespace gh::gravenhold3
