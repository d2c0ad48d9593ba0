#pragma once

#include <string>
#include <vector>

#include "Scene.h"

// Pictures for whoever draws; none of them goes into the game.
namespace gh::bake {

Bitmap enlarged(const Bitmap& bitmap, int zoom);

/// The scene's first picture with frame 0 of every sheet over it. Each choice is `NAME=FRAME`, `NAME=off`, or `NAME`
/// to start from that picture instead; after the choice `only`, sheets are left out unless they are named.
Bitmap composed(Scene& scene, const std::vector<std::string>& choices);

/// Tints and outlines the hot areas, each in a colour of its own.
void tintHotAreas(Scene& scene, Bitmap& picture);

Bitmap contactSheet(const std::vector<Bitmap>& pictures, int columns);

}  // namespace gh::bake
