/*
 * Gives the corridor rooms a shared base with the same ambient light, and a helper that builds
 * their plain exits.
 */
#pragma once

#include "gravenhold3/kinds/Room.h"

namespace gh::gravenhold3 {

/// One of the five stretches of the ship's spine.
class Corridor : public Room {
public:
    Corridor(Game& episode, std::string name, PictureName picture, int light)
        : Room(episode, {.name = std::move(name), .picture = picture, .lightType = light, .ambientLight = 0.8}) {}

protected:
    // The refusal returns the line that holds the player back. Corridor2 returns an empty one once
    // the exit is free.
    Way& addWay(std::string name, HitMapName hitMap, std::string target,
                std::function<std::string_view()> refusal = {}) {
        return add<Way>({.name = std::move(name),
                         .hitMap = hitMap,
                         .target = std::move(target),
                         .walkSound = 1,
                         .refusal = std::move(refusal)});
    }
};

}  // namespace gh::gravenhold3
