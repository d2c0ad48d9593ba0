/*
 * Runs a module tick by tick: sound first, then the frame, then one step of any move between
 * locations. Asking for a move only notes the target and starts the curtain; the current location
 * stays in charge until the curtain is black, when the target is entered. Clicks pass through the
 * mouseActive gate, which a move shuts and the end of its curtain opens. A derived game registers
 * its locations, "Black" among them, before it calls start.
 */
#include "shell/Game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Timers.h"
#include "platform/Random.h"
#include "shell/Composer.h"
#include "shell/Decision.h"
#include "shell/Host.h"
#include "shell/Jukebox.h"
#include "shell/SavedGame.h"

namespace gh {
namespace {

constexpr Size LABEL_SIZE{SCENE_SIZE.width - 2, SCENE_SIZE.height - 16};
constexpr int TICKS_AT_BLACK = 10;
// Both steps must divide CURTAIN_CLEAR, because a location is entered when the curtain is exactly
// 0. A step of 30 would go from 10 to -20 and skip the entry.
constexpr int FAST_STEP = 20;
constexpr int SLOW_STEP = 5;

}  // namespace

// Members are set up in the order of their declaration, so host and rules must stay declared
// before the library, labels and inventory that use them. The parameter moduleRules is already
// moved from by then.
Game::Game(Host& launcher, ModuleRules moduleRules, DataFactory makeData)
    : host(launcher),
      rules(std::move(moduleRules)),
      library(host.platform().dataFolder / rules.assets),
      mainLabel(makeLabel(LABEL_SIZE)),
      dialogLabel(makeLabel(LABEL_SIZE)),
      inventory(rules.slots),
      _makeData(makeData),
      _gameData(makeData()),
      _jukebox(std::make_unique<Jukebox>(host.platform().audio)),
      _composer(std::make_unique<Composer>(*this)),
      _stage({rules.window.width, rules.window.height}) {
    loadPrefs();
}

// Defined here because the owned Jukebox, Composer and SavedGame are incomplete types in the
// header.
Game::~Game() = default;

InventoryItem& Game::registerItem(std::string name, std::string label, PictureName icon, SoundName pickSound) {
    // A deque does not move its elements when it grows at the end, so references returned earlier
    // stay valid.
    return _items.emplace_back(InventoryItem{std::move(name), std::move(label), icon, pickSound});
}

void Game::registerLocation(std::unique_ptr<Location> location) {
    const auto earlier = std::ranges::find(_locations, location->name(), &Location::name);
    (earlier == _locations.end() ? _locations.emplace_back() : *earlier) = std::move(location);
}

void Game::start(std::string_view firstLocation) {
    if (!rules.saveRecord.empty()) {
        // Tells whether an index is a place to resume in: within the registry and not an
        // interlude. The range test must come first, since the name is read through the index.
        _savedData = std::make_unique<SavedGame>(host.platform().store, rules.saveRecord, _makeData, [this](int index) {
            return index >= 0 && index < std::ssize(_locations) &&
                   std::ranges::count(rules.interludes, _locations[index]->name()) == 0;
        });
    }
    // Set before "Black" is entered, as its timer reads it. No move is asked for here: the curtain
    // starts at -1 as if just past black, and in slow steps of 5 would take 20 ticks to open.
    _gameData->returnLocation = firstLocation;
    panic();
    enter(indexOf("Black"));
}

void Game::relaunchGame() {
    loadPrefs();
    goThroughBlack("MainMenu");
}

void Game::loop(PointF pointer, bool shown) {
    _jukebox->stepLoops();
    if (!shown && !_changingLocations) return;

    location().playSounds();
    // Left to the module that is shown, so that a hidden one finishing its curtain does not impose
    // its own volume on the shared audio.
    if (shown) host.platform().audio.setMasterVolume(_gameData->volume);
    _jukebox->gameMusic.control();
    beforeFrame();
    _composer->drawGame(pointer);
    location().afterDraw();
    // Comes after drawing, so a newly entered location is first drawn in the next tick, under a
    // black curtain.
    if (_changingLocations) locationsTransition();
    afterFrame();
}

const Bitmap& Game::frame() const {
    return _composer->frame();
}

int Game::weirdJitterMode() const {
    return _composer->wobble().mode();
}

Label Game::makeLabel(Size size) const {
    // Captures the host and not this game, so the callback needs just the host to stay alive.
    return {size, host.font(), rules.labelStyle, [&launcher = host](const Label& label) { launcher.textTyped(label); }};
}

// ---- Moving between locations

int Game::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(_locations, name, &Location::name);
    if (found == _locations.end()) throw std::logic_error("Invalid location call: " + std::string(name));
    return static_cast<int>(found - _locations.begin());
}

void Game::setNextLocation(std::string_view name, Pace pace) {
    // Comes first because it throws on an unknown name, before anything has changed. A second call
    // before black replaces the target and starts the curtain again from clear.
    _nextLocationNum = indexOf(name);
    _nextLocationName = name;
    ++_movesAsked;
    _curtainNotAlpha = CURTAIN_CLEAR;
    _miniPause = TICKS_AT_BLACK;
    _pace = pace;
    _changingLocations = true;
    mouseActive = false;
    dialogLabel.type(" ", 0);
    location().stopSounds();
}

void Game::goThroughBlack(std::string_view name, Pace pace) {
    _gameData->returnLocation = name;
    setNextLocation("Black", pace);
}

void Game::visit(std::string_view name) {
    _gameData->returnLocation = location().name();
    setNextLocation(name);
}

Decision& Game::ask(std::string question) {
    visit("Decision");
    // The cast throws if the location registered under this name is of another type.
    auto& decision = dynamic_cast<Decision&>(*_locations[indexOf("Decision")]);
    decision.tekst = std::move(question);
    // Drops the answers of the last question, so the caller must set its own after this call, not
    // before.
    decision.onYes = decision.onNo = nullptr;
    return decision;
}

void Game::locationsTransition() {
    // Closes to 0, waits there for the pause to run out, then opens. A fast move takes 5 + 10 + 5
    // = 20 ticks and a slow one 20 + 10 + 20 = 50.
    if (_miniPause <= 0 || _curtainNotAlpha > 0) {
        _curtainNotAlpha -= _pace == Pace::Fast ? FAST_STEP : SLOW_STEP;
    } else {
        --_miniPause;
    }
    if (_curtainNotAlpha <= -CURTAIN_CLEAR) {
        _curtainNotAlpha = CURTAIN_CLEAR;
        _changingLocations = false;
        mouseActive = true;
    }
    // The curtain stays at 0 for several ticks, so the target is emptied to enter it once.
    // Emptying it before the call also keeps a new target that init may ask for.
    if (_curtainNotAlpha == 0 && _nextLocationNum) enter(*std::exchange(_nextLocationNum, std::nullopt));
}

void Game::enter(int index) {
    library.trim();
    // Must come before the two calls below, which reach the new location through this index.
    // Sounds are cleared before init so that those it adds are kept.
    _gameData->currentLocation = index;
    location().clearSounds();
    location().init();
}

// ---- Input

void Game::mouseClick(PointF at) {
    if (!mouseActive) return;
    clickResult = ClickResult::None;
    location().click(at);
    const Platform& platform = host.platform();
    // Acts after the location has finished with the click, and clears the request first so that it
    // is not carried out again.
    switch (std::exchange(clickResult, ClickResult::None)) {
        case ClickResult::None:
            break;
        case ClickResult::Leave:
            leave();
            break;
        case ClickResult::Window:
        case ClickResult::FullScreen:
            host.goToFullScreen();
            break;
        case ClickResult::Quit:
            platform.display.quit();
            break;
        case ClickResult::Extras:
            platform.display.openPage(platform.dataFolder / "extras" / "index.html");
            break;
    }
}

void Game::leave() {
    changeMusic();
    // Starts a move whose curtain loop still finishes once the module is no longer shown.
    goThroughBlack("");
    host.loadHub();
}

// Tries in turn to let go of the held item, open the options, use the item, and only then pick it
// up. Without oneItemOnPointer, items picked earlier stay selected and are drawn at the pointer
// too, while selectedItem names the latest.
void Game::clickItem(InventoryItem& item) {
    if (holding(item.name)) {
        selectedItem.clear();
    } else if (item.name == "options") {
        selectedItem.clear();
        visit("Options");
    } else if (!useItem(item)) {
        if (rules.oneItemOnPointer) {
            for (InventoryItem* other : inventory.items) other->selected = false;
        }
        selectedItem = item.name;
        item.selected = true;
        play(item.pickSound);
    }
}

bool Game::joining(const InventoryItem& clicked, std::string_view one, std::string_view other) const {
    return (holding(one) && clicked.name == other) || (holding(other) && clicked.name == one);
}

void Game::showCaption(const GameElement& element, std::string_view caption, int hold) {
    if (element.displayLabel) mainLabel.type(caption, hold);
}

void Game::delayedCall(double seconds, Callback callback) {
    host.timers().delayedCall(seconds, std::move(callback));
}

void Game::lockInput(double seconds) {
    mouseActive = false;
    delayedCall(seconds, [this] { mouseActive = true; });
}

double Game::random() {
    return host.random().real();
}

// ---- Sound

void Game::play(SoundName sound, double volume, double startMilliseconds) {
    if (sound) host.platform().audio.play(library[sound], volume, startMilliseconds);
}

void Game::playWalkSound(int number) {
    // Numbers count from 1, so 1 is walkSounds[0]; 0 or a number past the end passes no sound.
    const bool known = number >= 1 && number <= std::ssize(rules.walkSounds);
    _jukebox->playWalkSound(known ? &library[rules.walkSounds[number - 1]] : nullptr);
}

void Game::setLoopedSound(SoundName sound, double volume) {
    _jukebox->setLoopedSound(sound ? &library[sound] : nullptr, volume);
}

void Game::restartLoopedSound(SoundName sound, double volume) {
    // Clearing first matters, because setting the sound that is already looping would change its
    // volume and not restart it.
    setLoopedSound();
    setLoopedSound(sound, volume);
}

void Game::changeMusic(SoundName piece, std::optional<double> volume) {
    _jukebox->gameMusic.changeMusic(piece ? &library[piece] : nullptr, volume.value_or(rules.musicVolume));
}

void Game::stopMusic() {
    _jukebox->gameMusic.stop(false);
}

}  // namespace gh
