/*
 * Opens the game's window through SDL, shows frames in it and turns SDL's mouse events into the
 * game's own. A null `_renderer` decides between two paths: with a renderer, a frame goes through
 * a texture and the graphics card scales it; without one, `enlargeOnto` scales it straight into
 * the window's surface. Both paths take the same placement, and `surfaceSize` and `onSurface` use
 * the same surface pixels, so the mouse and the picture line up. `Window::Video` starts and ends
 * SDL, so it has to live around the use of a window.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace gh {
namespace {

// Turns SDL's null result into an exception that carries SDL's own reason.
template <typename T>
T* checked(T* made, const char* what) {
    if (made == nullptr) throw std::runtime_error(std::string("cannot open the ") + what + ": " + SDL_GetError());
    return made;
}

/// Going full screen is a request to the window manager. Where there is none, the window has to be that large already.
SDL_Window* createWindow() {
    // The module's size stands in where the bounds of the display cannot be had.
    SDL_Rect screen{0, 0, MODULE_SIZE.width, MODULE_SIZE.height};
    SDL_GetDisplayBounds(0, &screen);
    return SDL_CreateWindow("Gravenhold Omnifold", screen.x, screen.y, screen.w, screen.h,
                            SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// None without a graphics card: there OpenGL is emulated, and scaling the frame ourselves is far cheaper.
SDL_Renderer* createRenderer(SDL_Window* window) {
    std::error_code ignored;
    // One of these device files is enough. The error code keeps `exists` from throwing on a path
    // it may not look at.
    const bool hasCard =
        std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                            [&](const char* device) { return std::filesystem::exists(device, ignored); });
    SDL_Renderer* renderer = hasCard ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Wayland has no frame buffer of its own; there SDL must be left to fake one.
    if (renderer == nullptr && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        // Has to be set before the window's surface is first asked for, which is when SDL picks
        // how to provide it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return renderer;
}

using OwnedSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// A view of the bitmap's pixels, only to be read from.
OwnedSurface surfaceOf(const Bitmap& bitmap, Uint32 format) {
    // SDL copies nothing here, so the bitmap must outlive the surface. The cast is there because
    // SDL's parameter is not const.
    return {checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels().data()), bitmap.width(),
                                                       bitmap.height(), 32,
                                                       bitmap.width() * static_cast<int>(sizeof(Pixel)), format),
                    "picture"),
            SDL_FreeSurface};
}

/// Stretches each row of the frame once and copies it downwards, with black all round.
void enlargeOnto(SDL_Surface* screen, const Bitmap& frame, SDL_Rect area) {
    const int right = area.x + area.w;
    const int bottom = area.y + area.h;
    // Left, right, top and bottom. The bars overlap in the corners, and those beside a picture
    // that fills the screen are empty.
    const std::array<SDL_Rect, 4> bars{{{0, 0, area.x, screen->h},
                                        {right, 0, screen->w - right, screen->h},
                                        {0, 0, screen->w, area.y},
                                        {0, bottom, screen->w, screen->h - bottom}}};
    SDL_FillRects(screen, bars.data(), bars.size(), SDL_MapRGB(screen->format, 0, 0, 0));

    // A format without alpha makes the blit overwrite the screen instead of blending;
    // premultiplied colours already look as they do over black.
    const OwnedSurface source = surfaceOf(frame, SDL_PIXELFORMAT_RGB888);
    const auto line = [screen](int y) {
        return static_cast<char*>(screen->pixels) + std::ptrdiff_t{y} * screen->pitch;
    };
    for (int row = 0; row < frame.height(); ++row) {
        // Both edges are worked out from the row number, so rounding does not add up and the rows
        // meet without gaps. With 180 rows on 500 lines, the first three start at 0, 2 and 5 and
        // the third ends at 8.
        const int top = area.y + row * area.h / frame.height();
        // Held at the bottom of the screen, or the copying below would write past its last line.
        const int end = std::min(area.y + (row + 1) * area.h / frame.height(), screen->h);
        const SDL_Rect from{0, row, frame.width(), 1};
        SDL_Rect to{area.x, top, area.w, 1};
        SDL_BlitScaled(source.get(), &from, screen, &to);
        // Copies whole screen lines, side bars included, which are black already.
        for (int y = top + 1; y < end; ++y) std::copy_n(line(top), screen->pitch, line(y));
    }
}

std::string fileAddress(const std::filesystem::path& file) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string address = "file://";
    // The unsigned type matters: a negative character would be invalid for `isalnum` and would
    // index outside HEX. A blank, 32, becomes %20, while slashes stay so that the path keeps its
    // parts.
    for (const unsigned char character : std::filesystem::absolute(file).string()) {
        if (std::isalnum(character) != 0 || character == '/' || character == '.' || character == '-') {
            address += static_cast<char>(character);
        } else {
            address += {'%', HEX[character / 16], HEX[character % 16]};
        }
    }
    return address;
}

}  // namespace

Window::Video::Video() {
    // Left to itself SDL falls back to a driver that shows nothing. The environment still overrides this list.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    // SDL reads this when a texture is created, so it is set well before; it keeps the enlarged
    // pixels sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay(std::string("no display: ") + SDL_GetError());
}

// Names no parent window, so it also works when none could be opened.
void showFatalError(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gravenhold Omnifold", message.c_str(), nullptr);
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window()
    : _window(checked(createWindow(), "window"), SDL_DestroyWindow),
      _renderer(createRenderer(_window.get()), SDL_DestroyRenderer),
      _texture(nullptr, SDL_DestroyTexture) {
    // Without a renderer the texture stays null, and `present` never touches it.
    if (_renderer) {
        _texture.reset(checked(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                 SCENE_SIZE.width, SCENE_SIZE.height),
                               "frame texture"));
    }
    SDL_ShowCursor(SDL_DISABLE);  // every scene draws its own pointer
}

Size Window::surfaceSize() const {
    // Stays 0 × 0 if SDL can provide no surface.
    Size size;
    if (_renderer) {
        SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    } else if (const SDL_Surface* screen = SDL_GetWindowSurface(_window.get())) {
        size = {screen->w, screen->h};
    }
    return size;
}

bool Window::enterFullScreen() {
    return SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void Window::openPage(const std::filesystem::path& file) {
    SDL_OpenURL(fileAddress(file).c_str());
}

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(_window.get(), surfaceOf(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

/// On a dense screen the surface has more pixels than the window, in whose units the mouse is reported.
PointF Window::onSurface(int x, int y) const {
    Size window;
    SDL_GetWindowSize(_window.get(), &window.width, &window.height);
    // One factor, taken from the widths, serves both axes. The lower bound of 1 avoids a division
    // by zero.
    const double density = static_cast<double>(surfaceSize().width) / std::max(window.width, 1);
    // The half aims at the middle of the window's pixel: with a surface of 2560 on a window of
    // 1280, x = 10 becomes 21.
    return {(x + 0.5) * density, (y + 0.5) * density};
}

void Window::pollEvents(const std::function<void(const MouseEvent&)>& handle) {
    // Empties the queue in one call, handing events on in the order they came; other buttons and
    // other kinds of event are dropped.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.type == SDL_QUIT) {
            quit();
        } else if (event.type == SDL_MOUSEMOTION) {
            handle({MouseEvent::Kind::Move, onSurface(event.motion.x, event.motion.y)});
        } else if ((pressed || event.type == SDL_MOUSEBUTTONUP) && event.button.button == SDL_BUTTON_LEFT) {
            handle({pressed ? MouseEvent::Kind::Press : MouseEvent::Kind::Release,
                    onSurface(event.button.x, event.button.y)});
        }
    }
}

void Window::present(const Bitmap& frame, Placement placement) {
    const auto rounded = [](double value) { return static_cast<int>(std::lround(value)); };
    // The size comes from the module's, not the frame's: a scale of 1.5 gives 1080 × 810.
    const SDL_Rect area{rounded(placement.origin.x), rounded(placement.origin.y),
                        rounded(MODULE_SIZE.width * placement.scale), rounded(MODULE_SIZE.height * placement.scale)};
    if (!_renderer) {
        // The surface is fetched anew for each frame, since SDL invalidates the earlier one when
        // the window changes size.
        enlargeOnto(checked(SDL_GetWindowSurface(_window.get()), "window's surface"), frame, area);
        SDL_UpdateWindowSurface(_window.get());
        return;
    }
    // Fills the whole texture, so the frame must have SCENE_SIZE; a smaller one would be read past
    // its end.
    SDL_UpdateTexture(_texture.get(), nullptr, frame.pixels().data(), frame.width() * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clears the whole target first, which gives the black round the picture.
    SDL_RenderClear(_renderer.get());
    SDL_RenderCopy(_renderer.get(), _texture.get(), nullptr, &area);
    SDL_RenderPresent(_renderer.get());
}

}  // namespace gh
