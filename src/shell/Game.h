#pragma once

#include <deque>
#include <memory>

#include "engine/Library.h"
#include "shell/GameData.h"
#include "shell/Location.h"
#include "shell/ModuleRules.h"

namespace gh {

class Composer;
class Decision;
class GameElement;
class Host;
class Jukebox;
class SavedGame;

/// The curtain of a move between locations.
enum class Pace { Fast, Slow };

/// What a menu button asks of the launcher; it is carried out when the click is over.
enum class ClickResult { None, Leave, Window, FullScreen, Quit, Extras };

/// Runs one module: its locations, the moves between them, the mouse, the bar, the labels and the sound.
class Game {
public:
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    virtual ~Game();

    // ---- For the launcher. Points are in scene pixels.

    /// One tick. A module that is not shown only finishes its curtain and lets its ambience run.
    void loop(PointF pointer, bool shown);
    void mouseDownEv() { mouseDown = true; }
    void mouseUpEv() { endPress(); }
    /// The rest of a press reaches every element as if the button were up, until it goes down again.
    void endPress() { mouseDown = false; }
    void mouseClick(PointF at);
    /// The player has come back to this module: on to its main menu.
    void relaunchGame();
    const Bitmap& frame() const;

    // ---- Locations

    const std::vector<std::unique_ptr<Location>>& locations() const { return _locations; }
    Location& location() const { return *_locations[_gameData->currentLocation]; }
    /// The registry index; throws for a name that is not registered.
    int indexOf(std::string_view name) const;

    /// Starts the curtain, and closes input until it has opened on the other side.
    void setNextLocation(std::string_view name, Pace pace = Pace::Fast);
    /// Goes to a location by way of "Black".
    void goThroughBlack(std::string_view name, Pace pace = Pace::Fast);
    /// Goes to a screen that leads back to the current location.
    void visit(std::string_view name);
    /// Visits "Decision" with a question. Set its `onYes`, and its `onNo` if No is to do anything.
    Decision& ask(std::string question);

    bool changingLocations() const { return _changingLocations; }
    /// The name most recently asked for.
    const std::string& nextLocationName() const { return _nextLocationName; }
    /// How many moves have been asked for since the module started.
    int movesAsked() const { return _movesAsked; }
    static constexpr int CURTAIN_CLEAR = 100;
    /// Falls from clear to 0, which is black, and on to minus clear as the curtain opens again.
    int curtainNotAlpha() const { return _curtainNotAlpha; }

    // ---- Input and time

    /// Runs the callback between two ticks, whatever has happened by then. Elements use their location's timer.
    void delayedCall(double seconds, Callback callback);
    /// Closes input for a while.
    void lockInput(double seconds);
    /// Uniform in [0, 1).
    double random();

    // ---- Items

    bool holding(std::string_view item) const { return selectedItem == item; }
    /// A click on an item in the bar.
    void clickItem(InventoryItem& item);
    /// Replaces the bar by an empty one.
    void emptyInventory() { inventory = Inventory(rules.slots); }
    std::deque<InventoryItem>& items() { return _items; }

    // ---- Sound

    /// Plays an effect once; an empty name is silence.
    void play(SoundName sound, double volume = 1, double startMilliseconds = 0);
    /// Cuts the last walk sound short. Number 0 is none.
    void playWalkSound(int number);
    /// Sets the ambience; none fades it out. The sound that is already looping only changes its volume.
    void setLoopedSound(SoundName sound = {}, double volume = 1);
    /// Starts the ambience from its beginning even if it is already looping.
    void restartLoopedSound(SoundName sound, double volume = 1);
    /// Fades to another piece, by default at the module's usual volume; none is silence.
    void changeMusic(SoundName piece = {}, std::optional<double> volume = {});
    void stopMusic();

    // ---- Picture and text

    /// Sets the strength of the grain.
    void panic(double value = 0.08) { _gameData->panic = value; }
    /// The shape of the row wobble, 0 to 4.
    int weirdJitterMode() const;
    /// A further label in the module's style.
    Label makeLabel(Size size) const;
    /// Where the current location composes its picture.
    Bitmap& stage() { return _stage; }

    // ---- The record, saved games and achievements

    GameData& gameData() const { return *_gameData; }
    void loadPrefs();
    void savePrefs();
    /// Starts a fresh record, which keeps the achievements of the saved game.
    void newGame();
    void save();
    /// Saves the game in the current location, if that is a place to resume in.
    void autosave();
    /// Takes back the record as `save` last wrote it.
    void load();
    /// Continue's load: the saved record, but the volume and brightness now in use.
    void loadKeepingPreferences();
    /// Readies a loaded record to be played on, and names the room that Continue goes on in. Unless the module says
    /// otherwise, the record stays as it was saved, in the room that was being left.
    virtual std::string resume(GameData& record) const;
    /// An empty record of the module's own type.
    std::shared_ptr<GameData> freshRecord() const { return _makeData(); }
    /// The record that was last saved or loaded; none if there is no saved game.
    const GameData* savedRecord() const;
    bool canContinue() const;
    /// Reports an achievement, once in a run of the program.
    bool award(std::string_view id);
    /// Reports an achievement that finishes an episode, and stores the episode's flag.
    void awardCompletion(std::string_view id, int GameData::*complete);
    /// Reports the collection's achievement if all three episodes are finished.
    void awardCollection();

    // ---- What a module may do its own way

    /// Shows an element's hover caption, unless a line is being read.
    virtual void showCaption(const GameElement& element, std::string_view caption, int hold);
    /// Brings the items' labels and icons up to date, on every tick that the bar is drawn.
    virtual void refreshItems() {}
    virtual bool itemLabelsPaused() const { return false; }
    /// Whether the dialog label fills the scene from the top left instead of standing at its position.
    virtual bool narrating() const { return false; }

    Host& host;
    const ModuleRules rules;
    Library library;
    Label mainLabel;    ///< The line at the bottom.
    Label dialogLabel;  ///< Speech, questions, readings and narration.
    Inventory inventory;
    /// The id that elements and combinations see. It can outlast the item's place on the pointer.
    std::string selectedItem;
    bool mouseActive = false;  ///< The input gate.
    bool mouseDown = false;
    ClickResult clickResult = ClickResult::None;

protected:
    using DataFactory = std::shared_ptr<GameData> (*)();
    Game(Host& launcher, ModuleRules moduleRules, DataFactory makeData);

    InventoryItem& registerItem(std::string name, std::string label, PictureName icon, SoundName pickSound = {});
    /// Appends to the registry, or replaces the location of the same name. Saved games hold these indices.
    void registerLocation(std::unique_ptr<Location> location);
    /// Ends construction: the module fades in on "Black", which leads to the given location.
    void start(std::string_view firstLocation);

    /// Each tick, before and after the frame.
    virtual void beforeFrame() {}
    virtual void afterFrame() {}
    /// Uses the selected item on the clicked one, or acts for an item that is never picked up. False if neither
    /// applies and the item is simply to be selected.
    virtual bool useItem(InventoryItem& /*clicked*/) { return false; }
    /// Whether these two are the selected and the clicked item, in either order.
    bool joining(const InventoryItem& clicked, std::string_view one, std::string_view other) const;
    virtual void leave();

private:
    void locationsTransition();
    void enter(int index);

    DataFactory _makeData;
    std::shared_ptr<GameData> _gameData;
    std::unique_ptr<SavedGame> _savedData;
    std::unique_ptr<Jukebox> _jukebox;
    std::unique_ptr<Composer> _composer;
    Bitmap _stage;
    std::deque<InventoryItem> _items;
    std::vector<std::unique_ptr<Location>> _locations;
    std::vector<std::string> _awarded;

    bool _changingLocations = true;
    int _curtainNotAlpha = -1;
    int _miniPause = 0;
    Pace _pace = Pace::Slow;
    std::optional<int> _nextLocationNum;
    std::string _nextLocationName;
    int _movesAsked = 0;
};

/// A game whose record is of the module's own type.
template <typename Data>
class GameWith : public Game {
public:
    Data& gameData() const { return static_cast<Data&>(Game::gameData()); }

protected:
    GameWith(Host& launcher, ModuleRules moduleRules)
        : Game(launcher, std::move(moduleRules), [] { return std::shared_ptr<GameData>(std::make_shared<Data>()); }) {}
};

}  // namespace gh
