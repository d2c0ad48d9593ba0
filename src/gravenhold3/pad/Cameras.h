#pragma once

#include "gravenhold3/Game.h"

// The ship's four security cameras, as the record's `locationsCameras` keeps them.
namespace gh::gravenhold3 {

enum class CameraState { None, Scrambled, Watched };

/// Fills the record's table: every camera in its room, none of them watched.
void installCameras(Game& game);
CameraState cameraState(const Game& game, std::string_view room);
/// The location that replays the recording of a room with a camera.
std::string_view replayOf(std::string_view room);
/// Notes that a replay has been seen to its end, so that its camera offers it no more.
void markWatched(Game& game, std::string_view replay);

}  // namespace gh::gravenhold3
