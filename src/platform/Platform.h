#pragma once

#include <filesystem>

#include "platform/Geometry.h"

namespace gh {

class Audio;
class Store;

inline constexpr int TICKS_PER_SECOND = 30;
inline constexpr int SCENE_SCALE = 3;
inline constexpr Size MODULE_SIZE{SCENE_SIZE.width * SCENE_SCALE, SCENE_SIZE.height* SCENE_SCALE};

/// A mouse event at a position on the drawing surface. Only the left button counts.
struct MouseEvent {
    enum class Kind { Move, Press, Release };
    Kind kind = Kind::Move;
    PointF at;
};

/// Where a module's 720×540 picture lies on the drawing surface.
struct Placement {
    PointF origin;
    double scale = 1;
};

/// The screen and the desktop round the game.
class Display {
public:
    virtual ~Display() = default;
    virtual Size surfaceSize() const = 0;
    /// False when the desktop refuses.
    virtual bool enterFullScreen() = 0;
    virtual void openPage(const std::filesystem::path& file) = 0;
    virtual void quit() = 0;
};

struct Platform {
    Display& display;
    Audio& audio;
    const Store& store;
    std::filesystem::path dataFolder;
};

/// The baked assets: beside the program in a build folder, under share/ once installed.
std::filesystem::path findDataFolder();

}  // namespace gh
