/*
 * Lays the hub's dressing over the shared credits screen. The front picture and the continue
 * button are marked to be drawn after the row glitches and so stay steady, while the beam wobbles.
 * On entry the lake is stirred first, then the base's init runs.
 */
#include "Hub/Lake.h"
#include "Hub/Locations.h"
#include "menus/CreditsScreen.h"
#include "shell/kinds/Scenery.h"

namespace gh::hub {
namespace {

class LocationCredits : public CreditsScreen {
public:
    explicit LocationCredits(Game& game) : CreditsScreen(game, "mainmenu"_pic) {
        add<Scenery>({.name = "ElementCreditsFront",
                      .sheet = "credits"_pic,
                      .frameTime = 5,
                      .frameSize = {320, 180},
                      .beforeJitter = true});
        auto& button = add<CreditsContinue>(
            {.sheet = "credits_continue"_pic, .hitMap = "credits_continue_HM"_hit, .returns = true});
        button.beforeJitter = true;
        addBeam(*this);
    }

    void init() override {
        stirLake(*this);
        CreditsScreen::init();
    }
};

}  // namespace

LocationPtr makeCredits(Game& game) {
    return std::make_unique<LocationCredits>(game);
}

}  // namespace gh::hub
