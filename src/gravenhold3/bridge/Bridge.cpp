// The bridge: the strangled captain, his console, the last message from outside, and a spare fuse.

#include "gravenhold3/kinds/ConsoleOption.h"
#include "gravenhold3/kinds/ConsoleScreen.h"
#include "gravenhold3/kinds/JumpScare.h"
#include "gravenhold3/kinds/Room.h"
#include "gravenhold3/kinds/Stars.h"

namespace gh::gravenhold3 {
namespace {

using enum BridgePage;

/// The frames of the captain's console.
enum Frame { WELCOME, WELCOME_CAPTAIN, DENIED = 3, SELF_DESTRUCT, PROTOCOLS_ON = 6, PROTOCOLS_OFF, OFF = 11 };

// Turns the console's page into a frame of its sheet. Menu and Protocols each have two frames,
// chosen by a second flag: on Protocols the result is 6 while the protocols are on and 7 once
// protocolsDisabled is set. Off has no case of its own and takes the default, frame 11, as would a
// page added without a case.
Frame pageFrame(const GameData& data) {
    switch (data.bridgeComputer) {
        case Menu:
            return data.bridgeCaptainsUnlocked ? WELCOME_CAPTAIN : WELCOME;
        case SelfDestruct:
            return SELF_DESTRUCT;
        case Denied:
            return DENIED;
        case Protocols:
            return data.protocolsDisabled ? PROTOCOLS_OFF : PROTOCOLS_ON;
        default:
            return OFF;
    }
}

// Haunts the bridge only while the captain's console is off. The exit is handed to the base as the
// one element tied to the scare.
class BridgeJumpscare : public JumpScare {
public:
    BridgeJumpscare(Location& room, GameElement& exit) : JumpScare(room, "BridgeJumpscare", {&exit}) {
        setSheet("madness"_pic, {{"hide", 7, 7, 5}, {"show", 0, 1, 10}});
    }

    // The page is tested before the roll, so no roll is spent while the console is on. A
    // successful roll sets the panic to 0.22, then steps it to 0.1 and at last back to the default
    // argument.
    void update() override {
        if (data().bridgeComputer != Off || !roll(data().bridgeJumpscareChance)) return;
        game.panic(0.22);
        // Both delays are started here, so each counts from the moment of the scare and not from
        // the end of the other. RELEASE_SECONDS has to stay the shorter one for the steps to come
        // in this order.
        locationReference.delayedCall(RELEASE_SECONDS, [this] { game.panic(0.1); });
        locationReference.delayedCall(VANISH_SECONDS, [this] { game.panic(); });
    }
};

class Bridge : public Room {
public:
    explicit Bridge(Game& episode)
        : Room(episode, {.name = "Bridge", .picture = "bridge"_pic, .lightType = 16, .ambientLight = 0.8}) {
        // The conditions capture the room and read the page anew on each call, so writing
        // bridgeComputer is enough to swap the clickable things in the room for the rows of the
        // console.
        const Condition consoleOff = [this] { return data().bridgeComputer == Off; };
        const Condition consoleOn = [this] { return data().bridgeComputer != Off; };
        // Holds on the Menu, SelfDestruct and Denied pages alike. The two download rows therefore
        // still answer after a refusal, and drop out only on Protocols and when the console is
        // off.
        const Condition menuShown = [this] { return data().bridgeComputer != Off && !onProtocols(); };

        add<Stars>();
        add<Backdrop>("BridgeTlo", "bridge"_pic);
        // Kept as a reference because the jump scare added next needs this exit. With the console
        // on, the player has to switch it off before leaving.
        Way& exit = add<Way>({.name = "BridgeExit",
                              .hitMap = "bridge_exit_HM"_hit,
                              .target = "Corridor4",
                              .walkSound = 1,
                              .when = consoleOff,
                              .onLeave = markPassage()});
        add<BridgeJumpscare>(exit);
        PickUp& fuse = add<PickUp>({.name = "BridgeFuse",
                                    .sheet = "bridge_fuse"_pic,
                                    .hitMap = "bridge_fuse_H"_hit,
                                    .caption = "A fuse",
                                    .item = &game.itemFuse,
                                    .taken = &GameData::fuseTaken,
                                    .sound = "pyk"_snd,
                                    .text = "This will be useful.",
                                    .frameTime = 5,
                                    .when = consoleOff,
                                    .updatesRoom = true});
        fuse.behindParticles = true;
        add<Remark>({.name = "BridgeCaptain",
                     .hitMap = "bridge_captain_HM"_hit,
                     .caption = "Captain...",
                     .text = "He is dead. Strangled.",
                     .when = consoleOff});
        // Clickable only while the console is off: waking it sets the Menu page, which makes
        // consoleOff false and brings up the rows added below. A click with an item in hand goes
        // to readCard() instead. The frame is computed from the game data, so no method has to
        // tell the screen that the page has changed.
        add<ConsoleScreen>({.name = "BridgeComputer1",
                            .sheet = "bridge_captain_computer"_pic,
                            .hitMap = "bridge_computer_1_HM"_hit,
                            .caption = "Captain's console",
                            .when = consoleOff,
                            .frame = [this] { return pageFrame(data()); },
                            .sound = "computer_click3"_snd,
                            .pause = 1,
                            .wake = [this] { data().bridgeComputer = Menu; },
                            .withItem = [this] { readCard(); }});
        // The address is kept so that useNavigation() can cool this spot down. It relies on the
        // element staying where it is for as long as the room lives.
        _navigation = &add<HotSpot>({.name = "BridgeComputer2",
                                     .hitMap = "bridge_computer_2_HM"_hit,
                                     .caption = "Navigation console",
                                     .when = consoleOff,
                                     .effect = [this](Point) { useNavigation(); }});
        _comms = &add<HotSpot>({.name = "BridgeComputer3",
                                .hitMap = "bridge_computer_3_HM"_hit,
                                .caption = "Comms console",
                                .when = consoleOff,
                                .effect = [this](Point) { useComms(); }});

        // The back row goes up one level from Protocols to Menu, but from SelfDestruct or Denied
        // it switches the console straight off rather than returning to the menu. It writes the
        // page directly, without turnTo() and its sound.
        add<ConsoleOption>(
            {.name = "BridgeComp0", .hitMap = "eng_computer5_HM"_hit, .when = consoleOn, .effect = [this](Point) {
                 data().bridgeComputer = onProtocols() ? Menu : Off;
             }});
        // Rows one and two stay clickable on every lit page and change their meaning with it. On
        // Protocols they are the two switches; anywhere else they try to open a guarded page, so
        // pressing one on the Denied page simply tests the captain's access again.
        addRow("BridgeComp1", "eng_computer4_HM"_hit, consoleOn,
               [this] { onProtocols() ? disableProtocols() : openGuarded(Protocols); });
        addRow("BridgeComp2", "eng_computer3_HM"_hit, consoleOn,
               [this] { onProtocols() ? enableProtocols() : openGuarded(SelfDestruct); });
        // Log6 needs the captain's access, while Log2 in the row below is open to anybody who
        // wakes the console.
        addRow("BridgeComp3", "eng_computer2_HM"_hit, menuShown,
               [this] { data().bridgeCaptainsUnlocked ? download(PadPage::Log6) : deny(); });
        addRow("BridgeComp4", "eng_computer1_HM"_hit, menuShown, [this] { download(PadPage::Log2); });
    }

    // The chance is raised on each init, ahead of the base call, so that anything reading it
    // during Room::init() already sees the new value.
    void init() override {
        raiseScareChance(data().bridgeJumpscareChance, 0.075);
        Room::init();
    }

private:
    static constexpr Point CARD_VERDICT_POSITION{99, 90};

    /// A row whose sound depends on its answer.
    void addRow(std::string rowName, HitMapName hitMap, Condition when, const Callback& effect) {
        // The callback is captured by value: the parameter is only a reference, and the row
        // outlives this call. The click position is dropped because no row needs it.
        add<ConsoleOption>({.name = std::move(rowName),
                            .hitMap = hitMap,
                            .sound = {},
                            .when = std::move(when),
                            .effect = [effect](Point) { effect(); }});
    }

    bool onProtocols() const { return data().bridgeComputer == Protocols; }

    // Page and sound change together here. The new frame and the new set of rows follow from the
    // page through the conditions in the constructor.
    void turnTo(BridgePage page, SoundName sound) {
        data().bridgeComputer = page;
        game.play(sound);
    }

    // The captain's card, card2, sets the flag that openGuarded() and the Log6 row check. card1
    // changes nothing in the game data and only earns a message and a short input lock. With any
    // other item nothing happens. Neither branch changes the page.
    void readCard() {
        if (game.holding("card2")) {
            data().bridgeCaptainsUnlocked = true;
            judgeCard("ACCESS GRANTED", "computer_click2"_snd);
            game.endPress();
        } else if (game.holding("card1")) {
            judgeCard("ACCESS DENIED", "fail1"_snd);
            game.mainLabel.type("This card doesn't grant enough privileges...", 60);
            game.lockInput(1);
        }
    }

    void judgeCard(std::string_view verdict, SoundName sound) {
        game.play(sound);
        game.announce(verdict, Label::DEFAULT_HOLD, CARD_VERDICT_POSITION);
    }

    void openGuarded(BridgePage page) { data().bridgeCaptainsUnlocked ? turnTo(page, "computer_click2"_snd) : deny(); }

    // Denied is a lit page, so once the one-second lock has passed the rows can be used from
    // there.
    void deny() {
        turnTo(Denied, "fail1"_snd);
        game.lockInput(1);
    }

    // Goes one way only, since enableProtocols() refuses to undo it. The early return keeps a
    // second press from replaying the click. turnTo() names the page already shown: that plays the
    // sound, while the flag moves the frame from 6 to 7.
    void disableProtocols() {
        if (data().protocolsDisabled) return;
        data().protocolsDisabled = true;
        turnTo(Protocols, "computer_click2"_snd);
    }

    // Pressing this while the protocols are still on is silent, as there is nothing to change.
    void enableProtocols() {
        if (data().protocolsDisabled) game.mainLabel.type("I don't want to change that.");
    }

    // A log already held leaves the page as it is. A new one switches the console off, which makes
    // the exit, the fuse and the other consoles usable again.
    void download(PadPage log) {
        if (data().downloaded(log)) {
            game.mainLabel.type("I've already downloaded this message.");
            return;
        }
        game.downloadLog(log);
        turnTo(Off, "computer_click2"_snd);
    }

    void useNavigation() {
        game.play("fail1"_snd);
        game.mainLabel.type("Navigation systems are disabled. Probably damaged.");
        coolDown(*_navigation, 2);
    }

    // Tests log3 in the game data before anything else, so the log is fetched once. Clearing
    // active afterwards also takes the spot out of use, but that belongs to this element alone,
    // whereas the flag is part of the game's state.
    void useComms() {
        if (data().log3) {
            game.mainLabel.type("I can't do anything more here.");
            return;
        }
        game.play("computer_click1"_snd);
        game.downloadLog(PadPage::Log3);
        game.mainLabel.type("I've retrieved a message...");
        _comms->active = false;
    }

    // Neither pointer owns its element. Both are set in the constructor, before any click can
    // reach the methods that use them.
    HotSpot* _navigation;
    HotSpot* _comms;
};

}  // namespace

LocationPtr makeBridge(Game& game) {
    return std::make_unique<Bridge>(game);
}

}  // namespace gh::gravenhold3
