/*
 * Turns a row of points into a strip of quads that faces the viewer, rebuilt on each submission
 * since it depends on where the view stands, and adds it to the draw list as one instance.
 */
#include "Engine/Rendering/Ribbon.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/DrawList.h"

namespace Engine {

void Ribbon::SubmitThrough(DrawList& list, std::span<const Vec3> worldPoints) {
    if (worldPoints.size() < 2)
        return;
    const View& view = list.GetView();
    const size_t last = worldPoints.size() - 1;

    const auto edge = [&](size_t index, float side) {
        const Vec3 point = worldPoints[index];
        // The heading spans both neighbours, so the quads that meet at a point share one edge and
        // leave no gap. At the ends the index is clamped: of three points, the first uses 1 - 0,
        // the middle 2 - 0, the last 2 - 1.
        const Vec3 heading = worldPoints[std::min(index + 1, last)] - worldPoints[std::max<size_t>(index, 1) - 1];
        const Vec3 across = Base::Normalized(glm::cross(point - view.position, heading));
        const float along = static_cast<float>(index) / static_cast<float>(last);
        const float thickness = width * widthCurve.Evaluate(along) * view.unit;
        return Mesh::Vertex{
            point + across * thickness * (side - 0.5f), -view.forward, {along, side}, colors.Evaluate(along)};
    };

    mesh.Clear();
    for (size_t index = 0; index < last; ++index)
        mesh.AddQuad({edge(index, 0), edge(index, 1), edge(index + 1, 1), edge(index + 1, 0)});
    const Instance instance;
    list.Add(this, {.mesh = &mesh,
                    .material = material ? material.Get() : &Assets::Load<Material>("Unlit"),
                    .instances = {&instance, 1},
                    .mayMerge = true});
}

}  // namespace Engine
