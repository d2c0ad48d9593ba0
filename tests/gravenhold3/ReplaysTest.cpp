/*
 * Runs the four camera recordings from the pad to their last scene. A test decodes the recording
 * in its room, clicks and waits through it while a retro counter shows how far it has come, and
 * then checks the passcode page, the digits earned and the way back. The waits matter, because
 * some hot areas stay cold until the recording has moved on.
 */
#include "gravenhold3/pad/Cameras.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

class Replays : public Playing<Game> {
protected:
    /// Decodes a room's camera on the pad.
    void decode(const std::string& room, const std::string& replay) {
        // The pad is handed over and the cameras are installed in another room first, so that the
        // target room is entered with its camera and the flags already in place.
        enter("gravenhold3", "Corridor2", {"pad"});
        installCameras(game());
        data().statusChecked = data().cameraRevealed = data().fuseUsed = true;
        enter("gravenhold3", room);
        play("item pad\n await Pad\n click PadMenu2\n click PadCameraYes\n await " + replay);
    }

    /// The recording ends on the passcode page, whose exit leads back to the room.
    void expectEnd(const std::string& room, int camera, int digits) {
        play("await Pad");
        EXPECT_EQ(data().padOption, PadPage::Passcode);
        EXPECT_EQ(data().knownCodeNumbers, digits);
        // A seen camera keeps its number with the sign turned: Corridor3 starts a new game with 2
        // and holds -2 after its recording.
        EXPECT_EQ(data().locationsCameras[game().indexOf(room)], camera);
        EXPECT_EQ(data().airTime, 30) << "only the decoding costs air";
        play("click PadExit\n await " + room);
    }
};

TEST_F(Replays, RickDiesOnlyOnceTheTankIsTaken) {
    decode("Corridor3", "Retrospect1");
    // Before the suited figure appears, a click gives no hint about a weapon; afterwards it does,
    // but retro1 stays at 1 until the tank is taken. Taking it lifts the panic to 10, which is
    // back at 0.2 after 21 ticks.
    play(R"(
        expect cold Retrospect1Fueltank
        click Retrospect1Dude
        expect unsaid "weapon"
        wait 110
        expect said "Someone wearing a space suit appears."
        click Retrospect1Dude
        expect said "No... he probably used a weapon or a tool..."
        expect data retro1 1
        click Retrospect1Fueltank
        expect data panic 10
        wait 21
        expect data panic 0.2
        click Retrospect1Dude
        # A second click before the cut must not earn a second digit.
        click Retrospect1Dude
        wait 90
        expect data retro1 4
    )");
    expectEnd("Corridor3", -2, 1);
}

TEST_F(Replays, TheDoctorIsSeizedAndThenPushed) {
    decode("Lab2", "Retrospect2");
    // The hot area goes cold after the first click and has to be waited for again, so two quick
    // clicks cannot skip the step between them.
    play(R"(
        wait 60
        expect data retro2 1
        expect cold Retrospect2_Action
        wait 40
        click Retrospect2_Action
        expect cold Retrospect2_Action
        wait 20
        click Retrospect2_Action
        expect data retro2 4
        wait 30
        expect cold Retrospect2_Action
    )");
    expectEnd("Lab2", -3, 1);
}

TEST_F(Replays, TheCrewmanDiesAtOneClickAndTheCodeHasOnlyFourDigits) {
    decode("Quarters1", "Retrospect3");
    // All four digits are known beforehand, so the count expected at the end is still 4 and not 5.
    data().knownCodeNumbers = 4;
    play(R"(
        expect cold Retrospect3_Action
        wait 120
        click Retrospect3_Action
        expect data retro3 2
        wait 20
        expect cold Retrospect3_Action
    )");
    expectEnd("Quarters1", -4, 4);
}

TEST_F(Replays, TheFansMustStopBeforeTheConduitBursts) {
    decode("Engineering1", "Retrospect4");
    // The click on Retrospect4_Action2 that comes too early only earns a hint and leaves retro4 at
    // 1. Two clicks on each area are needed in all, and the first area must be finished, and cold,
    // before the second one responds.
    play(R"(
        click Retrospect4_Action
        click Retrospect4_Action2
        expect said "I think he stopped the fans first."
        expect data retro4 1
        click Retrospect4_Action
        expect cold Retrospect4_Action
        click Retrospect4_Action2
        click Retrospect4_Action2
        expect data retro4 4
        expect cold Retrospect4_Action2
    )");
    expectEnd("Engineering1", -5, 1);
}

}  // namespace
}  // namespace gh::gravenhold3
