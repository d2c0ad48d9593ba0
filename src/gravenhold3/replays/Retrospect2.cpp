/*
 * Plays the ward killing with one actor whose pictures hold the whole scene. Timers bring it to
 * `Facing`, then two clicks lead through the struggle to the push. Up to `Facing` the pictures
 * come from `update`; after that, delayed calls set them.
 */
#include "gravenhold3/kinds/Stars.h"
#include "gravenhold3/replays/Replay.h"

namespace gh::gravenhold3 {
namespace {

enum class Step { Alone, Entered, Facing, Struggle, Pushed };

class Killing : public Actor<Step> {
public:
    explicit Killing(Replay& recording) : Actor(recording, "Retrospect2_Action") {
        setSheet("r2_murderer"_pic, {{"start", 0, 0, 5},
                                     {"hello", 1, 1, 5},
                                     {"hello2", 2, 2, 5},
                                     {"struggle", 3, 4, 8},
                                     {"push", 5, 7, 5, End::Hold},
                                     {"idle", 8, 8, 5}});
    }

    void update() override {
        // From `Struggle` on, `seize` and `push` own the picture and the hit map. Without this
        // return, the update inside the static would put "hello2" and the first hit map back.
        if (step() > Step::Facing) return;
        show(step() == Step::Alone ? "start" : step() == Step::Entered ? "hello" : "hello2");
        setHitMap("r2_HM1"_hit);
        active = step() == Step::Facing;
    }

    void action(Point /*at*/, bool /*press*/) override {
        // Switched off at once so that a second click cannot land during the delay. `seize`
        // switches it on again after 0.2 seconds for the next click; after the push it stays off.
        active = false;
        if (step() == Step::Facing) {
            replay.cutTo(Step::Struggle);
            replay.delayedCall(0.2, [this] { seize(); });
        } else {
            replay.cutTo(Step::Pushed);
            replay.delayedCall(0.5, [this] { push(); });
        }
    }

private:
    void seize() {
        active = true;
        show("struggle");
        setHitMap("r2_HM2"_hit);
    }

    void push() {
        show("push");
        setHitMap({});
        replay.delayedCall(4, [this] {
            replay.burst();
            show("idle");
            replay.yieldDigit();
            replay.delayedCall(1, [this] { replay.returnToPad(); });
        });
    }
};

/// The ward: the doctor is pushed into the crystal.
class Retrospect2 : public Replay {
public:
    explicit Retrospect2(Game& episode) : Replay(episode, "Retrospect2", "corridor"_pic, &GameData::retro2) {
        add<Stars>();
        add<Backdrop>("Retrospect2Tlo", "r2_lab"_pic);
        addOwn<Killing>(*this);
        addMonitor();
    }

private:
    void playOpening() override {
        // Both delays count from the opening, so `Facing` follows `Entered` by one second.
        delayedCall(2, [this] { jumpTo(Step::Entered); });
        delayedCall(3, [this] { jumpTo(Step::Facing); });
    }
};

}  // namespace

LocationPtr makeRetrospect2(Game& game) {
    return std::make_unique<Retrospect2>(game);
}

}  // namespace gh::gravenhold3
