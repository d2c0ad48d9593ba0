#pragma once

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// A screen of one of the four sites. Entering it puts the site's name on the map.
class SiteScreen : public Screen {
public:
    SiteScreen(Game& episode, Flag discovered, Setup setup)
        : Screen(episode, std::move(setup)), _discovered(discovered) {}

    void init() override {
        game.panic();
        if (_discovered) _discovered.in(data()) = true;
        playAmbience();
        game.changeMusic("music_menu"_snd, 1);
        updateElements();
    }

protected:
    /// Silence, unless the screen has a loop of its own.
    virtual void playAmbience() { game.setLoopedSound(); }

private:
    Flag _discovered;
};

}  // namespace gh::gravenhold2
