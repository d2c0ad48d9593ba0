#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "engine/Timers.h"
#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Random.h"
#include "shell/Host.h"

namespace gh {

class Game;

/// The largest 4:3 picture that the surface holds, centred on it.
Placement fit(Size surface);

/// Runs the four modules, one shown at a time, on whatever platform it is given, and keeps the preferences.
class Launcher final : public Host {
public:
    /// Starts on the hub. Here and in `tick`, a module that cannot be loaded throws.
    Launcher(Platform platform, std::uint64_t seed);
    ~Launcher() override;

    /// The event is handled at the start of a coming tick.
    void post(const MouseEvent& event) { _events.push_back(event); }
    void tick();

    Game& game() const { return *_modules[_shown]; }
    std::string_view moduleName() const;
    const Bitmap& frame() const;
    Placement placement() const { return fit(_platform.display.surfaceSize()); }

    /// Achievements are reported to no service; these are for whoever watches the game from outside.
    std::function<void(std::string_view id)> onAchievement;
    std::function<void(const Label&)> onText;
    std::function<void(const Game&)> onSave;

    const Platform& platform() const override { return _platform; }
    const Font& font() const override { return _font; }
    Timers& timers() override { return _timers; }
    Random& random() override { return _random; }
    Random& noise() override { return _noise; }
    Preferences& prefs() override { return _prefs; }
    void savePrefs() override;
    void loadHub() override { loadTheThing(0); }
    void loadEpisode(int number) override { loadTheThing(number); }
    void goToFullScreen() override { _fullScreenAllowed = _platform.display.enterFullScreen(); }
    bool fullScreenAllowed() const override { return _fullScreenAllowed; }
    void toggleAchievement(std::string_view id) override;
    void textTyped(const Label& label) override;
    void gameSaved(const Game& game) override;

private:
    void loadTheThing(std::size_t module);
    void loadPrefs();
    void handleMouse();

    Platform _platform;
    Font _font;
    Timers _timers;
    Random _random;
    Random _noise;
    Preferences _prefs;
    bool _prefsUnwritten = false;
    bool _fullScreenAllowed = true;
    std::array<std::unique_ptr<Game>, 4> _modules;  ///< The hub and the episodes, each made on its first visit.
    std::size_t _shown = 0;

    std::deque<MouseEvent> _events;
    PointF _pointer{SCENE_SIZE.width / 2.0, SCENE_SIZE.height / 2.0};
    Game* _pressed = nullptr;  ///< The module on whose picture the button went down.
};

}  // namespace gh
