/*
 * Runs the course common to all camera recordings: reset, opening, cuts hidden by static, and the
 * return to the pad. A cut stores the new step first and then starts the static, whose middle
 * updates the elements so that they redraw themselves for that step. Ending a recording yields a
 * digit and then leaves for the pad's passcode page.
 */
#include "gravenhold3/replays/Replay.h"

#include "gravenhold3/kinds/Interference.h"
#include "gravenhold3/pad/Cameras.h"
#include "shell/kinds/Scenery.h"

namespace gh::gravenhold3 {
namespace {

constexpr double TAPE_NOISE = 0.2;
constexpr double BURST_NOISE = 10;
constexpr int TAPE_JITTER = 50;

// Plays as a chain: "on" ends in `cut`, which starts "on1", which ends in `clear` and goes back to
// "off". Both noisy stretches raise the panic level to 10, and `clear` brings it down to 0.2.
class Static : public Own<> {
public:
    explicit Static(Location& location) : ElementOf(location, "RetrospectStatic") {
        const auto roar = [this] { game.panic(BURST_NOISE); };
        setSheet("white"_pic, {{"off", 2, 2, 3},
                               {"on", 0, 1, 6, End::Loop, [this] { cut(); }, roar},
                               {"on1", 0, 1, 2, End::Loop, [this] { clear(); }, roar}});
        active = true;
        beforeJitter = true;
    }

private:
    void cut() {
        show("on1");
        locationReference.updateElements();
    }

    void clear() {
        game.panic(TAPE_NOISE);
        show("off");
    }
};

}  // namespace

Replay::Replay(Game& episode, std::string name, PictureName picture, int GameData::*counter)
    : Screen(episode, {.name = std::move(name),
                       .picture = picture,
                       .lightType = 7,
                       .ambientLight = 0.8,
                       .inventoryEnabled = false}),
      _counter(counter) {}

void Replay::addMonitor() {
    // `burst` follows this pointer without a check, so a replay must call `addMonitor` in its
    // constructor, before any cut.
    _static = &add<Static>();
    add<Scenery>(
        {.name = "Retrospect1Overlay", .sheet = "overlay"_pic, .lastFrame = 1, .frameTime = 30, .beforeJitter = true})
        .active = true;
}

void Replay::init() {
    game.panic(TAPE_NOISE);
    game.changeMusic("music_dread"_snd);
    startInterference(*this, TAPE_JITTER);
    // The step is reset before the opening is played, since an opening may start a burst or
    // schedule cuts. The closing update then draws every element at step 0.
    step() = 0;
    playOpening();
    startScanLines(*this);
    updateElements();
}

void Replay::burst() {
    _static->show("on");
}

void Replay::yieldDigit() {
    // The count stops at `CODE_LENGTH`, but each call below that adds one, so a replay must call
    // this once per viewing.
    if (data().knownCodeNumbers < CODE_LENGTH) ++data().knownCodeNumbers;
    markWatched(game, name());
}

void Replay::returnToPad() {
    burst();
    data().padOption = PadPage::Passcode;
    // Not `openPad`: the pad must still lead back to the camera's room.
    delayedCall(0.1, [this] { game.setNextLocation("Pad"); });
}

void Replay::endAfter(double seconds) {
    delayedCall(seconds, [this] {
        yieldDigit();
        returnToPad();
    });
}

}  // namespace gh::gravenhold3
