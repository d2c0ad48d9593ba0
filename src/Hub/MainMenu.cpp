/*
 * Builds the hub's menu and turns a click on a headstone into a request for that episode. The
 * button stores the episode number in the game and sends the player to "BlackLoad", whose delayed
 * call hands the number to the host. The other buttons either set a click result or visit another
 * menu screen. On entry the lake is stirred, the music set and the elements updated from the
 * record.
 */
#include "Hub/Lake.h"
#include "Hub/Locations.h"

namespace gh::hub {
namespace {

/// An episode's headstone, which is gilded once that episode has been finished.
class EpisodeButton : public LooseButton {
public:
    struct Setup {
        int number;
        PictureName sheet;
        PictureName completedSheet;
        HitMapName hitMap;
        // Points at the field of the record that reads 1 once this episode is finished.
        int GameData::*complete;
    };

    EpisodeButton(Screen& menu, Setup setup)
        : LooseButton(menu, {.name = "ElementMainGame" + std::to_string(setup.number),
                             .sheet = setup.sheet,
                             .hitMap = setup.hitMap,
                             .effect = [this] { choose(); }}),
          _game(menu.game),
          _episode(setup) {}

    // Exchanges the picture under a running player: the frame position stays, and so does the
    // count of frames in a row taken from the first sheet. Both sheets therefore need the same
    // layout.
    void update() override {
        const bool completed = _game.gameData().*_episode.complete == 1;
        framesSet->changeBitmap(_game.library[completed ? _episode.completedSheet : _episode.sheet]);
    }

private:
    void choose() {
        _game.clickResult = ClickResult::Leave;
        // Has to be above zero, or the loading screen asks for nothing; a click on headstone 2
        // ends in loadEpisode(2).
        _game.nextGame = _episode.number;
        _game.setNextLocation("BlackLoad");
    }

    Game& _game;
    Setup _episode;
};

class MainMenu : public Screen {
public:
    explicit MainMenu(Game& hub)
        : Screen(hub,
                 {.name = "MainMenu", .picture = "mainmenu"_pic, .useFlashLight = true, .inventoryEnabled = false}) {
        addFrontAndTitle(*this);
        addEpisode({1, "main_gh1"_pic, "main_ghs1"_pic, "main_gh1_HM"_hit, &GameData::complete1});
        addEpisode({2, "main_gh2"_pic, "main_ghs2"_pic, "main_gh2_HM"_hit, &GameData::complete2});
        addEpisode({3, "main_gh3"_pic, "main_ghs3"_pic, "main_gh3_HM"_hit, &GameData::complete3});
        addButton("ElementMainExtras", "main_extras"_pic, "main_extras_HM"_hit,
                  [this] { game.clickResult = ClickResult::Extras; });
        addButton("ElementMainCredits", "main_credits"_pic, "main_credits_HM"_hit, [this] { game.visit("Credits"); });
        addButton("ElementMainOptions", "main_options"_pic, "main_options_HM"_hit, [this] { game.visit("Options"); });
        addButton("ElementMainQuit", "main_quit"_pic, "main_quit_HM"_hit,
                  [this] { game.clickResult = ClickResult::Quit; });
        addBeam(*this);
    }

    void init() override {
        stirLake(*this);
        game.setLoopedSound();
        game.changeMusic("music_menu"_snd, 1);
        updateElements();
        game.awardCollection();
    }

private:
    void addEpisode(EpisodeButton::Setup episode) { addOwn<EpisodeButton>(*this, episode); }
    void addButton(std::string name, PictureName sheet, HitMapName hitMap, Callback effect) {
        add<LooseButton>({.name = std::move(name), .sheet = sheet, .hitMap = hitMap, .effect = std::move(effect)});
    }
};

}  // namespace

LocationPtr makeMainMenu(Game& game) {
    return std::make_unique<MainMenu>(game);
}

}  // namespace gh::hub
