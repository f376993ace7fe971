// What the processor pays for a text that changes in every frame.

#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UiBatcher.h"
#include "Support/Base/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// A new text, shaped, placed and turned into triangles.
void DamageNumber(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    const Runtime runtime({.dataFolder = folder.Path()});
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    auto& label = SceneObject::Create("Damage", canvas).Add<Label>();
    label.outline = 6;

    UiBatcher batcher;
    int damage = 0;
    for ([[maybe_unused]] const auto step : state) {
        label.SetText(std::to_string(10'000 + ++damage % 90'000) + "K");
        batcher.Gather(CollectVisibleGraphics());
    }
}
BENCHMARK(DamageNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
