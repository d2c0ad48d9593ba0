/*
 * Holds the hub and the episodes, shows one of them and passes it mouse input, time and
 * preferences. A module is built on its first visit, kept from then on, and relaunched on later
 * visits. Each tick handles the queued mouse events, then audio and timers, and finally runs every
 * module built so far, telling each whether it is the one shown.
 */
#include "launcher/Launcher.h"

#include <algorithm>
#include <utility>

#include "Hub/Game.h"
#include "gravenhold1/Game.h"
#include "gravenhold2/Game.h"
#include "gravenhold3/Game.h"
#include "platform/Audio.h"
#include "platform/Store.h"
#include "shell/ReadField.h"

namespace gh {
namespace {

constexpr std::string_view PREFERENCES = "tinmarrow_gravenhold_omnifold";

// Gives every game class the same plain function signature, so that the table below can hold them
// side by side.
template <typename ModuleGame>
std::unique_ptr<Game> launch(Host& host) {
    return std::make_unique<ModuleGame>(host);
}

struct Module {
    std::string_view name;
    std::unique_ptr<Game> (*launchGame)(Host&);
};

// The position is the module's number: `loadHub` asks for 0 and `loadEpisode` passes its number
// straight through. The order and length must also match the slots of `_modules`.
constexpr std::array<Module, 4> MODULES{{{"Hub", launch<hub::Game>},
                                         {"gravenhold1", launch<gravenhold1::Game>},
                                         {"gravenhold2", launch<gravenhold2::Game>},
                                         {"gravenhold3", launch<gravenhold3::Game>}}};

}  // namespace

Placement fit(Size surface) {
    if (surface.width <= 0 || surface.height <= 0) return {};
    // The tighter side decides the scale and the other gets equal margins. A surface as high as
    // the module but twice as wide gives min(2, 1) = 1, with half a module's width free on the
    // left and on the right.
    const double scale = std::min(static_cast<double>(surface.width) / MODULE_SIZE.width,
                                  static_cast<double>(surface.height) / MODULE_SIZE.height);
    return {{(surface.width - MODULE_SIZE.width * scale) / 2, (surface.height - MODULE_SIZE.height * scale) / 2},
            scale};
}

// The second generator is seeded with the inverted bits, so the two start from different seeds
// while one number still reproduces both.
Launcher::Launcher(Platform platform, std::uint64_t seed)
    : _platform(std::move(platform)), _font(_platform.dataFolder / "text.font"), _random(seed), _noise(~seed) {
    loadPrefs();
    loadHub();
}

Launcher::~Launcher() = default;

std::string_view Launcher::moduleName() const {
    return MODULES[_shown].name;
}

const Bitmap& Launcher::frame() const {
    return game().frame();
}

void Launcher::loadTheThing(std::size_t module) {
    // `at` throws for a number outside the table, and a negative episode number becomes a huge
    // index that it rejects too. `_shown` changes only after the launch or relaunch has succeeded,
    // so an exception leaves the former module on show.
    if (std::unique_ptr<Game>& slot = _modules.at(module)) {
        slot->relaunchGame();
    } else {
        slot = MODULES[module].launchGame(*this);
    }
    _shown = module;
    // After a write that failed, the store holds older preferences than we do.
    if (!_prefsUnwritten) loadPrefs();
    goToFullScreen();
}

void Launcher::loadPrefs() {
    const Json record = _platform.store.read(PREFERENCES);
    if (!record.contains("volume")) return;  // no preferences were ever stored
    // Starts from the defaults, so a field missing from the record does not keep its earlier
    // value. Out-of-range numbers are then clamped: a stored volume of 1.7 becomes 1.
    _prefs = {};
    readField(record, "volume", _prefs.volume);
    readField(record, "gamma", _prefs.gamma);
    readField(record, "screenMode", _prefs.screenMode);
    readField(record, "complete1", _prefs.complete1);
    readField(record, "complete2", _prefs.complete2);
    readField(record, "complete3", _prefs.complete3);
    _prefs.volume = std::clamp(_prefs.volume, 0.0, 1.0);
    _prefs.gamma = std::clamp(_prefs.gamma, Preferences::DARKEST, Preferences::BRIGHTEST);
}

void Launcher::savePrefs() {
    _prefsUnwritten = !_platform.store.write(PREFERENCES, {{"volume", _prefs.volume},
                                                           {"gamma", _prefs.gamma},
                                                           {"screenMode", _prefs.screenMode},
                                                           {"complete1", _prefs.complete1},
                                                           {"complete2", _prefs.complete2},
                                                           {"complete3", _prefs.complete3}});
}

void Launcher::toggleAchievement(std::string_view id) {
    // The hook may be unset, and calling an empty `std::function` throws. The two reports below
    // check theirs for the same reason.
    if (onAchievement) onAchievement(id);
}

void Launcher::textTyped(const Label& label) {
    if (onText) onText(label);
}

void Launcher::gameSaved(const Game& game) {
    if (onSave) onSave(game);
}

void Launcher::handleMouse() {
    while (!_events.empty()) {
        const MouseEvent event = _events.front();
        _events.pop_front();
        const auto [origin, scale] = placement();
        // Turns surface coordinates into scene coordinates. With the picture starting at x = 100
        // and a combined scale of 2, an event at x = 300 lands at 100.
        _pointer = {(event.at.x - origin.x) / (scale * SCENE_SCALE), (event.at.y - origin.y) / (scale * SCENE_SCALE)};
        const bool inside = inScene(_pointer);

        if (event.kind == MouseEvent::Kind::Press && inside) {
            _pressed = &game();
            _pressed->mouseDownEv();
            return;  // however short the tap, this tick sees the button held where it went down
        }
        if (event.kind == MouseEvent::Kind::Release && _pressed != nullptr) {
            // The release goes to the module that took the press, even if the pointer has left the
            // scene or another module is now shown. A click needs both to be unchanged, and this
            // is tested after `mouseUpEv`, which may itself switch modules. The raw pointer stays
            // valid because a filled slot is never replaced.
            Game& pressed = *std::exchange(_pressed, nullptr);
            pressed.mouseUpEv();
            if (inside && &pressed == &game()) pressed.mouseClick(_pointer);
        }
    }
}

void Launcher::tick() {
    handleMouse();
    _platform.audio.update();
    _timers.advance();
    // `_shown` is read afresh for each slot, so if the hub launches a later module from its own
    // `loop`, that module already runs as the shown one in the same tick.
    for (std::size_t i = 0; i < _modules.size(); ++i) {
        if (_modules[i]) _modules[i]->loop(_pointer, i == _shown);
    }
}

}  // namespace gh
