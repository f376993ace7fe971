// What synthesis costs, and a frame of particles, busy and idle.

#include "Engine/Audio/Score.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// Synthesise parses its score once, before the loop, so only the turning of a parsed score into
// sound is timed, for a short effect and for a longer piece of music. HundredSystems times whole
// engine frames with a hundred particle systems in the scene, and its argument decides whether
// they play.
constexpr std::string_view kCoin = "echo 0.09 0.25\nbell E6 A6 step=0.06 release=0.25\nnoise x highpass=5000";
// The raw string keeps its line breaks, which separate the lines as \n does in the text above.
constexpr std::string_view kHalfAMinute = R"(tempo 96
echo 0.3 0.3
keys C5 . E5 G5 - . A5 . decay=0.3 release=0.6
saw C4+E4+G4 - - - A3+C4+E4 - - - lowpass=900 attack=0.3 release=1 vibrato=0.1
triangle C3 G3 A2 step=10
noise x . release=0.04 highpass=6000)";

void Synthesise(benchmark::State& state, std::string_view text, Score::Kind kind) {
    const Score score = Score::Parse(text, kind, "bench");
    for (auto _ : state)
        benchmark::DoNotOptimize(score.Synthesise());
}

void HundredSystems(benchmark::State& state) {
    Runtime runtime({.dataFolder = std::filesystem::temp_directory_path() / "orbix-bench", .seed = 1});
    for (int i = 0; i < 100; ++i) {
        auto& system = SceneObject::Create("Effect").Add<ParticleSystem>();
        system.loop = system.prewarm = true;
        system.rate = static_cast<float>(state.range());
        // With the argument 0 no system is played, so that case shows what a hundred idle ones
        // cost; with 50 all of them run.
        if (system.rate > 0)
            system.Play();
    }
    for (auto _ : state)
        runtime.RunFrame(1.0 / 60);
}

BENCHMARK_CAPTURE(Synthesise, Sound, kCoin, Score::Kind::Sound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, Music, kHalfAMinute, Score::Kind::Music)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredSystems)->ArgName("particlesEach")->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
