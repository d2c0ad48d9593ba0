#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace gh {
namespace {

template <typename T>
T* checked(T* made, const char* what) {
    if (made == nullptr) throw std::runtime_error(std::string("cannot open the ") + what + ": " + SDL_GetError());
    return made;
}

/// Without a graphics card OpenGL is emulated, at six times the cost of SDL's own software renderer.
bool hasGraphicsCard() {
    std::error_code ignored;
    return std::ranges::any_of(std::initializer_list<const char*>{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

/// Going full screen is a request to the window manager. Where there is none, the window has to be that large already.
SDL_Window* createWindow() {
    SDL_Rect screen{0, 0, MODULE_SIZE.width, MODULE_SIZE.height};
    SDL_GetDisplayBounds(0, &screen);
    return SDL_CreateWindow("Gravenhold Omnifold", screen.x, screen.y, screen.w, screen.h,
                            SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    if (hasGraphicsCard()) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return renderer;
    }
    // Wayland has no frame buffer of its own; there SDL must be left to fake one.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::string fileAddress(const std::filesystem::path& file) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string address = "file://";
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
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window()
    : _window(checked(createWindow(), "window"), SDL_DestroyWindow),
      _renderer(checked(createRenderer(_window.get()), "renderer"), SDL_DestroyRenderer),
      _texture(checked(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         SCENE_SIZE.width, SCENE_SIZE.height),
                       "frame texture"),
               SDL_DestroyTexture) {
    SDL_ShowCursor(SDL_DISABLE);  // every scene draws its own pointer
}

Size Window::surfaceSize() const {
    Size size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    return size;
}

bool Window::enterFullScreen() {
    return SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void Window::openPage(const std::filesystem::path& file) {
    SDL_OpenURL(fileAddress(file).c_str());
}

void Window::setIcon(const Bitmap& icon) {
    Bitmap pixels = icon;
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels().data(), icon.width(), icon.height(), 32,
                                           icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(_window.get(), surface.get());
}

/// On a dense screen the surface has more pixels than the window, in whose units the mouse is reported.
PointF Window::onSurface(int x, int y) const {
    Size window;
    SDL_GetWindowSize(_window.get(), &window.width, &window.height);
    const double density = static_cast<double>(surfaceSize().width) / std::max(window.width, 1);
    return {(x + 0.5) * density, (y + 0.5) * density};
}

void Window::pollEvents(const std::function<void(const MouseEvent&)>& handle) {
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
    const SDL_Rect area{rounded(placement.origin.x), rounded(placement.origin.y),
                        rounded(MODULE_SIZE.width * placement.scale), rounded(MODULE_SIZE.height * placement.scale)};
    SDL_UpdateTexture(_texture.get(), nullptr, frame.pixels().data(), frame.width() * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    SDL_RenderCopy(_renderer.get(), _texture.get(), nullptr, &area);
    SDL_RenderPresent(_renderer.get());
}

}  // namespace gh
