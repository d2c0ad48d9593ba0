/*
 * Plays the bridge with its consoles, captain and jump scare, and the launch of the escape pod.
 * The page shown on the main console is kept in bridgeComputer, where 0 means closed, and an open
 * page has to keep the spots behind it cold. Reading a message leads to the pad and back. The last
 * test leaves the scripts aside and compares hit maps pixel by pixel.
 */
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

using Bridge = Playing<Game>;
using EscapePod = Playing<Game>;

TEST_F(Bridge, AnyoneMayTakeTheFuseAndTheOpenMessages) {
    enter("gravenhold3", "Bridge", {"card1"});
    // A chance of -100 keeps the scare out of this run, since its timers would turn spots cold in
    // the middle of the clicks.
    play(R"(
        set bridgeJumpscareChance -100
        set statusChecked true
        click BridgeCaptain
        expect said "He is dead. Strangled."
        click BridgeFuse
        expect holds fuse
        click BridgeComputer3
        await Pad
        expect data padOption 8
        click PadExit
        await Bridge
        click BridgeComputer3
        expect said "I can't do anything more here."
        use card1 on BridgeComputer1
        expect said "ACCESS DENIED"
        wait 40
    )");
    // With nothing selected, the next click on the console is a plain click and not another use of
    // the refused card.
    game().selectedItem.clear();
    play(R"(
        click BridgeComputer1
        expect cold BridgeExit
        click BridgeComp3
        expect data bridgeComputer 5
        expect data log6 false
        click BridgeComp1
        expect data bridgeComputer 5
        click BridgeComp4
        await Pad
        expect data padOption 7
        click PadExit
        await Bridge
        expect data bridgeComputer 0
        click BridgeExit
        reach Corridor4
    )");
}

// The card only unlocks the console: the page is still 0 afterwards and a separate click opens it.
// The first press of BridgeComp2 on page 4 does not yet disable the protocols. Once they are
// disabled, the same row only answers with a refusal.
TEST_F(Bridge, TheCaptainsCardSwitchesTheProtocolsOffForGood) {
    enter("gravenhold3", "Bridge", {"card2"});
    play(R"(
        use card2 on BridgeComputer1
        expect said "ACCESS GRANTED"
        expect data bridgeComputer 0
        click BridgeComputer1
        click BridgeComp2
        expect data bridgeComputer 4
        click BridgeComp1
        expect cold BridgeComp3
        click BridgeComp2
        expect data protocolsDisabled false
        click BridgeComp1
        click BridgeComp2
        expect said "I don't want to change that."
        expect data protocolsDisabled true
        click BridgeComp0
        expect data bridgeComputer 1
        click BridgeComp3
        await Pad
        expect data padOption 11
    )");
}

// Two spots are waiting to turn hot again when the page opens: the console just clicked and the
// exit after the scare. The wait of 90 runs both delays out under the page, and they may come back
// only when it is closed.
TEST_F(Bridge, NoTimerRevivesAnythingUnderAnOpenPage) {
    enter("gravenhold3", "Bridge");
    play(R"(
        click BridgeComputer2
        expect cold BridgeComputer2
        set bridgeJumpscareChance 1
        expect data bridgeJumpscareChance -100
        expect cold BridgeExit
        click BridgeComputer1
        wait 90
        expect cold BridgeExit
        expect cold BridgeComputer2
        click BridgeComp0
        expect hot BridgeExit
        expect hot BridgeComputer2
    )");
}

// The first visit leaves the chance below zero, so it cannot strike. Once forced, the panic falls
// from 0.22 to 0.08 in a wait of 40, a drop of 0.14 with no click. The -100 has to survive leaving
// and coming back.
TEST_F(Bridge, TheScareSparesTheFirstVisitAndPassesByItself) {
    enter("gravenhold3", "Bridge");
    play(R"(
        expect data bridgeJumpscareChance -0.025
        set bridgeJumpscareChance 1
        expect data panic 0.22
        wait 40
        expect data panic 0.08
        click BridgeExit
        await Corridor4
        click Corridor4Waypoint2
        await Bridge
        expect data bridgeJumpscareChance -100
    )");
}

TEST_F(EscapePod, TheLaunchSavesWithTheConsoleOff) {
    enter("gravenhold3", "EscapePod");
    play(R"(
        click EscComputer
        expect cold EscapepodToolbox
        expect cold EscapepodWaypoint1
        click EscComp0
        click EscapepodToolbox
        expect holds toolbox
        click EscComputer
        click EscComp1
        reach ResultsStart
    )");
    // Loading replaces the live data with what the launch wrote, so the checks below read the save
    // itself. A console stored as open would greet the player on Continue.
    game().load();
    EXPECT_EQ(data().savedLocation, game().indexOf("EscapePod"));
    EXPECT_EQ(data().escComputer, PodPage::Off);
}

// A press reaches every spot under the pointer, and letting go then clicks whatever has come to lie there.
TEST_F(Bridge, OnePressNeverDoesTwoThings) {
    enter("gravenhold3", "Bridge");
    const std::pair<HitMapName, HitMapName> apart[] = {
        {"bridge_fuse_H"_hit, "bridge_computer_2_HM"_hit},
        {"bridge_captain_HM"_hit, "bridge_exit_HM"_hit},
        {"esc_computer_HM"_hit, "eng_computer4_HM"_hit},
        {"repairkit_HM"_hit, "bottomwaypoint_HM"_hit},
    };
    // Each pair names two spots that must not share a single pixel of the scene.
    for (const auto& pair : apart) {
        const HitMap& one = game().library[pair.first];
        const HitMap& other = game().library[pair.second];
        int shared = 0;
        // The point starts at the origin and carries the row through the outer loop, while the
        // inner loop sets the column back to 0 for each row.
        for (Point at; at.y < SCENE_SIZE.height; ++at.y) {
            for (at.x = 0; at.x < SCENE_SIZE.width; ++at.x) {
                // White marks a pixel outside the spot, so a pixel counts as shared only when both
                // maps have some other mark there.
                if (one.at(at) != HitMap::Mark::White && other.at(at) != HitMap::Mark::White) ++shared;
            }
        }
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the index of the failing pair.
        EXPECT_EQ(shared, 0) << "pair " << &pair - apart;
    }
}

}  // namespace
}  // namespace gh::gravenhold3
