#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// One of the five stretches of the ship's spine.
class Corridor : public Screen {
public:
    Corridor(Game& episode, std::string name, PictureName picture, int light)
        : Screen(episode, {.name = std::move(name), .picture = picture, .lightType = light, .ambientLight = 0.8}) {}

    void init() override {
        game.panic();
        game.changeMusic("music_ambient"_snd);
        updateElements();
    }

protected:
    Way& addWay(std::string name, HitMapName hitMap, std::string target,
                std::function<std::string_view()> refusal = {}) {
        return add<Way>({.name = std::move(name),
                         .hitMap = hitMap,
                         .target = std::move(target),
                         .walkSound = 1,
                         .when = [] { return true; },
                         .refusal = std::move(refusal)});
    }
};

}  // namespace gh::gravenhold3
