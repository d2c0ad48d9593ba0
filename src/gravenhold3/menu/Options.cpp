// The options, on a wall terminal with scan lines rolling down it.

#include "gravenhold3/Locations.h"
#include "gravenhold3/menu/Signal.h"
#include "menus/OptionsScreen.h"
#include "platform/Random.h"
#include "shell/Host.h"

namespace gh::gravenhold3 {
namespace {

constexpr Size SMALL{160, 120};
constexpr Size TALL{160, 180};
constexpr Point SIZES{0, 45};
constexpr int SCAN_LINES = 3;

class OptionsLocation : public OptionsScreen {
public:
    explicit OptionsLocation(Game& game) : OptionsScreen(game, {.picture = "options"_pic, .showsRefusal = true}) {
        using enum Role;
        addControls({
            {SoundPlus, "options_sound_plus"_pic, "options_sound_plus_HM"_hit, {}, SMALL},
            {SoundMinus, "options_sound_minus"_pic, "options_sound_minus_HM"_hit, {}, SMALL},
            {SoundMeter, "options_sound_meter"_pic, {}, {}, SMALL},
            {BrightnessPlus, "options_brightness_plus"_pic, "options_brightness_plus_HM"_hit, {}, SMALL},
            {BrightnessMinus, "options_brightness_minus"_pic, "options_brightness_minus_HM"_hit, {}, SMALL},
            {BrightnessMeter, "options_brightness_meter"_pic, {}, {}, SMALL},
            {Quit, "options_quit"_pic, "options_quit_HM"_hit, {}, TALL},
            {Continue, "options_continue"_pic, "options_continue_HM"_hit, {}, TALL},
            {FullScreen, "options_fullscreen"_pic, "options_fullscreen_HM"_hit, {0, 35}, TALL},
            {Window1, "options_window1"_pic, "options_window1_HM"_hit, SIZES, TALL},
            {Window2, "options_window2"_pic, "options_window2_HM"_hit, SIZES, TALL},
            {Window3, "options_window3"_pic, "options_window3_HM"_hit, SIZES, TALL},
        });
    }

    void init() override {
        OptionsScreen::init();
        tuneIn(*this);
        const int height = size().height;
        lines.resize(SCAN_LINES);
        for (int& row : lines) row = static_cast<int>(height - gameReference.host.noise().real() * 2 * height);
    }
};

}  // namespace

LocationPtr makeOptions(Game& game) {
    return std::make_unique<OptionsLocation>(game);
}

}  // namespace gh::gravenhold3
