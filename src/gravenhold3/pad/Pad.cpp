// The pilot's data pad: one screen, on which `padOption` chooses the page.

#include <algorithm>
#include <array>

#include "gravenhold3/Locations.h"
#include "gravenhold3/kinds/Interference.h"
#include "gravenhold3/pad/Cameras.h"
#include "gravenhold3/pad/Detonation.h"
#include "shell/kinds/Scenery.h"

namespace gh::gravenhold3 {
namespace {

constexpr int RESTING_JITTER = 40;
constexpr int BLAST_JITTER = 1000;
constexpr double CRACKLE_VOLUME = 0.3;
// Handed to passTime() as the price of one recording; padUpgraded selects the shorter time.
constexpr int DECODE_MINUTES = 30;
constexpr int UPGRADED_DECODE_MINUTES = 15;
/// The device's offsets in the blast, a step apart.
constexpr std::array SHAKE{-1, 1, -1, 0, 1, -1, 1, 0, 1, -1, 1, 0};
// The first of the twelve offsets is applied at once and the other eleven follow, so the shake
// lasts 11 * 0.1 = 1.1 seconds.
constexpr double SHAKE_STEP_SECONDS = 0.1;

/// The frames of the deck plan. Its own names for the corridors and for engineering are not the locations'.
const std::vector<std::string_view> MAP_FRAMES{"off",       "blank",        "lifesupport",  "ward",      "lab",
                                               "airlock",   "escapepod",    "restroom",     "mess1",     "mess2",
                                               "bedroom",   "engineering1", "engineering2", "corridor1", "corridor2",
                                               "corridor3", "corridor4",    "corridor5",    "bridge"};

// Translates a location's name into a frame of the plan. The numbers do not match: "Corridor3b" is
// drawn as "corridor3", but "Corridor3" as "corridor4". Several places can share a frame, and a
// room without an entry gives "off". The result views a string literal, so it stays valid after
// the call.
std::string_view mapFrameOf(std::string_view room) {
    struct Place {
        std::string_view room;
        std::string_view frame;
    };
    static constexpr Place PLACES[]{
        {"Corridor1", "corridor1"},
        {"EngineeringDoor1", "corridor1"},
        {"EngineeringDoor2", "corridor1"},
        {"Corridor2", "corridor2"},
        {"Corridor3b", "corridor3"},
        {"Corridor3", "corridor4"},
        {"Corridor4", "corridor5"},
        {"Airlock", "airlock"},
        {"EscapePod", "escapepod"},
        {"Engineering1", "engineering2"},
        {"Engineering2", "engineering1"},
        {"Engineering3", "lifesupport"},
        {"Bridge", "bridge"},
        {"Quarters1", "mess1"},
        {"Quarters2", "mess2"},
        {"Tileroom2", "mess2"},
        {"Toilet", "restroom"},
        {"Bedroom", "bedroom"},
        {"Lab1", "lab"},
        {"Recepie", "lab"},
        {"Lab2", "ward"},
    };
    const Place* place = std::ranges::find(PLACES, room, &Place::room);
    return place == std::end(PLACES) ? "off" : place->frame;
}

/// A still picture on the pad's screen, chosen anew at each update. With a hit map it is also a key.
class Panel : public HotSpot {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        // The position in this list is the frame's number in the sheet, so the order has to follow
        // the picture.
        std::vector<std::string_view> frames;  ///< A name for each frame of the sheet.
        // Asked at each update for the name of the frame to show, which should be one of those in
        // frames.
        std::function<std::string_view()> look;
        bool inFront = false;  ///< Lies over the other panels, and changes sooner.
        HitMapName hitMap;
        // False by default, so a panel that is given no condition of its own is only a picture and
        // takes no clicks.
        Condition when = [] { return false; };
        std::function<void(Point)> effect;
    };

    // The base class is built from copies of the setup's fields. Only look is moved out of it, so
    // the body can still read frames, sheet and inFront.
    Panel(Location& location, Setup setup)
        : HotSpot(location, {.name = setup.name, .hitMap = setup.hitMap, .when = setup.when, .effect = setup.effect}),
          _look(std::move(setup.look)) {
        std::vector<AnimationSequence> stills;
        for (const std::string_view frameName : setup.frames) {
            // The count of stills so far is the number of the next frame: the third name finds two
            // stills before it and gets frame 2. First and last frame are the same, so nothing
            // moves within a sequence.
            const int frame = static_cast<int>(stills.size());
            stills.push_back({std::string(frameName), frame, frame, setup.inFront ? 1 : 5});
        }
        setSheet(setup.sheet, std::move(stills));
        behindParticles = !setup.inFront;
    }

    void update() override {
        HotSpot::update();
        show(_look());
    }

private:
    std::function<std::string_view()> _look;
};

class Pad : public Screen {
public:
    // The body is added in the initializer list, ahead of the elements below, because _body is a
    // reference and has to be bound there. detonate() uses it later to shake the device.
    explicit Pad(Game& game)
        : Screen(game, {.name = "Pad", .picture = "padbg"_pic, .ambientLight = 0.9, .inventoryEnabled = false}),
          _body(add<Scenery>({.name = "PadBody", .sheet = "pad"_pic, .frameTime = 5, .beforeJitter = true})) {
        add<HotSpot>({.name = "PadExit", .hitMap = "bottomwaypoint2_HM"_hit, .effect = [this](Point) { putAway(); }});
        addMenu();

        addLog("PadLog1", PadPage::Log1, "pad_log1"_pic, "pad_log1_HM"_hit);
        addLog("PadLog2", PadPage::Log2, "pad_log2"_pic, "pad_log2_HM"_hit);
        addLog("PadLog3", PadPage::Log3, "pad_log3"_pic, "pad_log3_HM"_hit);
        addLog("PadLog4", PadPage::Log4, "pad_log4"_pic, "pad_log4_HM"_hit);
        addLog("PadLog5", PadPage::Log5, "pad_log5"_pic, "pad_log5_HM"_hit);
        addLog("PadLog6", PadPage::Log6, "pad_log6"_pic, "pad_log6_HM"_hit);

        // The camera page and the detonation page share one pair of answer keys. answerYes() looks
        // at the page to tell which question was asked, while a no leads home from both.
        const auto asking = [this] { return on(PadPage::Camera) || on(PadPage::Detonation); };
        add<HotSpot>(
            {.name = "PadCameraYes", .hitMap = "cam_decode_yes_HM"_hit, .when = asking, .effect = [this](Point) {
                 answerYes();
             }});
        add<HotSpot>({.name = "PadCameraNo", .hitMap = "cam_decode_no_HM"_hit, .when = asking, .effect = [this](Point) {
                          turnTo(PadPage::Home);
                      }});

        add<Panel>({.name = "PadCamera",
                    .sheet = "cam_decode_text"_pic,
                    .frames = {"on1", "done", "blank", "unable", "on2", "off"},
                    .look = [this] { return cameraLook(); }});
        add<Panel>({.name = "PadStatus", .sheet = "status_text"_pic, .frames = {"on", "blank", "off"}, .look = [this] {
                        return on(PadPage::Status) ? "on" : "off";
                    }});
        add<Panel>({.name = "PadPasscode", .sheet = "passcode_text"_pic, .frames = {"on", "off"}, .look = [this] {
                        return on(PadPage::Passcode) ? "on" : "off";
                    }});
        // While the pad is open, returnLocation is the room the player stands in, so the plan
        // marks that room and not the pad.
        add<Panel>({.name = "PadMap", .sheet = "map"_pic, .frames = MAP_FRAMES, .look = [this] {
                        return on(PadPage::Home) ? mapFrameOf(data().returnLocation) : "off";
                    }});

        addDigit("PadPasscode1", 1, &GameData::code1, "passcode_c1"_pic);
        addDigit("PadPasscode2", 2, &GameData::code2, "passcode_c2"_pic);
        addDigit("PadPasscode3", 3, &GameData::code3, "passcode_c3"_pic);
        addDigit("PadPasscode4", 4, &GameData::code4, "passcode_c4"_pic);

        addAnalysis("PadAnaliseAlcohol", "pad_chem_alcohol"_pic, [this] { return data().analisedAlcohol; });
        addAnalysis("PadAnaliseAcid", "pad_chem_acid"_pic, [this] { return data().analisedAcid; });
        addAnalysis("PadAnalisePlant", "pad_chem_plant"_pic, [this] { return data().analisedPlant; });
        addAnalysis("PadAnaliseDrug", "pad_chem_antibiotic"_pic, [this] { return data().analisedDrugs; });
        addAnalysis("PadAnaliseDetergent", "pad_chem_detergent"_pic, [this] { return data().analisedDetergent; });
        addAnalysis("PadAnaliseBlood", "pad_chem_blood"_pic, [this] { return data().analisedBlood; });
        // Appears on the chemistry page as soon as one of the six substances has been analysed,
        // together with the panels of those that are known.
        addAnalysis("PadAnaliseAnything", "pad_chem0"_pic, [this] { return anythingAnalysed(); });

        // The button doubles as the display of the answer. It takes clicks only while it looks
        // "visible", so it cannot be pressed again while the confirmation or a refusal is showing.
        // detonationPage() is asked at the moment of the press, when the player's place and the
        // protocols are known.
        add<Panel>({.name = "PadDetonate",
                    .sheet = "pad_detonate_button"_pic,
                    .frames = {"visible", "confirm", "unable1", "unable2", "hide"},
                    .look = [this] { return detonatorLook(); },
                    .hitMap = "pad_menu_5_HM"_hit,
                    .when = [this] { return detonatorLook() == "visible"; },
                    .effect = [this](Point) { pressKey(detonationPage(data())); }});
    }

    void init() override {
        game.panic();
        updateElements();
        startInterference(*this, RESTING_JITTER);
        startScanLines(*this);
    }

private:
    void addMenu() {
        addKey("PadMenu0", "pad_menu0_HM"_hit, PadPage::Home);
        addKey("PadMenu1", "pad_menu1_HM"_hit, PadPage::Status);
        addKey("PadMenu2", "pad_menu2_HM"_hit, PadPage::Camera, [this] { return data().cameraRevealed; });
        // Needs a revealed camera and one decoded recording; decodeCamera() sets cameraUsed.
        addKey("PadMenu3", "pad_menu3_HM"_hit, PadPage::Passcode,
               [this] { return data().cameraRevealed && data().cameraUsed; });
        // A panel and not a plain key, because its picture has to appear along with the first
        // analysis. Look and condition ask the same question, so a hidden button cannot be
        // clicked.
        add<Panel>({.name = "PadMenu4",
                    .sheet = "pad_chem_button"_pic,
                    .frames = {"show", "hide"},
                    .look = [this] { return anythingAnalysed() ? "show" : "hide"; },
                    .inFront = true,
                    .hitMap = "pad_menu4_HM"_hit,
                    .when = [this] { return anythingAnalysed(); },
                    .effect = [this](Point) { pressKey(PadPage::Chemistry); }});
        add<Panel>({.name = "PadMenu",
                    .sheet = "pad_menu_upper"_pic,
                    .frames = {"status", "cam", "normal", "status1"},
                    .look = [this] { return menuLook(); }});
    }

    // A press on the key of the page that is already open is ignored, so it brings neither the
    // click nor another burst of distortion.
    void addKey(std::string name, HitMapName hitMap, PadPage page, Condition unlocked = {}) {
        const auto press = [this, page](Point) {
            if (!on(page)) pressKey(page);
        };
        add<HotSpot>({.name = std::move(name), .hitMap = hitMap, .when = std::move(unlocked), .effect = press});
    }

    // A tab has three looks: "on" for the open page, "off" for a downloaded log that can be
    // opened, and "hide" for one not yet downloaded. The open page is tested first, so it shows as
    // open whatever downloaded() says. Only a tab that looks "off" takes clicks.
    void addLog(std::string name, PadPage page, PictureName sheet, HitMapName tab) {
        const auto look = [this, page] {
            if (on(page)) return "on";
            return data().downloaded(page) ? "off" : "hide";
        };
        add<Panel>({.name = std::move(name),
                    .sheet = sheet,
                    .frames = {"off", "on", "hide"},
                    .look = look,
                    .hitMap = tab,
                    .when = [this, page] { return data().downloaded(page) && !on(page); },
                    .effect = [this, page](Point) { pressKey(page); }});
    }

    void addDigit(std::string name, int place, int GameData::*digit, PictureName sheet) {
        // The return type is spelled out because the branches return both string literals and a
        // string_view, from which a lambda cannot deduce one type.
        const auto look = [this, place, digit]() -> std::string_view {
            if (!on(PadPage::Passcode)) return "off";
            // Places count from 1: with knownCodeNumbers at 2, the first two digits are shown and
            // the third and fourth stay "unknown".
            if (data().knownCodeNumbers < place) return "unknown";
            // Cuts the frame's name out of a literal, so the view outlives the call: a digit of 7
            // gives "7". The digit has to lie between 0 and 9, as 10 would give an empty name and
            // a larger one would make substr() throw.
            return std::string_view("0123456789").substr(data().*digit, 1);
        };
        // The sheet has 0 after 9, so the digit 0 is frame 10. The look therefore goes by name and
        // not by the digit's value.
        add<Panel>({.name = std::move(name),
                    .sheet = sheet,
                    .frames = {"unknown", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "off"},
                    .look = look});
    }

    // The condition is captured by copy. The callers pass temporaries that are gone after the
    // call, while the panel keeps asking at each update.
    void addAnalysis(std::string name, PictureName sheet, const Condition& known) {
        add<Panel>({.name = std::move(name),
                    .sheet = sheet,
                    .frames = {"show", "hide"},
                    .look = [this, known] { return on(PadPage::Chemistry) && known() ? "show" : "hide"; },
                    .inFront = true});
    }

    bool on(PadPage page) const { return data().padOption == page; }

    bool anythingAnalysed() const {
        return data().analisedAlcohol || data().analisedAcid || data().analisedDrugs || data().analisedPlant ||
               data().analisedBlood || data().analisedDetergent;
    }

    // Follows the player's progress, and the first step not yet done decides: "status1" until the
    // status has been read, "status" until a camera is revealed, "cam" until a recording has been
    // decoded, and "normal" from then on.
    std::string_view menuLook() const {
        if (!data().statusChecked) return "status1";
        if (!data().cameraRevealed) return "status";
        return data().cameraUsed ? "normal" : "cam";
    }

    // The answer depends on the room the player stands in. "on1" and "on2" both offer to decode,
    // the second on an upgraded pad, where it takes less time.
    std::string_view cameraLook() const {
        if (!on(PadPage::Camera)) return "off";
        const CameraState camera = cameraState(game, data().returnLocation);
        if (camera == CameraState::None) return "unable";
        if (camera == CameraState::Watched) return "done";
        return data().padUpgraded ? "on2" : "on1";
    }

    // An unarmed bomb hides the button whatever page is open. After that the page decides, and on
    // pages that have nothing to do with the bomb the button can be pressed.
    std::string_view detonatorLook() const {
        if (!bombArmed(data())) return "hide";
        if (on(PadPage::Detonation)) return "confirm";
        if (on(PadPage::LeaveLabFirst)) return "unable1";
        if (on(PadPage::ReachPodFirst)) return "unable2";
        return "visible";
    }

    void pressKey(PadPage page) {
        game.play("computer_click3"_snd);
        turnTo(page);
    }

    // The page is written before updateElements(), because the panels choose their looks from it.
    // Opening the status page also sets statusChecked, without which putAway() refuses to close
    // the pad. Answers call this directly and so change the page without the click of pressKey().
    void turnTo(PadPage page) {
        game.playCrackle(CRACKLE_VOLUME);
        jitter = GLITCH_BURST;
        data().padOption = page;
        if (page == PadPage::Status) data().statusChecked = true;
        updateElements();
    }

    void putAway() {
        if (data().statusChecked) {
            game.setNextLocation(data().returnLocation);
        } else {
            game.mainLabel.type("I should check ship's status first.");
        }
    }

    // At most one of the two runs: the page has a single value, and decodeCamera() does not change
    // it before the second test.
    void answerYes() {
        if (on(PadPage::Camera)) decodeCamera();
        if (on(PadPage::Detonation)) detonate();
    }

    void decodeCamera() {
        // The yes key also works on a camera page that has nothing to decode, and then does
        // nothing. Past this line the room is known to have a camera, which replayOf() requires.
        if (cameraState(game, data().returnLocation) != CameraState::Scrambled) return;
        game.playCrackle(CRACKLE_VOLUME);
        // The replay starts only if passTime() returns a positive number; otherwise the page stays
        // open and cameraUsed stays as it was. The camera is not marked as watched here.
        if (game.passTime(data().padUpgraded ? UPGRADED_DECODE_MINUTES : DECODE_MINUTES) > 0) {
            game.setNextLocation(replayOf(data().returnLocation));
            jitter = GLITCH_BURST;
            data().cameraUsed = true;
        }
        updateElements();
    }

    /// The elements are not updated, so the confirmation stays on the screen while the pad shakes.
    void detonate() {
        game.play("explosion"_snd, 0.25);
        // Written directly and not through turnTo(), which would update the elements and put its
        // own weaker or stronger burst in place of the blast's jitter.
        data().padOption = PadPage::Home;
        jitter = BLAST_JITTER;
        setOffBomb(data());
        game.mouseActive = false;  // the move after the shake opens input again
        _body.bitmapX = SHAKE.front();
        // The calls are all scheduled now, each timed from this moment: step 1 after 0.1 seconds,
        // step 11 after 1.1. Step is captured by value, since the loop has moved on when a call
        // runs. The last offset is 0, so the body is back in place when leaveAfterBlast() takes
        // over.
        for (std::size_t step = 1; step < SHAKE.size(); ++step) {
            delayedCall(static_cast<double>(step) * SHAKE_STEP_SECONDS, [this, step] {
                _body.bitmapX = SHAKE[step];
                if (step + 1 == SHAKE.size()) leaveAfterBlast(game);
            });
        }
    }

    // Refers to the element added in the constructor; the pad only moves it.
    Element& _body;
};

}  // namespace

LocationPtr makePad(Game& game) {
    return std::make_unique<Pad>(game);
}

}  // namespace gh::gravenhold3
