// The options, on a wall terminal with scan lines rolling down it.

#include "gravenhold3/Locations.h"
#include "gravenhold3/menu/Signal.h"
#include "menus/OptionsScreen.h"
#include "platform/Random.h"
#include "shell/Host.h"

namespace gh::gravenhold3 {
namespace {

constexpr int SCAN_LINES = 3;

class OptionsLocation : public OptionsScreen {
public:
    explicit OptionsLocation(Game& game) : OptionsScreen(game, {.picture = "options"_pic, .showsRefusal = true}) {
        addPanel({.buttonFrames = {160, 180},
                  .fullScreen = "options_fullscreen"_pic,
                  .fullScreenHitMap = "options_fullscreen_HM"_hit,
                  .fullScreenAt = {0, 35},
                  .windowsAt = {0, 45}});
    }

    void init() override {
        OptionsScreen::init();
        // Sets the jitter after the base class's init(), so these values are the ones that stay.
        tuneIn(*this);
        const int height = size().height;
        lines.resize(SCAN_LINES);
        // Draws from 0 to 1 spread the lines over two screen heights, from the bottom edge to one
        // height above the top. With a height of 600, a draw of 0.25 gives row 300, and 0.75 gives
        // -300, a line that starts out of sight.
        for (int& row : lines) row = static_cast<int>(height - gameReference.host.noise().real() * 2 * height);
    }
};

}  // namespace

LocationPtr makeOptions(Game& game) {
    return std::make_unique<OptionsLocation>(game);
}

}  // namespace gh::gravenhold3
