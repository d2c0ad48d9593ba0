#include "gravenhold3/kinds/Stars.h"
#include "gravenhold3/replays/Replay.h"

namespace gh::gravenhold3 {
namespace {

enum class Step { Alone, Greeting, Stabbed };

class Killing : public Actor<Step, &GameData::retro3> {
public:
    explicit Killing(Replay& recording) : Actor(recording, "Retrospect3_Action") {
        setSheet("r4"_pic, {{"start", 0, 0, 5},
                            {"hello", 1, 1, 5},
                            {"attack", 2, 2, 5},
                            {"idle", 3, 3, 8},
                            {"bye", 4, 4, 5, End::Hold}});
    }

    void begin() {
        cutTo(Step::Alone);
        replay.delayedCall(4, [this] {
            cutTo(Step::Greeting);
            replay.updateElements();
        });
    }

    void update() override {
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
        setStep(Step::Stabbed);
        show("attack");
        setHitMap({});
        replay.delayedCall(2, [this] { standBack(); });
    }

private:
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
    explicit Retrospect3(Game& episode) : Replay(episode, "Retrospect3", "blank"_pic) {
        add<Stars>();
        _killing = &addOwn<Killing>(*this);
        addMonitor();
    }

private:
    void rewind() override { _killing->begin(); }

    Killing* _killing = nullptr;
};

}  // namespace

LocationPtr makeRetrospect3(Game& game) {
    return std::make_unique<Retrospect3>(game);
}

}  // namespace gh::gravenhold3
