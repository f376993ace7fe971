// The late game in a real window, as a player sees it: frames a second, and the game thread's processor a frame.
// It needs a display: scripts/bench-window starts one of its own.

#include "Engine/Host/Window.h"

#include "Engine/Application.h"
#include "Support/LateGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kWarmSeconds = 3;
constexpr double kMeasuredSeconds = 10;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts the frames shown, from the end of the warming on, and ends the play once the measured seconds are over.
class Meter : public Base::Object {
public:
    void OnPresent() {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (seconds < kWarmSeconds)
            return;
        if (frames++ == 0) {
            measuredFrom = seconds;
            processorFrom = ThreadSeconds();
        }
        if (seconds - measuredFrom >= kMeasuredSeconds) {
            wall = seconds - measuredFrom;
            processor = ThreadSeconds() - processorFrom;
            Engine::Application::RequestQuit();
        }
    }

    Clock::time_point start = Clock::now();
    int frames = 0;
    double measuredFrom = 0, processorFrom = 0, wall = 0, processor = 0;
};

void Window(benchmark::State& state) {
    const Engine::Display display;
    // As the game makes it: the context before the boot.
    Engine::Window window(display, {.title = "Orbix", .size = {540, 960}, .isSizeGiven = true});
    Bench::LateGame game;
    Game::GameManager::SetQuality(2);
    Meter meter;
    Engine::Runtime::onInput.Add(&meter, [&game] { game.Play(); });
    Engine::Runtime::onPresent.Add(&meter, &Meter::OnPresent);
    for (auto _ : state)
        window.Play(game.Runtime(), {});
    Engine::Runtime::onInput.RemoveAll(&meter);
    Engine::Runtime::onPresent.RemoveAll(&meter);

    const double frames = meter.frames - 1;
    state.counters["framesASecond"] = frames / meter.wall;
    state.counters["processorMsAFrame"] = meter.processor / frames * 1e3;
    state.counters["errors"] = game.Errors();
}
BENCHMARK(Window)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
