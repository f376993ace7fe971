#include "Engine/Rendering/LineRenderer.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER(LineRenderer)

void LineRenderer::Submit(DrawList& list) {
    // Long stretches are cut up, or the width curve and the gradient would show at their ends only.
    constexpr size_t kFewestStretches = 12;
    if (positions.size() < 2)
        return;
    const size_t cuts = std::max<size_t>(1, kFewestStretches / (positions.size() - 1));

    std::vector<Vec3> points{positions.front()};
    for (size_t index = 1; index < positions.size(); ++index) {
        for (size_t cut = 1; cut <= cuts; ++cut)
            points.push_back(glm::mix(positions[index - 1], positions[index], static_cast<double>(cut) / cuts));
    }
    if (!useWorldSpace) {
        for (Vec3& point : points)
            point = Owner().TransformPoint(point);
    }
    SubmitThrough(list, points);
}

}  // namespace Engine
