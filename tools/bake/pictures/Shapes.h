#pragma once

#include "Sources.h"

// Our two additions to SVG that are placed pixel by pixel. Each is turned into ordinary paths under `target`.
namespace gh::bake {

/// `<text>`, set in one of the pixel fonts.
void setText(Sources& sources, Node text, Node target);

/// `<pixels>`, a character grid.
void setPixels(Sources& sources, Node pixels, Node target);
Rect boundsOfPixels(Node pixels);

}  // namespace gh::bake
