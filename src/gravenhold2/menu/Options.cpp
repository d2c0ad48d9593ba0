// The options, on a highway sign.

#include "gravenhold2/Locations.h"
#include "menus/OptionsScreen.h"

namespace gh::gravenhold2 {
namespace {

class OptionsLocation : public OptionsScreen {
public:
    // The sign's picture goes to the base class first; addPanel() then runs on the finished base
    // with the full-screen switch's picture and matching hit map.
    explicit OptionsLocation(Game& game) : OptionsScreen(game, {.picture = "options"_pic}) {
        addPanel({.fullScreen = "fullscreen"_pic, .fullScreenHitMap = "fullscreen_HM"_hit});
    }
};

}  // namespace

LocationPtr makeOptions(Game& game) {
    return std::make_unique<OptionsLocation>(game);
}

}  // namespace gh::gravenhold2
