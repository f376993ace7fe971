// The rays of a swipe: one every 20 pixels across a world of voxels, as the world manager casts them, through the
// physics world, beside the way rays were cast before it (every collider tested in turn), on the same scene.

#include "Engine/Physics/Physics.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Base/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kVoxelLayer = 8;

// A ball of unit voxels, `radius` voxels across from the middle, as a generated world is.
int BuildWorld(int radius) {
    Engine::SceneObject& world = Engine::SceneObject::Create("World");
    int count = 0;
    for (int x = -radius; x <= radius; ++x)
        for (int y = -radius; y <= radius; ++y)
            for (int z = -radius; z <= radius; ++z) {
                if (x * x + y * y + z * z > radius * radius)
                    continue;
                Engine::SceneObject& voxel = Engine::SceneObject::Create("Voxel", world);
                voxel.SetLocalPosition(Engine::Vec3(x, y, z));
                voxel.SetLayer(kVoxelLayer);
                voxel.Add<Engine::BoxCollider>();
                ++count;
            }
    return count;
}

// A stroke across the screen from 30 units away: 27 rays, as a swipe over 540 pixels gives.
std::vector<Base::Ray> Stroke(float radius) {
    std::vector<Base::Ray> rays;
    const Engine::Vec3 eye(0, 0, -30);
    for (int index = 0; index < 27; ++index) {
        const Engine::Vec3 target(-radius + 2 * radius * float(index) / 26, 0.3f * radius, 0);
        rays.push_back({eye, Base::Normalized(target - eye)});
    }
    return rays;
}

// The cast of before the physics world, kept here only to be measured against it.
std::optional<Engine::RaycastHit> EveryCollider(const Base::Ray& ray, float maxDistance, int layerMask) {
    std::vector<Engine::RaycastHit> hits;
    Engine::Scene::ForEach<Engine::Collider>([&](Engine::Collider& collider) {
        if (!collider.IsActiveAndEnabled() || (layerMask >> collider.Owner().Layer() & 1) == 0)
            return;
        if (const auto contact = collider.Intersect(ray); contact && contact->distance <= maxDistance)
            hits.push_back({collider, ray.At(contact->distance), contact->normal, contact->distance});
    });
    std::ranges::stable_sort(hits, {}, &Engine::RaycastHit::distance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

template <class Cast>
void Swipe(benchmark::State& state, Cast cast) {
    const Testing::TemporaryFolder folder;
    Engine::Runtime runtime({.dataFolder = folder.Path()});
    const int radius = int(state.range(0));
    state.counters["voxels"] = BuildWorld(radius);
    runtime.RunFrame(1.0 / 60);
    const std::vector<Base::Ray> rays = Stroke(float(radius));
    int hits = 0;
    for (auto _ : state)
        for (const Base::Ray& ray : rays)
            hits += cast(ray, 30.f + radius, 1 << kVoxelLayer).has_value();
    benchmark::DoNotOptimize(hits);
    state.counters["rays"] = benchmark::Counter(double(rays.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void Before(benchmark::State& state) {
    Swipe(state, EveryCollider);
}

void After(benchmark::State& state) {
    Swipe(state,
          [](const Base::Ray& ray, float reach, int mask) { return Engine::Physics::Raycast(ray, reach, mask); });
}

BENCHMARK(Before)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(After)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
