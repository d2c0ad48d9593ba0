#pragma once

#include "gravenhold3/Game.h"

// The rules of the bombs. While the pad is open, `returnLocation` is where the player stands.
namespace gh::gravenhold3 {

/// Whether a planted bomb waits to be set off.
bool bombArmed(const GameData& data);
/// The answer to the detonate button: the confirmation, or a refusal of the safety protocols.
PadPage detonationPage(const GameData& data);
/// Destroys what the bomb lies in.
void setOffBomb(GameData& data);
/// Moves on from the blast: to the ending, or to the question whether to leave now.
void leaveAfterBlast(Game& game);

}  // namespace gh::gravenhold3
