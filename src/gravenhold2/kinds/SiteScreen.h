#pragma once

#include "gravenhold2/kinds/Place.h"

namespace gh::gravenhold2 {

/// A screen of one of the four sites. Entering it puts the site's name on the map.
class SiteScreen : public Place {
public:
    SiteScreen(Game& episode, Flag discovered, Setup setup)
        : Place(episode, std::move(setup)), _discovered(discovered) {}

    void init() override {
        _discovered.in(data()) = true;
        Place::init();
    }

private:
    Flag _discovered;
};

}  // namespace gh::gravenhold2
