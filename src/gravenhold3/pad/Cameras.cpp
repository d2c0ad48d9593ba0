/*
 * Keeps one number per location in locationsCameras and reads a camera's state from its sign. The
 * number is 0 where there is no camera, positive while the recording is scrambled and negative
 * once it has been watched; Lab2, for example, goes from 3 to -3. installCameras() has to fill the
 * table before markWatched() can write to it.
 */
#include "gravenhold3/pad/Cameras.h"

#include <algorithm>
#include <array>

namespace gh::gravenhold3 {
namespace {

struct Camera {
    std::string_view room;
    int entry;  ///< Stored in saved games, and negated once the replay has been watched.
    std::string_view replay;
};

constexpr std::array CAMERAS{
    Camera{"Corridor3", 2, "Retrospect1"},
    Camera{"Lab2", 3, "Retrospect2"},
    Camera{"Quarters1", 4, "Retrospect3"},
    Camera{"Engineering1", 5, "Retrospect4"},
};

const Camera* cameraIn(std::string_view room) {
    const auto found = std::ranges::find(CAMERAS, room, &Camera::room);
    return found == CAMERAS.end() ? nullptr : &*found;
}

}  // namespace

void installCameras(Game& game) {
    std::vector<int>& table = game.gameData().locationsCameras;
    table.assign(game.locations().size(), 0);
    for (const Camera& camera : CAMERAS) table[game.indexOf(camera.room)] = camera.entry;
}

CameraState cameraState(const Game& game, std::string_view room) {
    const std::vector<int>& table = game.gameData().locationsCameras;
    if (cameraIn(room) == nullptr || table.empty()) return CameraState::None;
    return table[game.indexOf(room)] < 0 ? CameraState::Watched : CameraState::Scrambled;
}

// The room must have a camera, since cameraIn() returns null for others; cameraState() tells
// beforehand.
std::string_view replayOf(std::string_view room) {
    return cameraIn(room)->replay;
}

void markWatched(Game& game, std::string_view replay) {
    const Camera& camera = *std::ranges::find(CAMERAS, replay, &Camera::replay);
    game.gameData().locationsCameras.at(game.indexOf(camera.room)) = -camera.entry;
}

}  // namespace gh::gravenhold3
