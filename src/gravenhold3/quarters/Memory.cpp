// The pilot looks into the empty suit and remembers. Three clicks start it; the rest runs by itself.

#include "gravenhold3/Locations.h"
#include "gravenhold3/kinds/Stars.h"

namespace gh::gravenhold3 {
namespace {

// Plays the flashback as a chain of steps kept in the game data, with each picture choosing its
// frames from the current step. Clicks on the helmet lead from Helmet through Empty and NameTag to
// Cough, and from there timers and the ends of frame sequences carry it through Hand and
// Flashbacks to Over. Each change goes through moveOnTo, which stores the step and updates the
// room's elements, except the last, which is written directly. The ending marks the suit as faced,
// hands over a gem and sends the pilot back to the bedroom.
constexpr int LINE_HOLD = 90;

/// One of the memory's pictures, all of which follow its step.
class Vision : public Own<GameElement> {
protected:
    Vision(Location& location, std::string className) : ElementOf(location, std::move(className)) {
        behindParticles = true;
    }

    // Gives a writable reference into the game data, so the pictures share one step and none keeps
    // a copy that could fall behind.
    MemoryStep& step() const { return data().bedroomMemory; }

    void moveOnTo(MemoryStep next) {
        step() = next;
        locationReference.updateElements();
    }

    void after(double seconds, Callback callback) { locationReference.delayedCall(seconds, std::move(callback)); }
};

class MemoryFloor : public Vision {
public:
    explicit MemoryFloor(Location& location) : Vision(location, "Memory_Floor") {
        setSheet("retrospect5/floor"_pic, {{"hide", 1, 1, 5}, {"show", 0, 0, 5}});
    }

    void update() override { show(step() == MemoryStep::Hand ? "show" : "hide"); }
};

class MemoryHelmet : public Vision {
public:
    explicit MemoryHelmet(Location& location) : Vision(location, "Memory_Hemlet") {
        setSheet("retrospect5/helmet"_pic, {{"idle", 0, 0, 5}, {"hide", 1, 1, 5}});
        setHitMap("black"_hit);
    }

    void update() override {
        // Relies on the declaration order of MemoryStep: a step declared before Hand keeps the
        // helmet in sight and clickable.
        active = step() < MemoryStep::Hand;
        show(active ? "idle" : "hide");
    }

    void action(Point /*at*/, bool /*press*/) override {
        if (step() == MemoryStep::Helmet) {
            say("The suit is empty...", LINE_HOLD);
            moveOnTo(MemoryStep::Empty);
        } else if (step() == MemoryStep::Empty) {
            say("And it has my name tag...", LINE_HOLD);
            moveOnTo(MemoryStep::NameTag);
        } else if (step() == MemoryStep::NameTag) {
            game.play("cough"_snd);
            // Cough has no branch in this method, so further clicks during these two seconds
            // neither start a second timer nor skip ahead.
            after(2, [this] { moveOnTo(MemoryStep::Hand); });
            moveOnTo(MemoryStep::Cough);
        }
    }
};

/// The hand that he coughed into.
class MemoryBlood : public Vision {
public:
    explicit MemoryBlood(Location& location) : Vision(location, "Memory_Blood") {
        // start runs frames 0 to 5 and hands over to start2, whose end calls stare. start3 then
        // rests on frame 9, the last of start2, while the timer to the flashbacks runs.
        setSheet("retrospect5/hand"_pic,
                 {{"hide", 11, 11, 5},
                  {"start", 0, 5, 20, End::Hold, [this] { show("start2"); }, [this] { tremble(); }},
                  {"start2", 5, 9, 2, End::Hold, [this] { stare(); }},
                  {"start3", 9, 9, 2, End::Hold}});
    }

    void update() override {
        show(step() == MemoryStep::Hand ? "start" : "hide");
        bitmapY = 0;
    }

private:
    void tremble() {
        bitmapX = game.random() < 0.5 ? 0 : -1;
        bitmapY = game.random() < 0.5 ? 0 : 1;
    }

    void stare() {
        say("It's... growing inside me...");
        show("start3");
        after(2, [this] { moveOnTo(MemoryStep::Flashbacks); });
    }
};

class MemoryFlashbacks : public Vision {
public:
    explicit MemoryFlashbacks(Location& location) : Vision(location, "Memory_Flashbacks") {
        constexpr int BLANK = 10;
        // start and start2 show the same frame as hide and serve as short pauses: the end of the
        // first calls confess, the end of the second knowTheTruth. The pictures themselves are
        // frames 0 to 9 in start1.
        setSheet("retrospect5/flashbacks"_pic, {{"hide", BLANK, BLANK, 5},
                                                {"start", BLANK, BLANK, 2, End::Hold, [this] { confess(); }},
                                                {"start1", 0, 9, 5, End::Hold, [this] { show("start2"); }},
                                                {"start2", BLANK, BLANK, 2, End::Hold, [this] { knowTheTruth(); }}});
    }

    void update() override { show(step() == MemoryStep::Flashbacks ? "start" : "hide"); }

private:
    void confess() {
        show("hide");
        say("I went to sleep. And it used me to kill everyone.", LINE_HOLD);
        after(3, [this] { show("start1"); });
    }

    void knowTheTruth() {
        show("hide");
        step() = MemoryStep::Over;
        // Must be set before the return to the bedroom: there it stops the darkness from sending
        // clicks back into the memory and lets the lockers and the card be used.
        data().bedroomAstronaut = true;
        game.showBareFace();
        // Both delays count from the same moment, so the line comes after one second and the gem,
        // the return and the last words after five, four seconds later.
        after(1, [this] { say("And then it tried to get rid of me in the airlock...", 210); });
        after(5, [this] {
            game.inventory.addItem(game.itemGem2, Point{120, 120});
            game.setNextLocation("Bedroom");
            say("I'm infected...");
        });
    }
};

class Memory : public Screen {
public:
    explicit Memory(Game& owner)
        : Screen(owner, {.name = "Memory",
                         .picture = "retrospect5/helmet"_pic,
                         .lightType = 1,
                         .ambientLight = 0.8,
                         .inventoryEnabled = false}) {
        add<Stars>();
        add<MemoryFloor>();
        add<MemoryHelmet>();
        add<MemoryBlood>();
        add<MemoryFlashbacks>();
    }

    void init() override {
        game.panic();
        game.setLoopedSound("glow"_snd);
        game.changeMusic("music_dread"_snd);
        updateElements();
    }
};

}  // namespace

LocationPtr makeMemory(Game& game) {
    return std::make_unique<Memory>(game);
}

}  // namespace gh::gravenhold3
