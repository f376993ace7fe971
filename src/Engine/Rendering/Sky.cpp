#include "Engine/Rendering/Sky.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/DrawList.h"

#include <random>

namespace Engine {

REGISTER(Sky)

namespace {

constexpr Base::Vec2Int kCells{10, 20};
constexpr int kStarCount = 90;
// After the other opaque draws, so that what they cover is not filled twice.
constexpr int kLast = 1000;
constexpr std::array<Vec2, 4> kClockwise{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// The colours are worked out at the corners of a grid, which leaves next to nothing to do for each pixel.
void AddGradient(Mesh& mesh) {
    for (int index = 0; index < kCells.x * kCells.y; ++index) {
        const Vec2 cell(index % kCells.x, index / kCells.x);
        std::array<Mesh::Vertex, 4> corners;
        std::ranges::transform(kClockwise, corners.begin(),
                               [&](Vec2 corner) { return Mesh::Vertex{Vec3((cell + corner) / Vec2(kCells), 0)}; });
        mesh.AddQuad(corners);
    }
}

// A star's z is its strength. They have a generator of their own: drawing must not use up the game's chance.
void AddStars(Mesh& mesh) {
    std::mt19937 generator(7);
    const auto next = [&] { return static_cast<float>(generator() % 1000 + 1) / 1000; };
    for (int star = 0; star < kStarCount; ++star) {
        const Vec3 position{next(), 1 - 0.85f * next(), next()};
        std::array<Mesh::Vertex, 4> corners;
        std::ranges::transform(kClockwise, corners.begin(),
                               [&](Vec2 corner) { return Mesh::Vertex{.position = position, .uv = corner - 0.5f}; });
        mesh.AddQuad(corners);
    }
}

}  // namespace

void Sky::OnAttached() {
    material = &Assets::Load<Material>("Sky");
    castsShadows = false;
    sortingOrder = kLast;
    AddGradient(mesh);
    AddStars(mesh);
}

void Sky::Submit(DrawList& list) {
    const Instance instance;
    list.Add(this, {.mesh = &mesh, .material = material.Get(), .instances = {&instance, 1}, .isOnScreen = true});
}

}  // namespace Engine
