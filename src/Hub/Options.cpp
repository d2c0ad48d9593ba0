/*
 * Builds the options screen on the lake: the base supplies the controls, and this code gives them
 * sheets, hot areas and places. The front, the title and the brightness scale are steady, and the
 * beam wobbles. The continue button is steady too until the pointer shakes it loose. On entry the
 * lake is stirred before the base's init.
 */
#include "Hub/Lake.h"
#include "Hub/Locations.h"
#include "menus/OptionsScreen.h"
#include "shell/kinds/Scenery.h"

namespace gh::hub {
namespace {

// Shifts the controls' pictures. Hit maps are read in scene coordinates, so a new offset here
// would need hit maps drawn to match.
constexpr Point SLAB{100, 0};
constexpr Size SMALL{160, 120};

class OptionsLocation : public OptionsScreen {
public:
    explicit OptionsLocation(Game& game) : OptionsScreen(game, {.picture = "mainmenu"_pic, .steady = true}) {
        using enum Role;
        addFrontAndTitle(*this);
        add<Scenery>({.name = "OptionsBrightnessScale",
                      .sheet = "options"_pic,
                      .frameTime = 5,
                      .behindParticles = true,
                      .beforeJitter = true});
        // An empty hit map name stands for none, so the meter has no hot area of its own.
        addControls({
            {BrightnessMeter, "options_brightness_meter"_pic, {}, SLAB, SMALL},
            {BrightnessPlus, "options_brightness_plus"_pic, "options_brightness_plus_HM"_hit, SLAB, SMALL},
            {BrightnessMinus, "options_brightness_minus"_pic, "options_brightness_minus_HM"_hit, SLAB, SMALL},
        });
        add<LooseButton>({.name = "ElementOptionsContinue",
                          .sheet = "options_continue"_pic,
                          .hitMap = "options_continue_HM"_hit,
                          .at = {-30, 0},
                          .effect = [this] { resume(); }});
        addControls({
            {SoundMeter, "options_sound_meter"_pic, {}, SLAB, SMALL},
            {SoundPlus, "options_sound_plus"_pic, "options_sound_plus_HM"_hit, SLAB, SMALL},
            {SoundMinus, "options_sound_minus"_pic, "options_sound_minus_HM"_hit, SLAB, SMALL},
            {Window1, "options_window1"_pic, "options_window1_HM"_hit, SLAB},
            {Window2, "options_window2"_pic, "options_window2_HM"_hit, SLAB},
            {Window3, "options_window3"_pic, "options_window3_HM"_hit, SLAB},
            {FullScreen, "fullscreen"_pic, "fullscreen_HM"_hit, SLAB},
        });
        addBeam(*this);
    }

    void init() override {
        stirLake(*this);
        OptionsScreen::init();
    }
};

}  // namespace

LocationPtr makeOptions(Game& game) {
    return std::make_unique<OptionsLocation>(game);
}

}  // namespace gh::hub
