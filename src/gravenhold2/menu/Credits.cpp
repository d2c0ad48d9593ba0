// The credits, on a billboard.

#include "gravenhold2/Locations.h"
#include "menus/CreditsScreen.h"

namespace gh::gravenhold2 {
namespace {

class LocationCredits : public CreditsScreen {
public:
    // The base class receives only the billboard picture; the element that leads on is added here,
    // with one asset for its look and another for its hit area.
    explicit LocationCredits(Game& game) : CreditsScreen(game, "credits"_pic) {
        add<CreditsContinue>({.sheet = "credits_continue"_pic, .hitMap = "credits_continue_HM"_hit});
    }
};

}  // namespace

LocationPtr makeCredits(Game& game) {
    return std::make_unique<LocationCredits>(game);
}

}  // namespace gh::gravenhold2
