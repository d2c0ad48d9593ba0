/*
 * Checks what happens while the pointer stays pressed on a thing instead of clicking it. Each test
 * finds a spot on its target, holds or slides a press there and then looks at the label, the
 * sounds or the data.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

using HeldPress = Playing<Game>;

TEST_F(HeldPress, AThingThatOnlyTalksKeepsItsLineUpForAsLongAsThePressLasts) {
    struct Case {
        std::string_view room;
        std::function<void(GameData&)> state;
        std::string_view target;
        std::string_view line;
    };
    const Case cases[] = {
        {"Quarters1", [](GameData& data) { data.fuseUsed = true; }, "QuartersBlood",
         "I could take a blood sample if I had a container."},
        {"Quarters2", [](GameData& data) { data.plantTaken = true; }, "QuartersPlant", "I don't need more plants now."},
        {"Corridor4", {}, "Vent", "It's held by some screws."},
        {"Corridor1",
         [](GameData& data) {
             // Undoes the fuseUsed that the first case set, since data carries over from case to
             // case; the Toilet case has to set it again for the same reason.
             data.fuseUsed = false;
             data.fuseBoxOpen = true;
         },
         "CorridorFuseBox", "One fuse is missing..."},
        {"Lab2", {}, "Lab2Mummy", "It makes me really uneasy and tense."},
        {"Lab2", {}, "Lab2Crystals", "Even after partly melting down, it's still spreading..."},
        {"Toilet", [](GameData& data) { data.fuseUsed = true; }, "ToiletToilet", "I don't have to use it right now."},
    };
    for (const auto& [room, state, target, line] : cases) {
        for (const bool slides : {false, true}) {
            enter("gravenhold3", "Corridor1");
            // Set from Corridor1, before the target room is entered, so the room is entered with
            // this state in place. Cases with {} hold an empty function, and calling that would
            // throw.
            if (state) state(data());
            enter("gravenhold3", room);
            const Point spot = on(target);
            restOn({spot});
            // Empties the label so that the text found later can only come from this press.
            game().mainLabel.type("");
            slide(slides ? offEverything() : spot, spot, 150);
            EXPECT_EQ(game().mainLabel.text(), line) << target << (slides ? ", slid onto" : "");
            // An almost full hold time after a press of 150 means the line was renewed during the
            // press, not just shown once.
            EXPECT_GE(game().mainLabel.time(), Label::DEFAULT_HOLD - 1) << target << (slides ? ", slid onto" : "");
            letGo();
        }
    }
}

TEST_F(HeldPress, TheDeadNavigationConsoleAnswersAgainEachTimeItWakesUnderAHeldPress) {
    enter("gravenhold3", "Bridge");
    const Point console = on("BridgeComputer2");
    restOn({console});
    // The count so far is the baseline, so just the sounds from the press and its release are
    // compared.
    const long fails = heard("fail1");
    slide(console, console, 150);
    letGo();
    EXPECT_EQ(heard("fail1"), fails + 3);
}

TEST_F(HeldPress, TheLightSwitchTakesAPressThatSlidesOntoIt) {
    enter("gravenhold3", "Bedroom");
    const Point light = on("BedroomSwitch");
    restOn({light});
    slide(offEverything(), light, 3);
    letGo();
    EXPECT_TRUE(data().bedroomLight);
}

}  // namespace
}  // namespace gh::gravenhold3
