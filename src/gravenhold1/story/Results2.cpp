/*
 * Tells what came of the night from the stamina left in the game data. Every update works out the
 * aftermath again, counts a tick and types those blocks of text whose time has come; draw lays the
 * blocks over each other. A calm night also records the episode as complete, once. When the last
 * paragraph has had its time, the element becomes active and a click leads to the main menu.
 */
#include "gravenhold1/Locations.h"
#include "gravenhold1/story/Night.h"
#include "shell/Host.h"

namespace gh::gravenhold1 {
namespace {

/// Tells the aftermath paragraph by paragraph, and takes no click until it has finished.
class ElementResults2 : public Own<HotSpot> {
public:
    explicit ElementResults2(Location& location)
        : Own<HotSpot>(location, {.name = "ElementResults2", .hitMap = "black"_hit}) {
        // Stays off until reveal finds the telling complete. update also reads it, to know whether
        // to go on counting.
        active = false;
    }

    void update() override {
        // Counting stops once the element is active. _phase then stays past the limit, so reveal
        // keeps active true.
        if (!active) ++_phase;
        const Aftermath night = aftermath(data().stamina);
        // update runs many times, so _sendingDone keeps the achievement and the award to a single
        // go.
        if (night.calm && !_sendingDone) finishEpisode();
        reveal(night);
    }

    void draw(Bitmap& target) override {
        for (Label* block : {&_heading, &_title, &_opening, &_sequel, &_ending}) block->render(target, {0, 2});
    }

private:
    static constexpr int HEADING_TICK = 30;
    static constexpr int TITLE_TICK = 60;
    static constexpr int PARAGRAPH_TICKS = 120;

    void use(Point /*at*/) override { game.setNextLocation("MainMenu"); }

    void finishEpisode() {
        _sendingDone = true;
        locationReference.setPicture("result2"_pic);
        locationReference.lightType = 3;
        game.host.toggleAchievement("GH1_CALM");
        // Set before savePrefs, so that the flag is already in place when the saving starts.
        data().complete1 = 1;
        game.savePrefs();
        game.awardCollection();
    }

    /// Each block repeats all that is above it, so only its own paragraph is seen to fade in.
    void reveal(const Aftermath& night) {
        std::string text;
        const auto tell = [&](Label& block, int tick, const std::string& more) {
            // The text grows even when this block is not due yet, because the later blocks need
            // the lines above them to sit at the right height.
            text += more;
            if (_phase > tick) block.type(text);
        };
        tell(_heading, HEADING_TICK, "AFTERMATH: \n");
        tell(_title, TITLE_TICK, night.title + '\n');
        int due = PARAGRAPH_TICKS;
        tell(_opening, due, night.opening + '\n');
        if (night.sequel.empty()) {
            // An empty line stands in for the missing sequel, and due is not moved, so the ending
            // follows 120 ticks after the opening rather than 240.
            text += '\n';
        } else {
            due += PARAGRAPH_TICKS;
            tell(_sequel, due, night.sequel + '\n');
        }
        due += PARAGRAPH_TICKS;
        // Without a sequel the ending is due after tick 240 and clicks count from 361. With one
        // these are 360 and 481.
        active = _phase > due + PARAGRAPH_TICKS;
        tell(_ending, due, night.ending + (active ? '\n' + std::string(29, ' ') + "[CLICK TO FINISH]" : ""));
    }

    // Used by the initialisers of the labels below, which works because the base, with game and
    // locationReference, is built before them.
    Label makeBlock() const { return game.makeLabel(locationReference.size()); }

    Label _heading = makeBlock();
    Label _title = makeBlock();
    Label _opening = makeBlock();
    Label _sequel = makeBlock();
    Label _ending = makeBlock();
    int _phase = 0;  ///< Ticks of the telling so far.
    bool _sendingDone = false;
};

class LocationResults2 : public Screen {
public:
    explicit LocationResults2(Game& episode)
        : Screen(episode, {.name = "Results2",
                           .picture = "result1"_pic,
                           .lightType = 2,
                           .ambientLight = 0.9,
                           .inventoryEnabled = false}) {
        add<ElementResults2>();
    }

    void init() override {
        updateElements();
        game.changeMusic("musicEnd"_snd, 1);
    }

    // Asks for another round of updates after the draw, as it is update that moves _phase on.
    void afterDraw() override { updateElements(); }
};

}  // namespace

LocationPtr makeResults2(Game& game) {
    return std::make_unique<LocationResults2>(game);
}

}  // namespace gh::gravenhold1
