#pragma once

#include "shell/kinds/MenuButton.h"

namespace gh {

/// Sound, brightness and display. A module gives it a picture and a table of controls, and may add scenery around them.
class OptionsScreen : public Location {
public:
    struct Setup {
        PictureName picture;
        /// How the names of the window and full-screen buttons begin.
        std::string displayButtonPrefix = "ElementMainMenu";
        bool steady = false;  ///< The controls are drawn after the row glitches.
        /// The location that asks before a game is abandoned. Without one, Quit stores the preferences and leaves.
        std::string quitQuestion;
        /// Frames 2 and 3 of the full-screen button say that the display does not allow it.
        bool showsRefusal = false;
        /// The window and full-screen buttons go back to their plain look whenever the screen is refreshed.
        bool displayButtonsSettle = true;
    };

    enum class Role {
        SoundPlus,
        SoundMinus,
        SoundMeter,
        BrightnessPlus,
        BrightnessMinus,
        BrightnessMeter,
        Window1,
        Window2,
        Window3,
        FullScreen,
        Continue,
        Quit,
    };

    struct Control {
        Role role;
        PictureName sheet;
        HitMapName hitMap;  ///< Meters have none.
        Point at;
        Size frameSize;
    };

    /// The panel of the episodes' options screens: sound, brightness, Quit, Continue, full screen and the window
    /// sizes, in that click order, each from the sheet of the usual name. The meters stand 160 by 120 in the corner.
    struct Panel {
        Size buttonFrames;  ///< Of the buttons from Quit on; the module's usual frames by default.
        PictureName fullScreen;
        HitMapName fullScreenHitMap;
        Point fullScreenAt;
        Point windowsAt;
    };

    OptionsScreen(Game& game, Setup setup);

    void init() override;
    /// In click and drawing order.
    void addControls(std::initializer_list<Control> controls);
    void addPanel(const Panel& panel);

protected:
    /// What Continue does.
    void resume();

private:
    Element& addControl(const Control& control);
    void stepVolume(double step);
    void stepGamma(double step);
    void chooseScreenMode(int mode);
    void quit();

    Setup _setup;
};

}  // namespace gh
