// The credits, adrift among the stars.

#include "gravenhold3/Locations.h"
#include "gravenhold3/kinds/Stars.h"
#include "gravenhold3/menu/Signal.h"
#include "menus/CreditsScreen.h"

namespace gh::gravenhold3 {
namespace {

// The elements are added once, in the constructor. init() puts the distortion back to its starting
// strength, a jitter of 500 with a minJitter of 30, and then updates the elements, so the picture
// breaks up again on each call.
class LocationCredits : public CreditsScreen {
public:
    explicit LocationCredits(Game& game) : CreditsScreen(game, "credits"_pic) {
        add<Stars>();
        add<Backdrop>("CreditsTlo", "credits"_pic);
        add<CreditsContinue>({.sheet = "credits_continue"_pic, .hitMap = "credits_continue_HM"_hit});
    }

    void init() override {
        tuneIn(*this);
        updateElements();
    }
};

}  // namespace

LocationPtr makeCredits(Game& game) {
    return std::make_unique<LocationCredits>(game);
}

}  // namespace gh::gravenhold3
