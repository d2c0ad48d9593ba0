// Times whole ticks of the real game on the headless platform, and counts what they allocate.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>

#include "play/Script.h"

namespace {

std::size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace gh::play {
namespace {

constexpr int SETTLING_TICKS = 90;

/// Allocations per tick, and the sounds started per tick: starting a sound makes its voice and its playback, two
/// allocations that belong to the sound and not to the drawing of the frame.
void timeTicks(benchmark::State& state, Session& session) {
    session.wait(SETTLING_TICKS);
    std::size_t made = 0;
    const std::size_t soundsBefore = session.audio.started.size();
    for ([[maybe_unused]] auto round : state) {
        const std::size_t before = allocations;
        session.wait(1);
        made += allocations - before;
    }
    const auto perTick = [](std::size_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocations"] = perTick(made);
    state.counters["sounds"] = perTick(session.audio.started.size() - soundsBefore);
}

void tick(benchmark::State& state, const char* module, const char* location, const char* commands) {
    Session session;
    session.jump(module, location);
    Script(session).run(commands, "benchmark");
    timeTicks(state, session);
}

BENCHMARK_CAPTURE(tick, hub_menu, "Hub", "MainMenu", "");
BENCHMARK_CAPTURE(tick, episode1_menu, "gravenhold1", "MainMenu", "");
BENCHMARK_CAPTURE(tick, hut_brightened, "gravenhold1", "Room2", "set tinderboxUsed true\n set gamma 1.4\n hover 8,8");
BENCHMARK_CAPTURE(tick, travel_map, "gravenhold2", "Map", "");
BENCHMARK_CAPTURE(tick, data_pad, "gravenhold3", "Pad", "set padOption 1");
BENCHMARK_CAPTURE(tick, vapours, "gravenhold3", "Engineering1", "");

/// The torch is held to the plate and drawn to and fro, which never cuts enough to end the job.
void tickCuttingThePlate(benchmark::State& state) {
    Session session;
    session.jump("gravenhold3", "EngineeringDoor2");
    session.give("plasmaTorchFueled");
    Script(session).run("set glassesWorn true\n item plasmaTorchFueled\n hover 100,90", "benchmark");
    session.press();
    int step = 0;
    for ([[maybe_unused]] auto round : state) {
        session.moveTo({100 + step % 40, 75 + step / 40 * 10 % 30});
        session.wait(1);
        ++step;
    }
}
BENCHMARK(tickCuttingThePlate)->Iterations(120);

/// The longest single tick in entering each location of a module once, with nothing decoded beforehand.
void slowestEntry(benchmark::State& state, const char* module) {
    using Clock = std::chrono::steady_clock;
    for ([[maybe_unused]] auto round : state) {
        std::chrono::duration<double> slowest{};
        for (std::size_t index = 0, count = 1; index < count; ++index) {
            Session session;
            session.jump(module, "Black");
            Game& game = session.game();
            count = game.locations().size();
            game.setNextLocation(game.locations()[index]->name());
            while (game.changingLocations()) {
                const Clock::time_point start = Clock::now();
                session.wait(1);
                const std::chrono::duration<double> taken = Clock::now() - start;
                if (taken > slowest) state.SetLabel(game.location().name());
                slowest = std::max(slowest, taken);
            }
        }
        state.SetIterationTime(slowest.count());
    }
}
BENCHMARK_CAPTURE(slowestEntry, Hub, "Hub")->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(slowestEntry, gravenhold1, "gravenhold1")->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(slowestEntry, gravenhold2, "gravenhold2")->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(slowestEntry, gravenhold3, "gravenhold3")->UseManualTime()->Iterations(3);

/// Everything from leaving the hub until the episode's menu stands open and takes clicks, with nothing decoded.
void firstVisit(benchmark::State& state, int episode) {
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        Session session;
        state.ResumeTiming();
        session.launcher().loadEpisode(episode);
        session.waitUntil("the menu", [&] {
            const Game& game = session.game();
            return game.location().name() == "MainMenu" && !game.changingLocations() && game.mouseActive;
        });
    }
}
BENCHMARK_CAPTURE(firstVisit, gravenhold1, 1);
BENCHMARK_CAPTURE(firstVisit, gravenhold2, 2);
BENCHMARK_CAPTURE(firstVisit, gravenhold3, 3);

}  // namespace
}  // namespace gh::play

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
