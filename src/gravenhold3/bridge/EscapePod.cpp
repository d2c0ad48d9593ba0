// The escape pod: a toolbox, and a way off the ship that asks no questions.

#include "gravenhold3/kinds/ConsoleOption.h"
#include "gravenhold3/kinds/ConsoleScreen.h"
#include "gravenhold3/kinds/Room.h"
#include "gravenhold3/kinds/Stars.h"

namespace gh::gravenhold3 {
namespace {

/// The frames of the computer's sheet.
enum Frame { WELCOME, OFF };

// The pod has two states, told apart by escComputer. Off gives the player the exit, the toolbox
// and the screen; Menu gives only the two rows, one to switch off and one to launch.
class EscapePod : public Room {
public:
    explicit EscapePod(Game& episode)
        : Room(episode, {.name = "EscapePod", .picture = "escapepod"_pic, .lightType = 2, .ambientLight = 0.8}) {
        // Each condition names its own page instead of negating the other. A third page would
        // satisfy neither and leave nothing in the room to click, so adding one means revisiting
        // both.
        const Condition consoleOff = [this] { return data().escComputer == PodPage::Off; };
        const Condition consoleOn = [this] { return data().escComputer == PodPage::Menu; };

        add<Stars>();
        add<Backdrop>("EscapePodTlo", "escapepod"_pic);
        // The menu has to be closed before the player can walk out.
        add<Way>({.name = "EscapepodWaypoint1",
                  .hitMap = "bottomwaypoint_HM"_hit,
                  .target = "Corridor3b",
                  .walkSound = 1,
                  .when = consoleOff,
                  .onLeave = markPassage()});
        add<Scenery>({.name = "EscapePodLight",
                      .sheet = "escapepod_light"_pic,
                      .frameTime = 5,
                      .behindParticles = true,
                      .beforeLight = true});
        // The flag set here is read outside this room too: the pod's door in Corridor3b chooses
        // its open frames by toolboxTaken, so the toolbox vanishes from the view through the door.
        PickUp& toolbox = add<PickUp>({.name = "EscapepodToolbox",
                                       .sheet = "repairkit"_pic,
                                       .hitMap = "repairkit_HM"_hit,
                                       .caption = "A toolbox",
                                       .item = &game.itemToolbox,
                                       .taken = &GameData::toolboxTaken,
                                       .sound = "toolbox1"_snd,
                                       .text = "I'll take it.",
                                       .frameTime = 5,
                                       .when = consoleOff});
        toolbox.behindParticles = true;
        add<ConsoleOption>(
            {.name = "EscComp0", .hitMap = "eng_computer5_HM"_hit, .when = consoleOn, .effect = [this](Point) {
                 data().escComputer = PodPage::Off;
             }});
        add<ConsoleOption>(
            {.name = "EscComp1", .hitMap = "eng_computer4_HM"_hit, .when = consoleOn, .effect = [this](Point) {
                 launch();
             }});
        // The frame callback holds its own copy of consoleOn, because the local is gone once the
        // constructor returns while the screen goes on asking for its frame.
        add<ConsoleScreen>({.name = "EscComputer",
                            .sheet = "esc_computer"_pic,
                            .hitMap = "esc_computer_HM"_hit,
                            .caption = "Escape pod computer",
                            .when = consoleOff,
                            .frame = [consoleOn] { return consoleOn() ? WELCOME : OFF; },
                            .sound = "computer_click3"_snd,
                            .pause = 1,
                            .wake = [this] { data().escComputer = PodPage::Menu; }});
    }

private:
    /// The page stays up under the curtain, but the save that follows the click has the console off.
    void launch() {
        // This has to come before the change of location. It also makes consoleOn false, so the
        // launch row no longer meets its condition.
        data().escComputer = PodPage::Off;
        // Launching does not use the Way back to the corridor, so the markPassage() callback
        // attached to that exit plays no part in it.
        game.setNextLocation("ResultsStart");
    }
};

}  // namespace

LocationPtr makeEscapePod(Game& game) {
    return std::make_unique<EscapePod>(game);
}

}  // namespace gh::gravenhold3
