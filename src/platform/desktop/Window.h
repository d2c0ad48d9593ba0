#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace gh {

/// Nothing to show a window on.
struct NoDisplay : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Tells of an error that ends the game in a box of its own, for a player who has no terminal to read it in. Returns
/// once the box has been closed, or at once if it cannot be shown.
void showFatalError(const std::string& message);

/// The game's one SDL window. No key does anything in it, so Escape never leaves full screen.
class Window : public Display {
public:
    /// Throws NoDisplay when there is no display, and std::runtime_error when the window cannot be made.
    Window();

    Size surfaceSize() const override;
    bool enterFullScreen() override;
    void openPage(const std::filesystem::path& file) override;
    void quit() override { _open = false; }

    bool isOpen() const { return _open; }
    void setIcon(const Bitmap& icon);
    void pollEvents(const std::function<void(const MouseEvent&)>& handle);
    void present(const Bitmap& frame, Placement placement);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    template <typename T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    PointF onSurface(int x, int y) const;

    Video _video;
    Owned<SDL_Window> _window;
    Owned<SDL_Renderer> _renderer;  ///< Only with a graphics card.
    Owned<SDL_Texture> _texture;
    bool _open = true;
};

}  // namespace gh
