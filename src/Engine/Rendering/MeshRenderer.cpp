/*
 * Hands a mesh to the draw list with one pose for each of its parts, taken from the child objects,
 * and works out the box that the mesh fills in the world. Both go by the owner's world matrix, but
 * the children's poses do not change the box.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER(MeshRenderer)

namespace {

Mat4 PoseAbout(Vec3 pivot, const SceneObject& handle) {
    const Mat4 moved = glm::translate(Mat4(1), pivot + handle.LocalPosition()) * glm::mat4_cast(handle.LocalRotation());
    return glm::translate(glm::scale(moved, handle.LocalScale()), -pivot);
}

}  // namespace

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh)
        return;
    std::array<Mat4, Mesh::kMaxParts> poses;
    poses.fill(Mat4(1));
    // Stays 0 when no child matches a part, so that the list gets an empty span instead of
    // identity poses.
    size_t poseCount = 0;
    for (const SceneObject* child : Owner().Children()) {
        const auto part = std::ranges::find(mesh->parts, child->Name(), &Mesh::Part::name);
        if (part == mesh->parts.end())
            continue;
        poses[part - mesh->parts.begin()] = PoseAbout(part->pivot, *child);
        poseCount = mesh->parts.size();
    }

    const Instance instance{Owner().WorldMatrix()};
    list.Add(this, {.mesh = mesh.Get(),
                    .material = material.Get(),
                    .instances = {&instance, 1},
                    .partPoses = {poses.data(), poseCount},
                    .blendShape = blendShapeWeight / 100});
}

Base::Bounds MeshRenderer::WorldBounds() const {
    const Base::Bounds local = mesh ? mesh->Bounds() : Base::Bounds{};
    const Mat4& matrix = Owner().WorldMatrix();
    Vec3 reach(0);
    // Half the size of the turned box: a unit cube turned 45 degrees about y reaches 0.707 along x
    // and z.
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * local.Size()[axis] * 0.5f;
    const Vec3 center = Owner().TransformPoint(local.Center());
    return {center - reach, center + reach};
}

}  // namespace Engine
