// The real program, in a real window on a virtual X server.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/Bitmap.h"
#include "platform/Png.h"
#include "platform/headless/Headless.h"
#include "support/Folders.h"

// Last, since these define macros and types with everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr gh::Size SCREEN{1280, 720};

/// The middle of a scene pixel, once the scene has been fitted to the screen.
gh::Point onScreen(gh::Point inScene) {
    constexpr int SCALE = SCREEN.height / gh::SCENE_SIZE.height;
    constexpr int BAR = (SCREEN.width - SCALE * gh::SCENE_SIZE.width) / 2;
    return {BAR + inScene.x * SCALE + SCALE / 2, inScene.y * SCALE + SCALE / 2};
}

enum Shift { RED = 16, GREEN = 8, BLUE = 0 };

int channel(gh::Pixel pixel, Shift shift) {
    return static_cast<int>(pixel >> shift & 0xFF);
}

bool eventually(const std::function<bool()>& condition) {
    for (const auto limit = std::chrono::steady_clock::now() + 90s; std::chrono::steady_clock::now() < limit;) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

/// A child process whose stdout and stderr go to a file. It is ended with this object.
class Process {
public:
    Process(std::vector<std::string> command, const std::vector<std::string>& environment, fs::path output)
        : _output(std::move(output)), _id(fork()) {
        if (_id != 0) return;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
        if (freopen(_output.c_str(), "w", stdout) != nullptr) dup2(STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (_id == 0) return;
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }

    /// -1 if it was killed or would not end.
    int exitCode() {
        int status = 0;
        if (!eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; })) return -1;
        _id = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output() const {
        std::ifstream file(_output);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    fs::path _output;
    pid_t _id;
};

fs::path program() {
    return testing::dataFolder().parent_path() / "gravenhold";
}

// The game's windows come and go while the tests look at them: one listed by XQueryTree may be gone by the time its
// name is read. That answer is an error, which Xlib would otherwise end the test program for.
XErrorHandler defaultErrorHandler = nullptr;

int ignoreVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return defaultErrorHandler(display, error);
}

class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (defaultErrorHandler == nullptr) defaultErrorHandler = XSetErrorHandler(ignoreVanishedWindows);
        ASSERT_TRUE(eventually([this] { return std::ifstream(folder.path() / "display") >> _number ? true : false; }));
        _display = XOpenDisplay((':' + std::to_string(_number)).c_str());
        ASSERT_NE(_display, nullptr) << _server.output();
    }
    void TearDown() override {
        if (_display != nullptr) XCloseDisplay(_display);
    }

    /// `soundDriver` is one of OpenAL's: "null" plays to nowhere, and an unknown one leaves the game without a device.
    Process start(const fs::path& executable, const std::string& soundDriver,
                  std::vector<std::string> environment = {}) const {
        environment.insert(environment.end(),
                           {"DISPLAY=:" + std::to_string(_number), "XDG_DATA_HOME=" + folder.path().string(),
                            "ALSOFT_DRIVERS=" + soundDriver});
        return {{executable}, environment, folder.path() / "output"};
    }

    gh::Rgb pixelAt(gh::Point onScreen) const {
        XImage* image =
            XGetImage(_display, DefaultRootWindow(_display), onScreen.x, onScreen.y, 1, 1, AllPlanes, ZPixmap);
        const gh::Rgb colour = XGetPixel(image, 0, 0) & gh::WHITE;
        XDestroyImage(image);
        return colour;
    }

    /// Whether the screen has the bright parts of a scene-sized picture, give or take the grain and the pointer.
    bool shows(const gh::Bitmap& picture) const {
        XImage* image =
            XGetImage(_display, DefaultRootWindow(_display), 0, 0, SCREEN.width, SCREEN.height, AllPlanes, ZPixmap);
        int bright = 0;
        int alike = 0;
        for (int index = 0; const gh::Pixel wanted : picture.pixels()) {
            const gh::Point at = onScreen({index % picture.width(), index / picture.width()});
            ++index;
            if (gh::alphaOf(wanted) < 255 || channel(wanted, GREEN) < 160) continue;
            const gh::Pixel seen = XGetPixel(image, at.x, at.y);
            ++bright;
            alike += std::ranges::all_of(std::array{RED, GREEN, BLUE}, [&](Shift shift) {
                return std::abs(channel(seen, shift) - channel(wanted, shift)) < 50;
            });
        }
        XDestroyImage(image);
        return alike > bright * 0.8;
    }

    void click(gh::Point inScene) const {
        const gh::Point at = onScreen(inScene);
        XTestFakeMotionEvent(_display, DefaultScreen(_display), at.x, at.y, CurrentTime);
        for (const bool down : {true, false}) XTestFakeButtonEvent(_display, Button1, down, CurrentTime);
        XFlush(_display);
    }

    /// Asks every window to close, as a window manager's close button does.
    void closeWindows() const {
        Window root = 0;
        Window parent = 0;
        Window* windows = nullptr;
        unsigned count = 0;
        XQueryTree(_display, DefaultRootWindow(_display), &root, &parent, &windows, &count);
        for (const Window window : std::span(windows, count)) {
            XEvent event{.xclient = {.type = ClientMessage,
                                     .window = window,
                                     .message_type = XInternAtom(_display, "WM_PROTOCOLS", False),
                                     .format = 32}};
            event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
            XSendEvent(_display, window, False, NoEventMask, &event);
        }
        XFree(windows);
        XFlush(_display);
    }

    /// The size of a window of that title, if one is shown.
    std::optional<gh::Size> shownWindow(const std::string& title) const {
        Window root = 0;
        Window parent = 0;
        Window* windows = nullptr;
        unsigned count = 0;
        std::optional<gh::Size> size;
        XQueryTree(_display, DefaultRootWindow(_display), &root, &parent, &windows, &count);
        for (const Window window : std::span(windows, count)) {
            XTextProperty name{};
            XWindowAttributes attributes{};
            // The title may be in UTF-8, which the older calls do not read.
            if (XGetWMName(_display, window, &name) != 0 && name.value != nullptr &&
                std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title &&
                XGetWindowAttributes(_display, window, &attributes) != 0 && attributes.map_state == IsViewable) {
                size = gh::Size{attributes.width, attributes.height};
            }
            if (name.value != nullptr) XFree(name.value);
        }
        XFree(windows);
        return size;
    }

    gh::TemporaryFolder folder;

private:
    Process _server{
        {"sh", "-c", "exec Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x720x24 3>\"$0\"", folder.path() / "display"},
        {},
        folder.path() / "server"};
    int _number = 0;
    Display* _display = nullptr;
};

TEST_F(Desktop, RunsFittedWithoutASoundDeviceAndEndsWhenItsWindowIsClosed) {
    // An empty configuration leaves the system's sound library without a card, which it complains of on stderr.
    std::ofstream(folder.path() / "no-card.conf") << "";
    Process game = start(program(), "alsa", {"ALSA_CONFIG_PATH=" + (folder.path() / "no-card.conf").string()});
    EXPECT_TRUE(eventually([this] { return pixelAt({SCREEN.width / 2, SCREEN.height / 3}) != gh::BLACK; }));
    EXPECT_EQ(pixelAt({150, SCREEN.height / 3}), gh::BLACK);
    closeWindows();
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_EQ(game.output(), "");
}

TEST_F(Desktop, ARealClickLeadsFromTheHubIntoAnEpisode) {
    constexpr gh::Point SECOND_HEADSTONE{161, 100};
    const gh::Bitmap ferryman = gh::readBitmap(testing::dataFolder() / "assets/bitmaps/main_front.png");
    const gh::Bitmap episodeTitle = gh::readBitmap(testing::dataFolder() / "assets_gh2/bitmaps/title.png");
    Process game = start(program(), "null");
    ASSERT_TRUE(eventually([&] { return shows(ferryman); })) << game.output();
    ASSERT_FALSE(shows(episodeTitle));

    // The menu can be seen a moment before it takes clicks.
    ASSERT_TRUE(eventually([&] {
        click(SECOND_HEADSTONE);
        return !shows(ferryman);
    }));
    EXPECT_TRUE(eventually([&] { return shows(episodeTitle); })) << game.output();
    closeWindows();
    EXPECT_EQ(game.exitCode(), 0) << game.output();
}

TEST_F(Desktop, ADamagedAssetIsNamedInOneLineAndInABox) {
    fs::copy(program(), folder.path());
    fs::create_directory(folder.path() / "data");
    fs::copy(testing::dataFolder() / "text.font", folder.path() / "data");
    fs::copy(testing::dataFolder() / "assets", folder.path() / "data/assets", fs::copy_options::recursive);
    fs::resize_file(folder.path() / "data/assets/bitmaps/black.png", 20);

    Process game = start(folder.path() / "gravenhold", "null");
    // A player who started the game from a menu reads it in a box, which the game waits for.
    EXPECT_TRUE(eventually([&] {
        const std::optional<gh::Size> box = shownWindow("Gravenhold Omnifold");
        return box && box->height < SCREEN.height / 2;
    }));
    closeWindows();
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_NE(game.output().find("black.png"), std::string::npos) << game.output();
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
}

TEST(NoDesktop, SaysSoAndFails) {
    const gh::TemporaryFolder folder;
    Process game({program()}, {}, folder.path() / "output");
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_TRUE(game.output().starts_with("gravenhold: no display")) << game.output();
}

}  // namespace
