// The six badges. Nothing leads here, but saved games count this screen's place in the registry.

#include "gravenhold2/Locations.h"
#include "menus/CreditsScreen.h"

namespace gh::gravenhold2 {
namespace {

/// Lit by the saved game alone: what the day under way has earned does not count yet.
class Badge : public Own<> {
public:
    // Filled by position in the list of badges below, so the order of the fields matters.
    struct Setup {
        std::string name;
        PictureName sheet;
        // A pointer to a member, which lets one class serve all six flags.
        bool GameData::*earned;
        void (*medal)(Game&);
    };

    Badge(Location& location, Setup setup) : ElementOf(location, setup.name), _setup(std::move(setup)) {
        setSheet(_setup.sheet, {{"hide", 1}, {"show", 0}});
    }

    // Without a saved game savedRecord() is null and the badge stays hidden. For an earned badge
    // the medal function is called on each update, so the call can repeat.
    void update() override {
        const auto* saved = static_cast<const GameData*>(game.savedRecord());
        const bool earned = saved != nullptr && saved->*_setup.earned;
        show(earned ? "show" : "hide");
        if (earned) _setup.medal(game);
    }

private:
    Setup _setup;
};

class AchievementsLocation : public Screen {
public:
    explicit AchievementsLocation(Game& episode)
        : Screen(episode, {.name = "Achievements", .picture = "badges"_pic, .inventoryEnabled = false}) {
        add<CreditsContinue>({.sheet = "credits_continue"_pic, .hitMap = "credits_continue_HM"_hit});
        add<Badge>({"AchComplete", "ach1"_pic, &GameData::achComplete, [](Game& game) { game.survivorMedal(); }});
        add<Badge>({"AchMercy", "ach2"_pic, &GameData::achMercy, [](Game& game) { game.mercifulMedal(); }});
        // The sheet numbers do not follow the order of the badges: this one uses ach4 and
        // AchShadow uses ach3.
        add<Badge>({"AchSavior", "ach4"_pic, &GameData::achSavior, [](Game& game) { game.saviorMedal(); }});
        add<Badge>({"AchGov", "ach5"_pic, &GameData::achGov, [](Game& game) { game.governorMedal(); }});
        add<Badge>({"AchShadow", "ach3"_pic, &GameData::achShadow, [](Game& game) { game.shadowMedal(); }});
        add<Badge>({"AchWolf", "ach6"_pic, &GameData::achWolf, [](Game& game) { game.lone_wolfMedal(); }});
    }

    void init() override {
        game.mainLabel.type(" ");
        // The saved achievements are handed to the running game before the elements update; with
        // no save this is skipped. The badges themselves still read the saved record, not the
        // running data.
        if (const auto* saved = game.savedRecord()) data().keepAchievementsOf(*saved);
        updateElements();
    }
};

}  // namespace

LocationPtr makeAchievements(Game& game) {
    return std::make_unique<AchievementsLocation>(game);
}

}  // namespace gh::gravenhold2
