// What the reference frame costs, and what each of the world's effects adds to it.

#include "Engine/Rendering/Bloom.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Runtime.h"
#include "Support/ReferenceFrame.h"

namespace {

using namespace Engine;

// Every Frame case builds a runtime, has the reference scene built in it, passes that scene's root
// to one small function that changes the scene or the global graphics settings, and only then
// measures. The changes have to come before Bench::MeasureDrawing, which runs the timed loop, so
// the cost of making them stays out of the figure.
void Frame(benchmark::State& state, void (*dress)(SceneObject&)) {
    const Runtime runtime({.dataFolder = std::filesystem::temp_directory_path() / "orbix-bench", .seed = 1});
    dress(Bench::BuildReferenceScene());
    Bench::MeasureDrawing(state);
}

void AddNothing(SceneObject&) {}

void AddShadows(SceneObject& root) {
    // The light sits on a child of the root, and Owner() leads from the new component back to that
    // child so it can be turned.
    SceneObject::Create("Sun", root).Add<Light>().Owner().SetEulerAngles({52, 12, 0});
}

void AddBloom(SceneObject& root) {
    root.Add<Bloom>();
}

void ScaleDown(SceneObject&) {
    // The float operand matters: 2 / 3 in integers would be 0.
    Graphics::SetRenderScale(2.0f / 3);
}

void LeaveEdgesHard(SceneObject&) {
    Graphics::SetSmoothEdges(false);
}

void AddAllWithHardEdges(SceneObject& root) {
    AddShadows(root);
    AddBloom(root);
    LeaveEdgesHard(root);
}

// The kit's sample of the main screen: a planet with shadows, pets, and the whole HUD.
void MainScreen(benchmark::State& state) {
    // The folder is joined by the preprocessor, so ORBIX_TESTS_DIR must expand to a string
    // literal.
    Runtime runtime({.dataFolder = std::filesystem::temp_directory_path() / "orbix-bench",
                     .extraAssetFolders = {ORBIX_TESTS_DIR "/assets"},
                     .seed = 1});
    runtime.Start("Look");
    runtime.RunFrame(1.0 / 60);
    Bench::MeasureDrawing(state);
}

BENCHMARK(MainScreen)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Frame, Reference, AddNothing)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Frame, Shadows, AddShadows)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Frame, Bloom, AddBloom)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Frame, TwoThirds, ScaleDown)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Frame, HardEdges, LeaveEdgesHard)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Frame, AllWithHardEdges, AddAllWithHardEdges)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
