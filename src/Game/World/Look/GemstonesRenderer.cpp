#include "Game/World/Look/GemstonesRenderer.h"

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

#include <map>

namespace Game {

REGISTER(GemstonesRenderer)

namespace {

using Base::Vec3;
using Base::Vec3Int;

// A model's crystals on each face of the block, +x, -x, +y, -y, +z and -z, made once for each model. The model is
// held weakly: once it is gone, a mesh made at its address is cut afresh.
struct Faces {
    Base::AnyRef model;
    std::array<std::unique_ptr<Engine::Mesh>, 6> meshes;
};

constexpr float kBlockReach = 0.5f;  // from the block's middle to its faces, in the model
constexpr float kOnTheBlock = 1e-3f;

Vec3 Outwards(size_t face) {
    Vec3 direction(0);
    direction[static_cast<int>(face / 2)] = face % 2 == 0 ? 1.0f : -1.0f;
    return direction;
}

// The face that a triangle stands out of, by its middle; none for one that lies on the block and faces into it.
std::optional<size_t> FaceOf(const std::array<Engine::Mesh::Vertex, 3>& corners) {
    const Vec3 middle = (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
    int axis = 0;
    for (int other = 1; other < 3; ++other) {
        if (std::abs(middle[other]) > std::abs(middle[axis]))
            axis = other;
    }
    const float side = middle[axis] < 0 ? -1.0f : 1.0f;
    if (std::abs(middle[axis]) < kBlockReach + kOnTheBlock && corners[0].normal[axis] * side < 0)
        return std::nullopt;
    return static_cast<size_t>(axis * 2 + (side < 0 ? 1 : 0));
}

std::map<const Engine::Mesh*, Faces> facesOfModels;

void ForgetModels() {
    facesOfModels.clear();
}
AT_STARTUP(Engine::Runtime::onShutdown.Add(&ForgetModels));

const Faces& FacesOf(const Engine::Mesh& model) {
    Faces& faces = facesOfModels[&model];
    if (!faces.model) {
        faces.model = &model;
        for (size_t face = 0; face < faces.meshes.size(); ++face)
            faces.meshes[face] = model.Only([&](const auto& corners) { return FaceOf(corners) == face; });
    }
    return faces;
}

}  // namespace

void GemstonesRenderer::Submit(Engine::DrawList& list) {
    const auto world = WorldManager::Instance();
    const auto block = Owner().GetInParents<TerrainVoxel>();
    if (!mesh || !block || !world)
        return MeshRenderer::Submit(list);
    const Vec3Int cell = block->WorldPos();
    if (world->IsWalledIn(cell))
        return;
    // Where the block moves out of its cell, what lay in a neighbour may show.
    if (!block->FillsItsCell())
        return MeshRenderer::Submit(list);
    // The crystals are turned on the block by quarter turns.
    const Base::Quat turn = glm::inverse(block->Owner().Rotation()) * Owner().Rotation();
    const Faces& faces = FacesOf(*mesh);
    const Engine::Instance instance{Owner().WorldMatrix()};
    for (size_t face = 0; face < faces.meshes.size(); ++face) {
        const TerrainVoxel* neighbour = world->VoxelAt(cell + Vec3Int(glm::round(turn * Outwards(face))));
        if (neighbour && neighbour->FillsItsCell())
            continue;
        list.Add(this, {.mesh = faces.meshes[face].get(), .material = material.Get(), .instances = {&instance, 1}});
    }
}

}  // namespace Game
