/*
 * Opens a window and audio, drives the launcher at a fixed tick rate and turns exceptions into
 * exit code 1. Each pass of the loop posts the waiting mouse events, runs the ticks that are due
 * and presents one frame. It then sleeps until the deadline of the next tick.
 */
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "launcher/Launcher.h"
#include "platform/Png.h"
#include "platform/Store.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/Window.h"

namespace gh {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto TICK = Clock::duration(std::chrono::seconds(1)) / TICKS_PER_SECOND;
constexpr int MOST_TICKS_CAUGHT_UP = 4;

void run() {
    const std::filesystem::path dataFolder = findDataFolder();
    Window window;
    window.setIcon(readBitmap(dataFolder / "assets" / "bitmaps" / "icon.png"));
    DesktopAudio audio;
    const Store store = Store::ofUser();
    Launcher launcher({window, audio, store, dataFolder}, std::random_device()());

    for (Clock::time_point deadline = Clock::now(); window.isOpen(); std::this_thread::sleep_until(deadline)) {
        window.pollEvents([&](const MouseEvent& event) { launcher.post(event); });
        const Clock::time_point now = Clock::now();
        // After a long stall the backlog is dropped. With the deadline pulled up to three ticks
        // before now, the loop below runs four ticks, for now - 3, - 2, - 1 and now itself, and
        // leaves the deadline one tick ahead.
        deadline = std::max(deadline, now - (MOST_TICKS_CAUGHT_UP - 1) * TICK);
        for (; deadline <= now; deadline += TICK) launcher.tick();
        window.present(launcher.frame(), launcher.placement());
    }
}

}  // namespace
}  // namespace gh

int main() {
    try {
        gh::run();
        return 0;
    } catch (const gh::NoDisplay& error) {
        // Without a display the message goes to the error stream alone; the handler below also
        // calls showFatalError().
        std::cerr << "gravenhold: " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "gravenhold: " << error.what() << '\n';
        gh::showFatalError(error.what());
        return 1;
    }
}
