#pragma once

#include <functional>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace gh {

/// The game's one SDL window. No key does anything in it, so Escape never leaves full screen.
class Window : public Display {
public:
    /// Throws std::runtime_error when there is no display.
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
