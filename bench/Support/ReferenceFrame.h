#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Gpu/RenderTarget.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Sky.h"
#include "Engine/Scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <chrono>

// The yardstick for the cost of drawing, and the way to measure a frame against it.
namespace Bench {

// A sky and 216 instanced, lit cubes, none culled, about as large as a planet is shown. Needs a runtime.
inline Engine::SceneObject& BuildReferenceScene() {
    using namespace Engine;
    constexpr int kSide = 6;
    SceneObject& root = SceneObject::Create("Reference");
    root.Add<Sky>();

    SceneObject& eye = SceneObject::Create("Camera", root);
    eye.SetPosition({16, 13, -16});
    eye.LookAt(Vec3(0));
    eye.Add<Camera>().fieldOfView = 50;

    for (int index = 0; index < kSide * kSide * kSide; ++index) {
        SceneObject& cube = SceneObject::Create("Cube", root);
        cube.SetPosition(Vec3(index % kSide, index / kSide % kSide, index / (kSide * kSide)) - (kSide - 1) / 2.0f);
        cube.Add<MeshRenderer>().mesh = &Assets::Load<Mesh>("Cube");
    }
    return root;
}

// Draws the scene as it stands, to the last pixel, in frames timed one after the other on the wall clock.
class DrawingClock {
public:
    DrawingClock() {
        Engine::Offscreen::EnsureContext();
        target.Resize(Engine::Screen::Size());
        Draw();  // compiles the shaders
    }

    // The seconds that `frames` frames took, each drawn to its last pixel.
    double Time(int64_t frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int64_t frame = 0; frame < frames; ++frame)
            Draw();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    void Draw() {
        Engine::Graphics::DrawFrame(target);
        Engine::Gpu::Finish();
    }

    Engine::RenderTarget target{Engine::RenderTarget::Kind::Color};
};

// Draws the scene once for each iteration. Reports the draw calls of a frame, and returns the seconds that a frame
// took on the wall clock.
inline double MeasureDrawing(benchmark::State& state, DrawingClock& clock) {
    const int64_t before = Engine::Gpu::DrawCalls();
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state)
        seconds += clock.Time(1);
    state.counters["draws"] = {static_cast<double>(Engine::Gpu::DrawCalls() - before),
                               benchmark::Counter::kAvgIterations};
    return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0;
}

inline double MeasureDrawing(benchmark::State& state) {
    DrawingClock clock;
    return MeasureDrawing(state, clock);
}

}  // namespace Bench
