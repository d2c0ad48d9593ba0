#pragma once

#include "engine/Particle.h"

// The plate over the door's manual release is a field of particles, one to each pixel.
namespace gh::gravenhold3 {

/// Gives each pixel the leap that it will make when it is knocked out.
void primePlate(ParticleField& plate, Random& random);
/// Knocks out the pixels under the flame and leaves the rim of the hole glowing.
void burnPlate(ParticleField& plate, Point flame, Random& random);
/// Whether too little is left standing to hold together.
bool isCutThrough(ParticleField& plate);
/// Lets what still stands drop, column by column from the left.
void crumblePlate(ParticleField& plate, Random& random);

}  // namespace gh::gravenhold3
