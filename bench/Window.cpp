// The late game in a real window, as a player sees it: frames a second, and the game thread's processor a frame; and
// how long a start takes to show the world. It needs a display: scripts/bench-window starts one of its own.

#include "Engine/Host/Window.h"

#include "Engine/Application.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Core/Boot/SplashScreen.h"
#include "Support/LateGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <optional>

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

// The world is fully shown once the splash's curtain has faded out, or the splash has gone.
bool IsWorldShown() {
    const auto splash = Engine::Scene::FindFirst<Game::SplashScreen>();
    if (!splash)
        return true;
    const auto curtain = splash->Owner().Find("curtain");
    return curtain && curtain->Get<Engine::CanvasGroup>()->Alpha() <= 0;
}

// Accepts the agreement when it shows, and ends the play once the world is fully shown, noting when each happened.
class StartMeter : public Base::Object {
public:
    void OnInput() {
        if (const auto agreement = Engine::Scene::FindFirst<Game::Popup_EULA_PP>();
            agreement && agreement->IsVisible() && !agreement->IsClosing()) {
            agreement->Accept();
            accepted = Clock::now();
        }
    }

    void OnPresent() {
        if (!isStarted && Engine::Scene::FindFirst<Game::SplashScreen>())
            isStarted = true;
        if (isStarted && IsWorldShown()) {
            shown = Clock::now();
            Engine::Application::RequestQuit();
        }
    }

    bool isStarted = false;
    std::optional<Clock::time_point> accepted;
    Clock::time_point shown;
};

// A first start, from the tap on the agreement, and a returning player's late save, from nothing (the window, the
// runtime and the boot), each to the world fully shown: in seconds on the wall clock.
void Start(benchmark::State& state) {
    const bool isReturning = state.range(0) != 0;
    std::optional<Bench::LateGame> late;
    if (isReturning) {
        late.emplace();
        late->Close();
    }
    double seconds = 0;
    for (auto _ : state) {
        std::optional<Testing::TemporaryFolder> fresh;
        const std::filesystem::path folder = isReturning ? late->DataFolder() : fresh.emplace().Path();
        Services::Http::SetTransport([](const auto&, const auto& done) { done({.error = "No network"}); });
        const Clock::time_point start = Clock::now();
        const Engine::Display display;
        Engine::Window window(display, {.title = "Orbix", .size = {540, 960}, .isSizeGiven = true});
        Engine::Runtime runtime({.dataFolder = folder, .seed = 1, .now = Base::DateTime(2027, 1, 4, 9)});
        StartMeter meter;
        Engine::Runtime::onInput.Add(&meter, &StartMeter::OnInput);
        Engine::Runtime::onPresent.Add(&meter, &StartMeter::OnPresent);
        window.Play(runtime, "Main");
        Engine::Runtime::onInput.RemoveAll(&meter);
        Engine::Runtime::onPresent.RemoveAll(&meter);
        if (!isReturning && !meter.accepted)
            throw std::runtime_error("The agreement never showed.");
        const Clock::time_point from = isReturning ? start : *meter.accepted;
        seconds += std::chrono::duration<double>(meter.shown - from).count();
    }
    state.counters["toWorldShownS"] = seconds / static_cast<double>(state.iterations());
    if (late)
        state.counters["errors"] = late->Errors();
    state.SetLabel(isReturning ? "returning, from nothing" : "first, from the agreement");
}
BENCHMARK(Start)->Arg(0)->Arg(1)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
