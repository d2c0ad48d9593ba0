#pragma once

#include <string_view>

#include "platform/Platform.h"

namespace gh {

class Font;
class Game;
class Label;
class Random;
class Timers;

/// What the whole collection remembers between runs.
struct Preferences {
    static constexpr double DARKEST = 0.2;
    static constexpr double BRIGHTEST = 2.2;

    double volume = 1;
    double gamma = 1;
    int screenMode = 0;  ///< 0 full screen, 1 to 3 a window size. Stored, but every mode is shown full screen.
    int complete1 = 0;
    int complete2 = 0;
    int complete3 = 0;
};

/// What a module may ask of the launcher that runs it.
class Host {
public:
    virtual ~Host() = default;

    virtual const Platform& platform() const = 0;
    virtual const Font& font() const = 0;
    virtual Timers& timers() = 0;
    /// For everything that the story depends on.
    virtual Random& random() = 0;
    /// For grain, glitches and sparks, so that drawing never changes what happens.
    virtual Random& noise() = 0;

    virtual Preferences& prefs() = 0;
    virtual void savePrefs() = 0;

    virtual void loadHub() = 0;
    /// Episode 1, 2 or 3.
    virtual void loadEpisode(int number) = 0;
    virtual void goToFullScreen() = 0;
    virtual bool fullScreenAllowed() const = 0;

    virtual void toggleAchievement(std::string_view id) = 0;
    /// Told of every text that a label is given.
    virtual void textTyped(const Label& label) = 0;
    /// Told of every saved game, once it is in the store.
    virtual void gameSaved(const Game& game) = 0;
};

}  // namespace gh
