// The credits, on a headstone.

#include "gravenhold1/Clouds.h"
#include "gravenhold1/Locations.h"
#include "menus/CreditsScreen.h"

namespace gh::gravenhold1 {
namespace {

class LocationCredits : public CreditsScreen {
public:
    explicit LocationCredits(Game& game) : CreditsScreen(game, "credits2"_pic) {
        // The four clouds are two kinds named twice, and they are added ahead of the button.
        addClouds(*this, {CLOUD_1, CLOUD_2, CLOUD_1, CLOUD_2});
        add<CreditsContinue>({.sheet = "creditsContinue"_pic,
                              .hitMap = "creditsContinueHM"_hit,
                              .at = {40, 30},
                              .frameSize = {160, 120}});
    }
};

}  // namespace

LocationPtr makeCredits(Game& game) {
    // Each call builds a new screen, so clouds and button start afresh and nothing carries over
    // from an earlier one.
    return std::make_unique<LocationCredits>(game);
}

}  // namespace gh::gravenhold1
