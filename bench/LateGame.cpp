// What a late game costs: eight pets, a power-up running and a finger swiping. Each figure and its limit is in
// docs/performance.md.

#include "Support/LateGame.h"

#include "Base/Reflection/Enum.h"
#include "Base/Reflection/Type.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Rendering/Gpu/Gpu.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Graphics.h"
#include "Game/Popups/PopupTypeEnum.h"
#include "Support/ReferenceFrame.h"
#include "Support/Resident.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bench::kFrameSeconds;
using Bench::LateGame;
using Bench::ReadResident;
using Bench::Resident;

// The reference frame of this run, for the drawn frame to be measured against.
double referenceSeconds = 0;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double ProcessorSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game's own thread, without the threads that draw for it: the steadier figure on a shared machine.
double ThreadSeconds() {
    return ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
}

class DrawnFrame {
public:
    DrawnFrame() {
        Engine::Offscreen::EnsureContext();
        target.Resize(Engine::Screen::Size());
    }

    void Draw() {
        Engine::Graphics::DrawFrame(target);
        Engine::Gpu::Finish();
    }

private:
    Engine::RenderTarget target{Engine::RenderTarget::Kind::Color};
};

void SetTopQuality() {
    Game::GameManager::SetQuality(2);
    Engine::Graphics::SetSmoothEdges(true);
}

// The top quality as the game's window draws it: a window on a software renderer draws without smooth edges.
void SetWindowQuality() {
    SetTopQuality();
    if (Engine::Gpu::IsSoftware())
        Engine::Graphics::SetSmoothEdges(false);
}

// Without drawing, as a play script runs it: how many seconds of game time pass in one of the machine's.
void Headless(benchmark::State& state) {
    LateGame game;
    for (auto _ : state)
        game.RunFrame();
    state.counters["timesRealTime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds, benchmark::Counter::kIsRate);
    state.counters["errors"] = game.Errors();
}
BENCHMARK(Headless)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The bare frame that the drawn one is measured against, as bench-Drawing draws it, in a runtime of its own.
class ReferenceScene {
public:
    ReferenceScene() {
        Engine::Screen::SetSize(540, 960);
        Bench::BuildReferenceScene();
        clock.emplace();
    }

    // The seconds of one frame, over `frames` frames.
    double FrameSeconds(int64_t frames) { return clock->Time(frames) / static_cast<double>(frames); }

    // The seconds of one frame, over the benchmark's iterations.
    double FrameSeconds(benchmark::State& state) { return Bench::MeasureDrawing(state, *clock); }

private:
    const Engine::Runtime runtime{{.dataFolder = std::filesystem::temp_directory_path() / "orbix-bench", .seed = 1}};
    std::optional<Bench::DrawingClock> clock;
};

void Reference(benchmark::State& state) {
    referenceSeconds = ReferenceScene().FrameSeconds(state);
}

// The late game played and drawn at 540 x 960 at the top quality, after frames that warm it up.
class DrawnPlay {
public:
    DrawnPlay() {
        SetTopQuality();
        for (int warm = 0; warm < 30; ++warm) {
            game.RunFrame();
            frame.Draw();
        }
    }

    // Plays a frame, and returns the seconds its drawing took on the wall clock.
    double Next() {
        game.RunFrame();
        const Clock::time_point start = Clock::now();
        frame.Draw();
        return SecondsSince(start);
    }

    int Errors() const { return game.Errors(); }

private:
    LateGame game;
    DrawnFrame frame;
};

// A whole frame of the late game, played and drawn.
void Drawn(benchmark::State& state) {
    DrawnPlay play;
    double drawing = 0;
    const int64_t draws = Engine::Gpu::DrawCalls();
    for (auto _ : state)
        drawing += play.Next();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["draws"] = static_cast<double>(Engine::Gpu::DrawCalls() - draws) / iterations;
    state.counters["drawingMs"] = drawing / iterations * 1e3;
    if (referenceSeconds > 0)
        state.counters["drawingOfReference"] = drawing / iterations / referenceSeconds;
    state.counters["errors"] = play.Errors();
}

// The drawn frame against the reference taken in turns, so that a machine whose speed wanders from minute to minute
// moves both alike: the set 300 frames of the late game, each time in a new game, between two runs of the reference,
// and the ratio to their mean. Reports the median of the rounds' ratios, the lowest and the highest, and prints
// each round.
void DrawnInTurns(benchmark::State& state) {
    constexpr int kRounds = 7;
    constexpr int64_t kReferenceFrames = 150, kDrawnFrames = 300;
    const auto reference = [] { return ReferenceScene().FrameSeconds(kReferenceFrames); };
    std::vector<double> ratios, drawnSeconds, referencesSeconds;
    int errors = 0;
    for (auto _ : state) {
        double before = reference();
        referencesSeconds.push_back(before);
        for (int round = 0; round < kRounds; ++round) {
            double drawing = 0;
            {
                DrawnPlay play;
                for (int64_t frame = 0; frame < kDrawnFrames; ++frame)
                    drawing += play.Next();
                errors += play.Errors();
            }
            const double after = reference();
            drawnSeconds.push_back(drawing / kDrawnFrames);
            referencesSeconds.push_back(after);
            ratios.push_back(drawnSeconds.back() / ((before + after) / 2));
            fmt::print(
                stderr,
                "round {}: the reference {:5.2f} ms, the late game {:5.2f} ms, the reference {:5.2f} ms: {:4.2f}\n",
                round + 1, before * 1e3, drawnSeconds.back() * 1e3, after * 1e3, ratios.back());
            before = after;
        }
    }
    // The references are one more than the rounds: of an even count, the mean of the middle two.
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        const size_t middle = values.size() / 2;
        return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    };
    state.counters["drawingOfReference"] = median(ratios);
    state.counters["lowest"] = std::ranges::min(ratios);
    state.counters["highest"] = std::ranges::max(ratios);
    state.counters["drawingMs"] = median(drawnSeconds) * 1e3;
    state.counters["referenceMs"] = median(referencesSeconds) * 1e3;
    state.counters["errors"] = errors;
}

// Each popup, opened for the first time since the boot, then once more: the call, the frame that opens it, played
// and drawn, in frames of a sixtieth of a second, beside an ordinary frame of the same run; on the wall clock, and in
// the processor time of the game's thread. The label names the slowest of the first openings.
void PopupOpening(benchmark::State& state) {
    LateGame game;
    SetTopQuality();
    DrawnFrame frame;
    frame.Draw();

    constexpr int kOrdinaryFrames = 60;
    const Clock::time_point ordinaryStart = Clock::now();
    const double ordinaryThread = ThreadSeconds();
    for (int index = 0; index < kOrdinaryFrames; ++index) {
        game.RunFrame();
        frame.Draw();
    }
    const double ordinary = SecondsSince(ordinaryStart) / kOrdinaryFrames / kFrameSeconds;
    const double ordinaryProcessor = (ThreadSeconds() - ordinaryThread) / kOrdinaryFrames / kFrameSeconds;

    double slowestProcessor = 0;
    const auto openEach = [&](const char* pass, double& slowest, std::string& slowestName) {
        for (int index = 0; index <= static_cast<int>(Game::PopupTypeEnum::Popup_Credit); ++index) {
            const auto type = static_cast<Game::PopupTypeEnum>(index);
            const std::string name = Base::EnumName(type);
            // Some kinds name a popup that only exists as a part of another, and are not opened alone.
            if (!Base::Type::Find(name))
                continue;
            const Clock::time_point start = Clock::now();
            const double thread = ThreadSeconds();
            Game::PopupManager::Instance()->OpenPopup(type);
            const double opening = SecondsSince(start);
            game.RunFrame();
            const double played = SecondsSince(start);
            frame.Draw();
            const double frames = SecondsSince(start) / kFrameSeconds;
            const double processor = (ThreadSeconds() - thread) / kFrameSeconds;
            slowestProcessor = std::max(slowestProcessor, processor);
            fmt::print(stderr,
                       "{:>34} {:>6} {:5.2f} frames, {:5.2f} of processor: opening {:5.1f} ms, its frame {:5.1f} ms, "
                       "drawing {:5.1f} ms\n",
                       name, pass, frames, processor, opening * 1e3, (played - opening) * 1e3,
                       (frames * kFrameSeconds - played) * 1e3);
            if (frames > slowest)
                std::tie(slowest, slowestName) = std::tuple(frames, name);
            Game::PopupManager::Instance()->CloseAllPopups();
            for (int settle = 0; settle < 60; ++settle)
                game.RunFrame();
        }
    };

    double slowest = 0, slowestAgain = 0;
    std::string slowestName, slowestAgainName;
    for (auto _ : state) {
        openEach("first", slowest, slowestName);
        openEach("again", slowestAgain, slowestAgainName);
    }
    state.counters["ordinaryFrames"] = ordinary;
    state.counters["ordinaryProcessorFrames"] = ordinaryProcessor;
    state.counters["slowestProcessorFrames"] = slowestProcessor;
    state.counters["slowestFrames"] = slowest;
    state.counters["slowestAgainFrames"] = slowestAgain;
    state.counters["errors"] = game.Errors();
    state.SetLabel(slowestName);
}

// From nothing to the loaded game: a first start, and the return of a late player.
void Boot(benchmark::State& state) {
    const bool isLate = state.range(0) != 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<LateGame> late;
        std::optional<Testing::TemporaryFolder> fresh;
        std::filesystem::path folder;
        if (isLate) {
            late.emplace();
            late->Close();
            folder = late->DataFolder();
        } else {
            folder = fresh.emplace().Path();
        }
        std::optional<Engine::Runtime> runtime;
        state.ResumeTiming();

        runtime.emplace(
            Engine::Runtime::Options{.dataFolder = folder, .seed = 1, .now = Base::DateTime(2027, 1, 4, 9)});
        frames = Bench::BootGame(*runtime);

        state.PauseTiming();
        runtime->Quit();
        runtime.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.SetLabel(isLate ? "late save" : "first start");
}

// Two hours of play, one frame a second drawn: the resident set once the late game is running, at its highest, and at
// the end. As in the game's window, the drawing context is there from the boot and draws as the window would, so that
// what the game prepares in its first idle frames (popups built ahead, and their pictures) it prepares then; and the
// first seconds of play are drawn in every frame, as a window draws them, for what play first reaches. The set after
// the boot, before those seconds, is kept beside it.
void Memory(benchmark::State& state) {
    const int64_t minutes = state.range(0);
    constexpr int kFirstSeconds = 5;
    for (auto _ : state) {
        Engine::Offscreen::EnsureContext();
        LateGame game;
        SetWindowQuality();
        DrawnFrame frame;
        frame.Draw();
        const Resident booted = ReadResident();
        for (int index = 0; index < kFirstSeconds * 60; ++index) {
            game.RunFrame();
            frame.Draw();
        }
        const Resident start = ReadResident();
        Resident tenMinutes;
        for (int64_t index = 1; index <= minutes * 3600; ++index) {
            game.RunFrame();
            if (index % 60 == 0)
                frame.Draw();
            if (index == 10 * 3600)
                tenMinutes = ReadResident();
        }
        const Resident end = ReadResident();
        state.counters["bootedMB"] = booted.megabytes;
        state.counters["growthFromBoot%"] = (end.megabytes / booted.megabytes - 1) * 100;
        state.counters["startMB"] = start.megabytes;
        state.counters["endMB"] = end.megabytes;
        state.counters["peakMB"] = end.peakMegabytes;
        state.counters["growth%"] = (end.megabytes / start.megabytes - 1) * 100;
        state.counters["heapBootedMB"] = booted.heapInUseMegabytes;
        state.counters["heapStartMB"] = start.heapInUseMegabytes;
        state.counters["heapEndMB"] = end.heapInUseMegabytes;
        state.counters["heapFreeEndMB"] = end.heapFreeMegabytes;
        if (tenMinutes.megabytes > 0) {
            state.counters["growthAfter10Min%"] = (end.megabytes / tenMinutes.megabytes - 1) * 100;
            state.counters["heapAfter10MinMB"] = tenMinutes.heapInUseMegabytes;
            state.counters["heapGrowthAfter10Min%"] =
                (end.heapInUseMegabytes / tenMinutes.heapInUseMegabytes - 1) * 100;
        }
        state.counters["errors"] = game.Errors();
    }
}

// Minimised, the window runs a frame when woken, or every quarter of a second, and draws nothing: the share of one
// processor that the process then uses, over ten seconds of the wall clock.
void Minimised(benchmark::State& state) {
    LateGame game;
    game.LiftFinger();
    game.Runtime().RunFrame(kFrameSeconds);
    game.Runtime().SetFocus(false);
    constexpr auto kWake = std::chrono::milliseconds(250);
    double share = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const double processor = ProcessorSeconds();
        for (Clock::time_point due = start; due < start + std::chrono::seconds(10);) {
            game.Runtime().RunFrame(std::chrono::duration<double>(kWake).count());
            due += kWake;
            std::this_thread::sleep_until(due);
        }
        share = (ProcessorSeconds() - processor) / SecondsSince(start);
    }
    state.counters["processorShare%"] = share * 100;
    state.counters["errors"] = game.Errors();
}

BENCHMARK(Reference)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Drawn)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// A run of a set length plays the same frames on any machine, so its draw calls are a count that bench/counts holds.
BENCHMARK(Drawn)->Iterations(300)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnInTurns)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(PopupOpening)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Boot)->Arg(0)->Arg(1)->Iterations(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Minimised)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Arg(120)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
