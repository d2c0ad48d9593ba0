#include "Hub/Locations.h"
#include "shell/Host.h"
#include "shell/kinds/Auto.h"

namespace gh::hub {
namespace {

/// The loading picture. It never moves on by itself: the launcher takes the hub off the screen.
class BlackLoad : public Screen {
public:
    explicit BlackLoad(Game& hub)
        : Screen(hub, {.name = "BlackLoad", .picture = "load"_pic, .lightType = 1, .inventoryEnabled = false}) {
        add<Auto>({});
    }

    void init() override {
        updateElements();
        game.changeMusic();
        delayedCall(1, [this] {
            if (game.nextGame > 0) game.host.loadEpisode(game.nextGame);
        });
    }
};

}  // namespace

LocationPtr makeBlackLoad(Game& game) {
    return std::make_unique<BlackLoad>(game);
}

}  // namespace gh::hub
