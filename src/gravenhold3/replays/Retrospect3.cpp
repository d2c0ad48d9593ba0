/*
 * Plays the mess hall killing, which needs a single click. The opening holds the first picture for
 * four seconds under an initial burst, then the greeting makes the victim clickable. The click
 * starts a timed run of pictures that ends at the pad.
 */
#include "gravenhold3/kinds/Stars.h"
#include "gravenhold3/replays/Replay.h"

namespace gh::gravenhold3 {
namespace {

enum class Step { Alone, Greeting, Stabbed };

class Killing : public Actor<Step> {
public:
    explicit Killing(Replay& recording) : Actor(recording, "Retrospect3_Action") {
        setSheet("r4"_pic, {{"start", 0, 0, 5},
                            {"hello", 1, 1, 5},
                            {"attack", 2, 2, 5},
                            {"idle", 3, 3, 8},
                            {"bye", 4, 4, 5, End::Hold}});
    }

    void update() override {
        // `Stabbed` has no branch on purpose: the later bursts also update the elements, and the
        // pictures set by `action` and `standBack` must survive that.
        if (step() == Step::Alone) {
            show("start");
            active = false;
        } else if (step() == Step::Greeting) {
            show("hello");
            setHitMap("r4_victim_HM"_hit);
            active = true;
        }
    }

    void action(Point /*at*/, bool /*press*/) override {
        replay.step() = static_cast<int>(Step::Stabbed);  // the one step that no static hides
        show("attack");
        // An empty hit map takes the place of clearing `active`, leaving no area for a second
        // click to restart the stabbing.
        setHitMap({});
        replay.delayedCall(2, [this] { standBack(); });
    }

private:
    // Both delays below count from here. Measured from the click, "idle" and the digit come at 2
    // seconds, "bye" at 4 and the return to the pad at 5.
    void standBack() {
        replay.burst();
        show("idle");
        replay.yieldDigit();
        replay.delayedCall(2, [this] {
            replay.burst();
            show("bye");
        });
        replay.delayedCall(3, [this] { replay.returnToPad(); });
    }
};

/// The mess hall: a crewman is knifed over his breakfast.
class Retrospect3 : public Replay {
public:
    explicit Retrospect3(Game& episode) : Replay(episode, "Retrospect3", "blank"_pic, &GameData::retro3) {
        add<Stars>();
        addOwn<Killing>(*this);
        addMonitor();
    }

private:
    void playOpening() override {
        burst();
        delayedCall(4, [this] { jumpTo(Step::Greeting); });
    }
};

}  // namespace

LocationPtr makeRetrospect3(Game& game) {
    return std::make_unique<Retrospect3>(game);
}

}  // namespace gh::gravenhold3
