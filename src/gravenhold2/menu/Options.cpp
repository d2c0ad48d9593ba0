// The options, on a highway sign.

#include "gravenhold2/Locations.h"
#include "menus/OptionsScreen.h"

namespace gh::gravenhold2 {
namespace {

constexpr Size SMALL{160, 120};

class OptionsLocation : public OptionsScreen {
public:
    explicit OptionsLocation(Game& game) : OptionsScreen(game, {.picture = "options"_pic}) {
        using enum Role;
        addControls({
            {SoundPlus, "options_sound_plus"_pic, "options_sound_plus_HM"_hit, {}, SMALL},
            {SoundMinus, "options_sound_minus"_pic, "options_sound_minus_HM"_hit, {}, SMALL},
            {SoundMeter, "options_sound_meter"_pic, {}, {}, SMALL},
            {BrightnessPlus, "options_brightness_plus"_pic, "options_brightness_plus_HM"_hit, {}, SMALL},
            {BrightnessMinus, "options_brightness_minus"_pic, "options_brightness_minus_HM"_hit, {}, SMALL},
            {BrightnessMeter, "options_brightness_meter"_pic, {}, {}, SMALL},
            {Quit, "options_quit"_pic, "options_quit_HM"_hit},
            {Continue, "options_continue"_pic, "options_continue_HM"_hit},
            {FullScreen, "fullscreen"_pic, "fullscreen_HM"_hit},
            {Window1, "options_window1"_pic, "options_window1_HM"_hit},
            {Window2, "options_window2"_pic, "options_window2_HM"_hit},
            {Window3, "options_window3"_pic, "options_window3_HM"_hit},
        });
    }
};

}  // namespace

LocationPtr makeOptions(Game& game) {
    return std::make_unique<OptionsLocation>(game);
}

}  // namespace gh::gravenhold2
