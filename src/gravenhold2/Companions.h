#pragma once

#include "gravenhold2/Game.h"

namespace gh::gravenhold2 {

/// One of the two survivors who can come along.
struct Companion {
    const char* name;
    const char* item;
    FriendState GameData::*state;
    bool GameData::*inHole;
    const char* lastWords;
};

inline constexpr Companion JEREMY{"Jeremy", "friend1", &GameData::friend1, &GameData::friend1Hole,
                                  "Jeremy looks at you with terror. \"Why are you pointing this at me?\""};
inline constexpr Companion BERNARD{"Father Bernard", "friend2", &GameData::friend2, &GameData::friend2Hole,
                                   "Father Bernard looks at you with his tired eyes.\n"
                                   "\"It looks like I was right about not having any faith after all...\""};

/// The gun used on a friend's icon in the bar.
void aimAtCompanion(Game& game, const Companion& victim, const Companion& other);
/// The gun used, at that point of the scene, on a survivor who has not joined. It must be loaded.
void aimAtStranger(Game& game, const Companion& victim, const Companion& other, Point at);

}  // namespace gh::gravenhold2
