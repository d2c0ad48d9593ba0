// The options, on a notice board with clouds passing before and behind its pegs.

#include "gravenhold1/Clouds.h"
#include "gravenhold1/Locations.h"
#include "menus/OptionsScreen.h"

namespace gh::gravenhold1 {
namespace {

// One frame size serves all twelve controls, and only the position varies by group.
constexpr Size FRAME{160, 120};
// Shared by the plus, the minus and the meter of both sound and brightness, so moving it shifts
// six controls together.
constexpr Point STEPS{20, 0};
// For the three window sizes only. Full screen has a position of its own, ten higher at {20, 20}.
constexpr Point SIZES{20, 30};
constexpr Point EXITS{20, 25};

class LocationOptions : public OptionsScreen {
public:
    // quitQuestion is the name of the location that makeQuit builds, whose No answer names
    // "Options" to come back here. The two names must stay in step.
    explicit LocationOptions(Game& game)
        : OptionsScreen(game, {.picture = "options"_pic,
                               .displayButtonPrefix = "ElementOptions",
                               .quitQuestion = "Quit",
                               .displayButtonsSettle = false}) {
        using enum Role;
        // These four clouds are added before the controls and two more after them, which gives the
        // layers behind and in front.
        addClouds(*this, {CLOUD_1, CLOUD_2, CLOUD_1, CLOUD_2});
        // The role in each row ties a picture to its function. The two meters are the only rows
        // with an empty hit map; the other ten controls have one each.
        addControls({
            {SoundPlus, "ElementOptionsSoundPlus_EmbedBitmap"_pic, "ElementOptionsSoundPlus_EmbedBitmapHitMap"_hit,
             STEPS, FRAME},
            {SoundMinus, "ElementOptionsSoundMinus_EmbedBitmap"_pic, "ElementOptionsSoundMinus_EmbedBitmapHitMap"_hit,
             STEPS, FRAME},
            {SoundMeter, "ElementOptionsSoundMeter_EmbedBitmap"_pic, {}, STEPS, FRAME},
            {BrightnessPlus, "ElementOptionsBrightnessPlus_EmbedBitmap"_pic,
             "ElementOptionsBrightnessPlus_EmbedBitmapHitMap"_hit, STEPS, FRAME},
            {BrightnessMinus, "ElementOptionsBrightnessMinus_EmbedBitmap"_pic,
             "ElementOptionsBrightnessMinus_EmbedBitmapHitMap"_hit, STEPS, FRAME},
            {BrightnessMeter, "ElementOptionsBrightnessMeter_EmbedBitmap"_pic, {}, STEPS, FRAME},
            {Window1, "ElementOptionsWindow1_EmbedBitmap"_pic, "ElementOptionsWindow1_EmbedBitmapHitMap"_hit, SIZES,
             FRAME},
            {Window2, "ElementOptionsWindow2_EmbedBitmap"_pic, "ElementOptionsWindow2_EmbedBitmapHitMap"_hit, SIZES,
             FRAME},
            {Window3, "ElementOptionsWindow3_EmbedBitmap"_pic, "ElementOptionsWindow3_EmbedBitmapHitMap"_hit, SIZES,
             FRAME},
            {FullScreen,
             "ElementOptionsFullscreen_EmbedBitmap"_pic,
             "ElementOptionsFullscreen_EmbedBitmapHitMap"_hit,
             {20, 20},
             FRAME},
            {Quit, "ElementOptionsQuit_EmbedBitmap"_pic, "ElementOptionsQuit_EmbedBitmapHitMap"_hit, EXITS, FRAME},
            {Continue, "ElementOptionsContinue_EmbedBitmap"_pic, "ElementOptionsContinue_EmbedBitmapHitMap"_hit, EXITS,
             FRAME},
        });
        addClouds(*this, {CLOUD_1, CLOUD_2});
    }
};

}  // namespace

LocationPtr makeOptions(Game& game) {
    return std::make_unique<LocationOptions>(game);
}

}  // namespace gh::gravenhold1
