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

// Draws the scene as it stands, to the last pixel, once for each iteration. Reports the draw calls of a frame, and
// returns the seconds that a frame took on the wall clock.
inline double MeasureDrawing(benchmark::State& state) {
    using namespace Engine;
    Offscreen::EnsureContext();
    RenderTarget target(RenderTarget::Kind::Color);
    target.Resize(Screen::Size());
    const auto draw = [&] {
        Graphics::DrawFrame(target);
        Gpu::Finish();
    };

    draw();  // compiles the shaders
    const int64_t before = Gpu::DrawCalls();
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state)
        draw();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["draws"] = {static_cast<double>(Gpu::DrawCalls() - before), benchmark::Counter::kAvgIterations};
    return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
}

}  // namespace Bench
