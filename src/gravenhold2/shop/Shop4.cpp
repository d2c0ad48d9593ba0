// The market's side room, where a family sheltered and a child left a drawing on the wall.

#include "gravenhold2/kinds/SiteScreen.h"

namespace gh::gravenhold2 {
namespace {

class Picture : public Own<HotSpot> {
public:
    explicit Picture(Location& location)
        : ElementOf(location, {.name = "Picture", .hitMap = "drawing_HM"_hit, .caption = "A child's drawing"}) {
        setSheet("drawinga"_pic, {{"present", 0}, {"bum", 0, 8, 1, End::Loop, [this] { show("present"); }}});
    }

private:
    void use(Point /*at*/) override {
        if (data().gotPicture) return;
        if (game.holding("camera2")) {
            photograph();
        } else {
            say(game.holding("camera") ? "It has no batteries..."
                                       : "I hope they're OK, whoever and wherever they are...");
        }
        disableLabel(5);
    }

    void photograph() {
        data().gotPicture = true;
        game.play("camera"_snd);
        show("bum");
        game.inventory.removeItem("camera2");
        game.inventory.addItem(game.itemPhoto, Game::BY_THE_BAR);
        game.inventory.arrangeItems();
    }
};

class Shop4 : public SiteScreen {
public:
    explicit Shop4(Game& episode)
        : SiteScreen(episode, &GameData::discoveredShop,
                     {.name = "Shop4", .picture = "drawing"_pic, .lightType = 1, .ambientLight = 0.9}) {
        add<Way>(
            {.name = "Shop4Waypoint1", .hitMap = "roundwaypoint_HM"_hit, .target = "Shop1", .walkSound = walk::Floor});
        add<Picture>();
    }

private:
    /// It is only a step from the shop front, and sounds the same.
    void arrive() override {}
};

}  // namespace

LocationPtr makeShop4(Game& game) {
    return std::make_unique<Shop4>(game);
}

}  // namespace gh::gravenhold2
