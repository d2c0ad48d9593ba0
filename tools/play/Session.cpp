/*
 * Runs the launcher tick by tick for a script or a random player, steers a pointer in scene
 * pixels, and records the texts and achievements reported. Time passes in wait, which the other
 * waits and the clicks go through, and stands still once the game has quit. When proving is on, a
 * save opens a proof that holds the saved fields and a copy of the store. The proof closes when no
 * location change is in progress, or earlier on another save or a restart: a second Session plays
 * Continue on the copy, and the two games are compared.
 */
#include "play/Session.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "play/Script.h"

namespace gh::play {
namespace {

constexpr int BAR_ROW = Inventory::HEIGHT / 2;

// The centre of the pixel, so that the scaled position lies within it and not on a border.
PointF middleOf(Point pixel) {
    return {pixel.x + 0.5, pixel.y + 0.5};
}

}  // namespace

Session::Session(const std::filesystem::path& storeFolder)
    : _store(storeFolder.empty() ? _temporary.path() : storeFolder) {
    // Makes the launcher that moveTo posts to, so it has to come first.
    restart();
    moveTo({SCENE_SIZE.width / 2, SCENE_SIZE.height / 2});
}

void Session::restart() {
    // A proof reads the running game, so it is finished while the old launcher still lives.
    if (_launcher) finishProofs();
    _launcher.reset();
    display.exited = false;
    display.openedPage.clear();
    // Achievements go with the old run, while the texts in _said outlast it.
    _achievements.clear();
    _launcher = std::make_unique<Launcher>(Platform{display, audio, _store, findDataFolder()}, _seed);
    _launcher->onAchievement = [this](std::string_view id) { _achievements.emplace(id); };
    _launcher->onText = [this](const Label& label) { noteText(label); };
    _launcher->onSave = [this](const Game& saved) {
        if (_provingContinue) proveContinueAfter(saved);
    };
    _launcher->post({MouseEvent::Kind::Move, _pointer});
}

// Kept for later restarts as well as given to the running launcher.
void Session::seed(std::uint64_t seed) {
    _seed = seed;
    _launcher->random() = Random(seed);
}

void Session::noteText(const Label& label) {
    if (&label == &game().mainLabel && label.lines().size() > 1) {
        throw Failure("too wide for the bottom line: \"" + label.text() + '"');
    }
    if (!_said.contains(label.text())) _said.insert(label.text());
}

namespace {

std::vector<std::string> barOf(const Game& game) {
    std::vector<std::string> ids;
    for (const InventoryItem* item : game.inventory.items) ids.push_back(item->name);
    return ids;
}

/// The record keeps what is held, not in which order it was picked up: Continue lays the bar out in an order of its
/// own behind the two pinned slots.
std::vector<std::string> laidOut(std::vector<std::string> bar) {
    constexpr std::ptrdiff_t PINNED = 2;
    // "d c b a" becomes "d c a b". A shorter bar is left alone, as begin() + 2 could lie beyond
    // its end.
    if (std::ssize(bar) > PINNED) std::sort(bar.begin() + PINNED, bar.end());
    return bar;
}

std::string listed(const std::vector<std::string>& words) {
    std::string list;
    for (const std::string& word : words) list += (list.empty() ? "" : " ") + word;
    return list;
}

}  // namespace

void Session::proveContinueAfter(const Game& saved) {
    // A new save closes the proof still open, as one that has not landed.
    if (_proof) endProof(false);
    const GameData& record = saved.gameData();
    if (!record.gameStarted) return;
    _proof = std::make_unique<Proof>();
    _proof->fields = _store.read(saved.rules.saveRecord)["gameData"];
    _proof->room = saved.locations().at(record.savedLocation)->name();
    // Copied at the moment of the save, so what the game writes later does not reach the second
    // run.
    for (const auto& file : std::filesystem::directory_iterator(_store.folder())) {
        std::filesystem::copy(file.path(), _proof->store.path() / file.path().filename());
    }
}

void Session::endProof(bool landed) {
    // Taken out of the member first, so that a throw below leaves no proof behind for the next
    // tick to end again.
    const std::unique_ptr<Proof> proof = std::move(_proof);
    const std::string module(_launcher->moduleName());
    // What Continue is to make of the record, by the game's own rule.
    const std::shared_ptr<GameData> resumable = game().freshRecord();
    resumable->readJson(proof->fields);
    const std::string room = game().resume(*resumable);
    const Json expected = resumable->toJson();
    // Taken once the move has landed, since an item may be on its way into the bar when the game is saved. If the
    // program ends first, whatever was held then must come back.
    const std::vector<std::string> bar = laidOut(barOf(game()));

    const std::string heading = "Continue after the save in " + proof->room;
    Session second(proof->store.path());
    try {
        // The module's last character picks the entry in the hub: gravenhold2 is reached through
        // ElementMainGame2. The script stops in Black, so the fields are read before the wait for
        // the room lets more ticks pass.
        Script(second).run("await MainMenu\n click ElementMainGame" + module.substr(module.size() - 1) +
                               "\n reach BlackLoad\n await MainMenu\n expect module " + module +
                               "\n click Continue\n reach Black",
                           "the second run");
    } catch (const Failure& failure) {
        throw Failure(heading + ": " + failure.what());
    }
    std::vector<std::string> faults;
    const Json continued = second.game().gameData().toJson();
    for (const auto& [field, value] : proof->fields.items()) {
        // Compared with what resume made of the record, not with the saved value. The two
        // locations are left out; returnLocation is checked against the room below.
        if (field == "currentLocation" || field == "returnLocation" || continued[field] == expected[field]) continue;
        faults.push_back(field + " was saved as " + value.dump() + " and comes back as " + continued[field].dump());
    }

    const std::string resumed = second.game().gameData().returnLocation;
    if (resumed != room) faults.push_back("the game goes on in " + resumed + " instead");
    second.waitUntil(resumed,
                     [&] { return second.game().location().name() == resumed && !second.game().changingLocations(); });
    const std::vector<std::string> held = laidOut(barOf(second.game()));
    // Counts are compared so that doubles matter: "a a b" is not kept by "a b", but is by "a a b
    // c". That is enough if the first game had not landed; otherwise the bars must be equal.
    const bool keepsAll = std::ranges::all_of(
        bar, [&](const std::string& id) { return std::ranges::count(held, id) >= std::ranges::count(bar, id); });
    if (landed ? held != bar : !keepsAll) {
        faults.push_back("the bar held " + listed(bar) + " and holds " + listed(held));
    }
    ++_continuesProved;
    if (!faults.empty()) {
        std::string message = heading + ":";
        for (const std::string& fault : faults) message += "\n  " + fault;
        throw Failure(message);
    }
}

// Closes a proof that no tick has closed yet, so a save is checked even if play stops in the
// middle of a change.
void Session::finishProofs() {
    if (_proof) endProof(false);
}

bool Session::said(std::string_view text) const {
    return std::ranges::any_of(_said,
                               [text](const std::string& typed) { return typed.find(text) != std::string::npos; });
}

// Passes fewer ticks than asked if the game quits. A proof closes after the first tick that leaves
// no location change in progress, so its Failure can come out of a plain wait.
void Session::wait(int ticks) {
    for (; ticks > 0 && !display.exited; --ticks) {
        _launcher->tick();
        if (_proof && !game().changingLocations()) endProof(true);
    }
}

// Looks before the first tick, so a condition that already holds costs no time, and a last time
// after PATIENCE ticks. One that comes true as the game quits still counts.
void Session::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    for (int ticks = 0; !condition(); ++ticks) {
        if (ticks == PATIENCE || display.exited) {
            throw Failure("expected " + what + ", but the game " + (display.exited ? "quit" : "stayed") + " in " +
                          game().location().name() + (game().mouseActive ? "" : " with input closed"));
        }
        wait(1);
    }
}

void Session::waitForInput() {
    waitUntil("input to open", [this] { return game().mouseActive; });
}

// Posts the move without a tick; the position is kept for restart to post again.
void Session::moveTo(Point at) {
    _pointer = {middleOf(at).x * SCENE_SCALE, middleOf(at).y * SCENE_SCALE};
    _launcher->post({MouseEvent::Kind::Move, _pointer});
}

void Session::clickAt(Point at) {
    moveTo(at);
    wait(2);
    press();
    wait(1);
    release();
    wait(1);
}

void Session::waitForStillBar() {
    // One tick lets the game take in a move just posted before the items are asked whether they
    // are busy.
    wait(1);
    waitUntil("the bar to stand still", [this] {
        return !game().location().inventoryEnabled ||
               std::ranges::none_of(game().inventory.items,
                                    [](const auto* item) { return !item->selected && item->isBusy(); });
    });
}

/// A crowded bar spreads to the right under the pointer, so the item is followed from its slot's middle onwards.
std::optional<Point> Session::follow(const InventoryItem& item) {
    constexpr int SLOT = InventoryItem::SLOT_SIZE;
    for (int offset = SLOT / 2; offset < 2 * SLOT; ++offset) {
        const Point at{std::min(item.normalInventoryX + offset, SCENE_SIZE.width - 1), BAR_ROW};
        moveTo(at);
        waitForStillBar();
        if (!game().location().inventoryEnabled) {
            throw Failure("expected the bar, but " + game().location().name() + " has none");
        }
        const auto holds = [at](const InventoryItem* any) { return any->slotHolds(middleOf(at)); };
        // Slots can overlap, so the item must be the only one that holds the pixel, or the click
        // could take a neighbour.
        if (holds(&item) && std::ranges::count_if(game().inventory.items, holds) == 1) return at;
    }
    return std::nullopt;
}

void Session::clickItem(const std::string& id) {
    waitForInput();
    const InventoryItem* item = game().inventory.find(id);
    if (item == nullptr) throw Failure("expected " + id + " in the bar, but it is not there");

    std::optional<Point> at = follow(*item);
    if (!at) {
        // New items land on top of old ones until the bar has been left alone for a moment.
        moveTo({0, SCENE_SIZE.height / 2});
        waitForStillBar();
        wait(1);
        at = follow(*item);
    }
    if (!at) throw Failure("expected to reach " + id + " in the bar, but other items cover it");
    // Following the item takes ticks, in which input may have closed.
    waitForInput();
    clickAt(*at);
}

// Gives null outside the scene and, where the bar is shown, in its rows, whatever elements lie
// beneath.
const Element* Session::elementAt(Point at) const {
    const Location& location = game().location();
    if (!SCENE_RECT.contains(at) || (location.inventoryEnabled && at.y < Inventory::HEIGHT)) return nullptr;
    return location.elementAt(at);
}

// Goes row by row, which sets the path of Script::sweep; an inactive element gives an empty list.
std::vector<Point> Session::hotPixels(const Element& element) const {
    std::vector<Point> pixels;
    for (int y = 0; y < SCENE_SIZE.height && element.active; ++y) {
        for (int x = 0; x < SCENE_SIZE.width; ++x) {
            if (game().location().marks(element, {x, y}) && elementAt({x, y}) == &element) pixels.push_back({x, y});
        }
    }
    return pixels;
}

std::optional<Point> Session::pixelOf(const Element& element) const {
    std::vector<Point> pixels = hotPixels(element);
    if (pixels.empty()) return std::nullopt;
    // The average can fall outside the element, so the hot pixel nearest to it is sought. For 0,0,
    // 1,0 and 5,0 it is 2,0, and the nearest is 1,0. Ties keep their row order.
    Point middle;
    for (const Point pixel : pixels) middle = {middle.x + pixel.x, middle.y + pixel.y};
    middle = {middle.x / static_cast<int>(pixels.size()), middle.y / static_cast<int>(pixels.size())};
    std::ranges::stable_sort(pixels, {},
                             [middle](Point p) { return std::abs(p.x - middle.x) + std::abs(p.y - middle.y); });

    const Location& location = game().location();
    // The element marks the pixel itself, so a count of 1 means no other does. Such a pixel is
    // preferred even further out; without one, the nearest serves.
    const auto alone = std::ranges::find_if(pixels, [&](Point pixel) {
        return std::ranges::count_if(location.elements(),
                                     [&](const auto& any) { return location.marks(*any, pixel); }) == 1;
    });
    return alone != pixels.end() ? *alone : pixels.front();
}

void Session::jump(std::string_view module, std::string_view location) {
    if (_launcher->moduleName() != module) {
        // "gravenhold3" gives '3' - '0' = 3.
        _launcher->loadEpisode(module == "Hub" ? 0 : module.back() - '0');
        // Without this, proveContinueAfter would pass over the saves of this game.
        game().gameData().gameStarted = true;
    }
    game().setNextLocation(location);
    waitUntil("the curtain to open", [this] { return !game().changingLocations(); });
}

void Session::give(std::string_view id) {
    const auto item = std::ranges::find(game().items(), id, &InventoryItem::name);
    if (item == game().items().end()) throw Failure("there is no item " + std::string(id));
    // An item already in the bar is not added a second time.
    if (game().inventory.find(id) == nullptr) game().inventory.addItem(*item, {0, 0});
}

}  // namespace gh::play
