// The main room: Bill, the broken window, and the mixer that makes the mortar to brick it up.

#include <array>

#include "gravenhold2/base/Friend.h"
#include "gravenhold2/kinds/Hideout.h"

namespace gh::gravenhold2 {
namespace {

// The window takes nothing but bricks, and only once the mixer holds mortar. Bricking it also uses
// up the mortar, because the mixer shows itself empty as soon as windowBricked is true.
class BaseWindow : public Own<HotSpot> {
public:
    explicit BaseWindow(Location& room)
        : ElementOf(room, {.name = "BaseWindow", .hitMap = "base_window_HM"_hit, .captionHold = 1, .onPress = true}) {
        setSheet("base_window"_pic, {{"normal", 0}, {"bricked2", 2}});
    }

    void update() override {
        show(data().windowBricked() ? "bricked2" : "normal");
        active = !data().ending;
    }

private:
    void hover() override { showCaption(data().windowBricked() ? "A bricked window" : "A window"); }

    void use(Point at) override {
        if (!game.holding("bricks")) return;
        disableLabel();
        // The bricks are let go before the mortar is checked, so they are out of the player's hand
        // after a refusal as well as during the question.
        game.selectedItem.clear();
        if (data().baseBetorniarkaState != MixerState::Mortar) {
            say("I'll need some mortar before I start.");
            return;
        }
        // layBricks runs only if some daylight is left after the work. If the cost comes to 170
        // with 170 minutes on the clock, the night falls, the window stays open and the bricks are
        // not spent.
        game.askTask(game.itemBricks, at, "Are you sure you want to brick up the window?",
                     {.minutes = 170, .helpSave = 60, .billSave = 15}, [this] { layBricks(); });
    }

    void layBricks() {
        data().baseWindowBricked = WindowState::Bricked;
        const auto knock = [this] { game.play("rockbutton"_snd); };
        knock();
        // With the knock above this makes four. The three delays all count from now, not from one
        // another.
        for (const double delay : {0.1, 0.13, 0.4}) locationReference.delayedCall(delay, knock);
        game.inventory.removeItem("bricks");
        // Refreshes the whole room, so the mixer turns empty together with the change of the
        // window.
        locationReference.updateElements();
        disableLabel();
    }
};

struct Mixture {
    std::string_view sequence;
    std::string_view caption;
};

/// In the order of `MixerState`.
constexpr std::array<Mixture, 5> MIXTURES{{
    {"sand", "There's some sand inside..."},
    {"sand_cement", "There is some sand mixed with cement inside"},
    {"sand_water", "There is some sand and water inside"},
    {"sand_water_cement", "There is water and sand mixed with cement inside"},
    {"beton", "It's full of mortar"},
}};
// Kept out of the table because it is no MixerState: the state stays at Mortar after the bricks
// are laid.
constexpr Mixture USED_UP{"empty", "It's empty..."};

/// The mixer. Its motor is dead, so the mortar is stirred by hand.
class BaseBetoniarka : public Own<HotSpot> {
public:
    explicit BaseBetoniarka(Location& room)
        : ElementOf(room,
                    {.name = "BaseBetoniarka", .hitMap = "base_betoniarka_HM"_hit, .captionHold = 1, .onPress = true}) {
        // The frames are not in the order of MixerState, so the names join the two. WithWater is
        // 2, its entry in MIXTURES names "sand_water", and that is frame 3.
        setSheet(
            "base_betoniarka"_pic,
            {{"sand", 0}, {"sand_cement", 1}, {"beton", 2}, {"sand_water", 3}, {"sand_water_cement", 4}, {"empty", 5}});
    }

    void update() override {
        show(mixture().sequence);
        active = !data().ending;
    }

private:
    // The window is asked first, as it overrules the stored state. Otherwise the state is the
    // index, and at() throws if it lies outside the table.
    const Mixture& mixture() const {
        return data().windowBricked() ? USED_UP : MIXTURES.at(static_cast<std::size_t>(data().baseBetorniarkaState));
    }

    void hover() override { showCaption(mixture().caption); }

    void use(Point at) override {
        if (game.holding("water")) {
            pourIn(data().waterUsed, MixerState::WithWater);
            game.play("pour"_snd);
            game.play("glass"_snd);
        } else if (game.holding("cement")) {
            pourIn(data().cementUsed, MixerState::WithCement);
            game.play("cloth01"_snd);
        } else if (game.holding("shovel")) {
            stir(game.itemShovel, at, 10, "Are you sure you want to use the shovel to mix water, sand and cement?");
        } else if (game.holding("axe")) {
            stir(game.itemAxe, at, 40,
                 "Are you sure you want to use an axe to mix water, sand and cement? "
                 "It's not the best tool for this job... but it will do.");
        }
    }

    // `used` is a flag in the game's record; setting it keeps the item out of the bar when a saved
    // game is continued. The item is removed before the selection is cleared, because the
    // selection is what tells which one it is.
    void pourIn(bool& used, MixerState onSandAlone) {
        game.inventory.removeItem(game.selectedItem);
        game.selectedItem.clear();
        used = true;
        MixerState& state = data().baseBetorniarkaState;
        // Water and cement go in once each, in either order. Water on sand gives WithWater, and
        // the cement after it finds something other than Sand and gives WithBoth.
        state = state == MixerState::Sand ? onSandAlone : MixerState::WithBoth;
        locationReference.updateElements();
    }

    // Only WithBoth can be stirred, so finished mortar is refused like a mixture that lacks
    // something. The tool decides the cost: 10 minutes with the shovel, 40 with the axe.
    void stir(InventoryItem& tool, Point at, int minutes, std::string question) {
        if (data().baseBetorniarkaState != MixerState::WithBoth) {
            remark("Something is missing.");
            return;
        }
        game.askTask(tool, at, std::move(question), {.minutes = minutes}, [this, &tool, at] {
            // Steps in mud pass for stirring.
            game.playWalkSound(walk::Mud);
            data().baseBetorniarkaState = MixerState::Mortar;
            // askToUse returns the tool only after a No, so the finished task has to do it here.
            game.putBack(tool, at);
            locationReference.updateElements();
        });
    }
};

class Base2 : public Hideout {
public:
    explicit Base2(Game& episode)
        : Hideout(episode, {.name = "Base2", .picture = "base2"_pic, .lightType = 1, .ambientLight = 0.8}) {
        addWay("Base2Waypoint1", "wapoint_right"_hit, "Base1", walk::Floor);
        addWay("Base2Waypoint2", "wapoint_left"_hit, "Base3", walk::Floor);
        add<Friend>();
        add<BaseWindow>();
        add<BaseBetoniarka>();
        addNight(ResultText::Room::Base2);
    }

private:
    // The light is chosen again on every arrival, which replaces the constructor's 0.8 once the
    // window is bricked. A bricked window also keeps out the sounds from outdoors.
    void arrive() override {
        Hideout::arrive();
        ambientLight = data().windowBricked() ? 0.6 : 0.8;
        if (!data().windowBricked()) hearOutdoors(0.05, 0.2);
    }
};

}  // namespace

LocationPtr makeBase2(Game& game) {
    return std::make_unique<Base2>(game);
}

}  // namespace gh::gravenhold2
