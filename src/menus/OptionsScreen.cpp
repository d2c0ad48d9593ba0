/*
 * Turns a table of controls into the buttons and meters of an options screen. addPanel() supplies
 * a ready table, addControls() walks it, and addControl() picks the element class and the effect
 * for each role. The buttons write volume, gamma and screen mode straight into the game data,
 * which the meters read back when the elements are updated. Nothing is stored by those clicks;
 * resume(), and quit() when no question is set, save the preferences before they leave.
 */
#include "menus/OptionsScreen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "shell/Host.h"

namespace gh {
namespace {

constexpr double VOLUME_STEP = 0.1;
constexpr double GAMMA_STEP = 0.2;
// Mode 0 is full screen; modes 1 to 3 are the window buttons.
constexpr int FULL_SCREEN = 0;

/// Shows a preference in eleven levels. A value that lies between two of them leaves the meter as it is.
class Meter : public GameElement {
public:
    // Ties levels to tenths of the field: volume has 0, 1, up to 10 and gamma 2, 4, up to 22.
    // VOLUME_STEP and GAMMA_STEP are each one level on their scale, so these numbers must change
    // together.
    struct Scale {
        double GameData::*field;
        int lowestTenths;
        int tenthsPerLevel;
    };

    Meter(Location& location, std::string name, const OptionsScreen::Control& control, Scale scale)
        : GameElement(location, std::move(name)), _field(scale.field) {
        std::vector<AnimationSequence> levels;
        levels.reserve(LEVELS);
        // Each sequence holds the one frame of its level and is named after its tenths, which is
        // how showValue() finds it. Gamma level 4 is named 2 + 4 * 2 = "10".
        for (int level = 0; level < LEVELS; ++level) {
            levels.push_back(
                {std::to_string(scale.lowestTenths + level * scale.tenthsPerLevel), level, level, 1, End::Hold});
        }
        setSheet(control.sheet, std::move(levels), control.frameSize);
        // Comes after setSheet(), because it picks one of the sequences just made. The value 1
        // exists on both scales as "10", so the meter has a valid look before its first update.
        showValue(1);
        bitmapX = control.at.x;
        bitmapY = control.at.y;
        active = true;
        autoAction = true;
    }

    void update() override { showValue(gameReference.gameData().*_field); }

private:
    static constexpr int LEVELS = 11;

    // Rounding absorbs the error that repeated steps build up: 0.1 added three times is slightly
    // more than 0.3 and still gives "3". A gamma of 0.5 gives "5", a name that its scale does not
    // have.
    void showValue(double value) { show(std::to_string(std::lround(value * 10))); }

    double GameData::*_field;
};

/// A window or full-screen button that drops a lingering highlight when the screen is refreshed, as long as the
/// display still allows full screen (a button that can show the refusal keeps its look otherwise).
class DisplayButton : public MenuButton {
public:
    DisplayButton(Location& location, Setup setup, bool keepsLookOnRefusal)
        : MenuButton(location, std::move(setup)), _keepsLookOnRefusal(keepsLookOnRefusal) {}

    void update() override {
        if (!_keepsLookOnRefusal || gameReference.host.fullScreenAllowed()) show("out");
    }

private:
    bool _keepsLookOnRefusal;
};

/// A full-screen button that gives up for good once the display has refused.
class RefusableButton : public MenuButton {
public:
    RefusableButton(Location& location, Setup setup) : MenuButton(location, std::move(setup)) {
        framesSet->sequences.push_back({"fail", 2});
        // The callback puts the button back to "fail", so the highlight over a refused button does
        // not linger.
        framesSet->sequences.push_back({"failover", 2, 3, 2, End::Loop, [this] { show("fail"); }});
    }

    void action(Point at, bool press) override {
        // Once refused, the base class no longer sees the action, so the effect that asks for full
        // screen cannot run from here again.
        if (_refused) {
            show("failover");
        } else {
            MenuButton::action(at, press);
        }
    }

    void update() override {
        // The flag is only ever set, so later permission does not revive the button. A refusal is
        // noticed here, at an update, and not during the click that caused it.
        if (!gameReference.host.fullScreenAllowed()) _refused = true;
        show(_refused ? "fail" : "out");
    }

private:
    bool _refused = false;
};

}  // namespace

// The base class is initialised before _setup, so the picture is read before setup is moved from.
OptionsScreen::OptionsScreen(Game& game, Setup setup)
    : Location(game, {.name = "Options", .picture = setup.picture, .inventoryEnabled = false}),
      _setup(std::move(setup)) {}

void OptionsScreen::init() {
    gameReference.mainLabel.type(" ");
    updateElements();
}

void OptionsScreen::addControls(std::initializer_list<Control> controls) {
    for (const Control& control : controls) addControl(control).beforeJitter = _setup.steady;
}

void OptionsScreen::addPanel(const Panel& panel) {
    constexpr Size METER{160, 120};
    const Size frames = panel.buttonFrames;
    using enum Role;
    // The order of the rows is the order of adding, so moving a row changes which control is
    // clicked and drawn first. The three window buttons share one position and differ in sheet and
    // hit map.
    addControls({
        {SoundPlus, "options_sound_plus"_pic, "options_sound_plus_HM"_hit, {}, METER},
        {SoundMinus, "options_sound_minus"_pic, "options_sound_minus_HM"_hit, {}, METER},
        {SoundMeter, "options_sound_meter"_pic, {}, {}, METER},
        {BrightnessPlus, "options_brightness_plus"_pic, "options_brightness_plus_HM"_hit, {}, METER},
        {BrightnessMinus, "options_brightness_minus"_pic, "options_brightness_minus_HM"_hit, {}, METER},
        {BrightnessMeter, "options_brightness_meter"_pic, {}, {}, METER},
        {Quit, "options_quit"_pic, "options_quit_HM"_hit, {}, frames},
        {Continue, "options_continue"_pic, "options_continue_HM"_hit, {}, frames},
        {FullScreen, panel.fullScreen, panel.fullScreenHitMap, panel.fullScreenAt, frames},
        {Window1, "options_window1"_pic, "options_window1_HM"_hit, panel.windowsAt, frames},
        {Window2, "options_window2"_pic, "options_window2_HM"_hit, panel.windowsAt, frames},
        {Window3, "options_window3"_pic, "options_window3_HM"_hit, panel.windowsAt, frames},
    });
}

Element& OptionsScreen::addControl(const Control& control) {
    // Holds the control by reference, which is enough because it is called only while addControl()
    // runs. The effects stay behind in the elements, so they capture this and plain values
    // instead.
    const auto button = [&control](std::string name, Callback effect, Condition when = {}) {
        return MenuButton::Setup{.name = std::move(name),
                                 .sheet = control.sheet,
                                 .hitMap = control.hitMap,
                                 .at = control.at,
                                 .frameSize = control.frameSize,
                                 .when = std::move(when),
                                 .effect = std::move(effect)};
    };
    // With the default prefix, size 2 is named "ElementMainMenuWindow2". When refusals are shown,
    // these buttons also keep their look while full screen is not allowed.
    const auto window = [&](int size) -> Element& {
        auto setup = button(_setup.displayButtonPrefix + "Window" + std::to_string(size),
                            [this, size] { chooseScreenMode(size); });
        if (!_setup.displayButtonsSettle) return add<MenuButton>(std::move(setup));
        return add<DisplayButton>(std::move(setup), _setup.showsRefusal);
    };

    switch (control.role) {
        case Role::SoundPlus:
            return add<MenuButton>(button("ElementOptionsSoundPlus", [this] { stepVolume(VOLUME_STEP); }));
        case Role::SoundMinus:
            return add<MenuButton>(button("ElementOptionsSoundMinus", [this] { stepVolume(-VOLUME_STEP); }));
        case Role::SoundMeter:
            return add<Meter>("ElementOptionsSoundMeter", control,
                              Meter::Scale{.field = &GameData::volume, .lowestTenths = 0, .tenthsPerLevel = 1});
        case Role::BrightnessPlus:
            return add<MenuButton>(button("ElementOptionsBrightnessPlus", [this] { stepGamma(GAMMA_STEP); }));
        case Role::BrightnessMinus:
            return add<MenuButton>(button("ElementOptionsBrightnessMinus", [this] { stepGamma(-GAMMA_STEP); }));
        case Role::BrightnessMeter:
            return add<Meter>("ElementOptionsBrightnessMeter", control,
                              Meter::Scale{.field = &GameData::gamma, .lowestTenths = 2, .tenthsPerLevel = 2});
        case Role::Window1:
            return window(1);
        case Role::Window2:
            return window(2);
        case Role::Window3:
            return window(3);
        case Role::FullScreen: {
            auto setup = button(_setup.displayButtonPrefix + "Fullscreen", [this] { chooseScreenMode(FULL_SCREEN); });
            // Showing the refusal takes precedence over settling, since RefusableButton resets its
            // own look on each update. The DisplayButton below therefore gets false: it is reached
            // only when no refusal is shown.
            if (_setup.showsRefusal) return add<RefusableButton>(std::move(setup));
            if (_setup.displayButtonsSettle) return add<DisplayButton>(std::move(setup), false);
            return add<MenuButton>(std::move(setup));
        }
        case Role::Continue:
            return add<MenuButton>(button("ElementOptionsContinue", [this] { resume(); }));
        case Role::Quit: {
            // A condition rather than a fixed flag, so that it looks at the return location
            // whenever it is asked. There is no game to quit when the options were opened from the
            // main menu.
            const auto playing = [this] { return gameReference.gameData().returnLocation != "MainMenu"; };
            return add<MenuButton>(button(
                "ElementOptionsQuit", [this] { quit(); }, playing));
        }
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration. A
    // new role needs its own case.
    throw std::logic_error("an options control without a role");
}

void OptionsScreen::stepVolume(double step) {
    double& volume = gameReference.gameData().volume;
    // Clamping keeps a step at either end harmless: 1.0 plus 0.1 stays 1.0. The update that
    // follows makes the meter read the new value.
    volume = std::clamp(volume + step, 0.0, 1.0);
    updateElements();
}

void OptionsScreen::stepGamma(double step) {
    double& gamma = gameReference.gameData().gamma;
    gamma = std::clamp(gamma + step, Preferences::DARKEST, Preferences::BRIGHTEST);
    updateElements();
}

void OptionsScreen::chooseScreenMode(int mode) {
    // Only records the choice. The display itself is not changed here; the click result passes the
    // request on, with one value for full screen and one for the three window sizes.
    gameReference.gameData().screenMode = mode;
    gameReference.clickResult = mode == FULL_SCREEN ? ClickResult::FullScreen : ClickResult::Window;
}

void OptionsScreen::resume() {
    gameReference.savePrefs();
    gameReference.setNextLocation(gameReference.gameData().returnLocation);
}

void OptionsScreen::quit() {
    // With a question set, the preferences are not stored at this point, as the player has yet to
    // answer.
    if (_setup.quitQuestion.empty()) {
        gameReference.savePrefs();
        gameReference.setNextLocation("MainMenu");
    } else {
        gameReference.setNextLocation(_setup.quitQuestion);
    }
}

}  // namespace gh
