/*
 * Builds outlines as world-space points for a camera that the caller passes in. Circles are made
 * in the camera's own plane and then tilted by GetDeformRotation to face it, and a capsule is the
 * hull of two such circles. An arrow is laid out flat, rolled about its length and moved into
 * place. The hull is chosen in screen coordinates but returns the world points themselves.
 */
#include "QZR/Gizmos/EnhancedGizmos.h"

#include "Base/Rotations.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Gizmos/Gizmos.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace QZR {

namespace {

// Counter-clockwise positive, in degrees.
float SignedAngle(Base::Vec2 from, Base::Vec2 to) {
    // Both lengths cancel in atan2, so unit vectors aren't needed: (1, 0) to (0, 2) has cross 2
    // and dot 0, which gives 90.
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(cross, glm::dot(from, to)) * (180.0f / std::numbers::pi_v<float>);
}

}  // namespace

Engine::Ref<Engine::Camera> EnhancedGizmos::camera() {
    return {};
}

Engine::Ref<Engine::SceneObject> EnhancedGizmos::view() {
    return {};
}

Base::Color EnhancedGizmos::GizmosAlphaColor(float alpha) {
    // A copy, so the shared Gizmos::color keeps its own opacity.
    Base::Color color = Gizmos::color;
    color.a = alpha;
    return color;
}

Base::Color EnhancedGizmos::HandlesAlphaColor(float alpha) {
    return Base::Color{1, 1, 1, alpha};
}

void EnhancedGizmos::DrawFrustumRect(Base::Color, Base::Vec3, Base::Quat, const Engine::Camera& camera, float, bool) {
    [[maybe_unused]] const float fieldOfView = camera.fieldOfView;
    [[maybe_unused]] const float aspect = camera.Aspect();
}

Base::Vec3 EnhancedGizmos::ViewForward(const Engine::Camera* view, Base::Vec3 worldPoint) {
    if (view == nullptr)
        return Base::Vec3(0);
    return Base::Normalized(view->Owner().Position() - worldPoint);
}

Base::Quat EnhancedGizmos::GetDeformRotation(const Engine::Camera* view, Base::Vec3 point) {
    if (view == nullptr)
        return Base::Quat(1, 0, 0, 0);
    const Engine::SceneObject& eye = view->Owner();
    return Base::FromToRotation(eye.Forward(), Base::Normalized(point - eye.Position()));
}

std::vector<Base::Vec3> EnhancedGizmos::GetViewCircleVertices(const Engine::Camera* view, Base::Vec3 position,
                                                              float radius, int subdivisions, bool closeShape,
                                                              bool clockwise) {
    std::vector<Base::Vec3> vertices;
    if (view == nullptr)
        return vertices;
    // An odd count is raised by one: 5 becomes 6, which makes steps of 60 degrees and, when
    // closed, 7 vertices. Zero and negative counts give an empty shape.
    const int count = subdivisions > 0 && subdivisions % 2 != 0 ? subdivisions + 1 : subdivisions;
    if (count <= 0)
        return vertices;
    const float step = (clockwise ? -360.0f : 360.0f) / static_cast<float>(count);
    const Base::Quat deform = GetDeformRotation(view, position);
    const Engine::SceneObject& eye = view->Owner();
    for (int i = 0; i < count; ++i) {
        // The spin within the camera's plane comes first and the tilt second; in the other order
        // the spin axis would no longer be the circle's normal.
        const Base::Quat turn = deform * Base::AngleAxis(static_cast<float>(i) * step, eye.Forward());
        vertices.push_back(position + radius * (turn * eye.Right()));
    }
    if (closeShape)
        vertices.push_back(vertices.front());
    return vertices;
}

std::vector<Base::Vec3> EnhancedGizmos::GetArrowVertices(const Engine::Camera* view, Base::Vec3 startPosition,
                                                         Base::Vec3 endPosition, Base::Vec3 facingNormal,
                                                         float arrowSize) {
    // Compares a squared length, so a normal shorter than 0.00001 counts as zero. The view is
    // dereferenced only in that case, so only then is a null one refused.
    const bool facesNormal = glm::dot(facingNormal, facingNormal) >= 1e-10f;
    if (!facesNormal && view == nullptr)
        return {};
    const Base::Vec3 along = endPosition - startPosition;
    const float length = glm::length(along);
    // The arrow's length limits the head's depth but not its width: length 0.2 and size 0.5 give a
    // neck at 0.1 and a head 0.5 across.
    const float head = std::clamp(arrowSize, 0.0f, length);
    const float width = std::max(arrowSize, 0.0f);
    const Base::Quat place = Base::FromToRotation(Base::kForward, Base::Normalized(along));

    const Base::Vec3 target = facesNormal ? startPosition + facingNormal : view->Owner().Position();
    // In arrow space the shaft runs along kForward, so only the target's x and y decide the roll.
    // The outline lies at y = 0, and the extra 90 degrees brings its -y side round to the target:
    // at local (0, 3) the angle is 90 and the roll 180.
    const Base::Vec3 local = glm::inverse(place) * (target - startPosition);
    const float angle = SignedAngle(Base::Vec2(1, 0), Base::Vec2(local.x, local.y));
    const Base::Quat face = Base::AngleAxis(angle + 90.0f, Base::kForward);

    const float neck = length - head / 2.0f;
    std::vector<Base::Vec3> vertices;
    for (const Base::Vec3& point :
         {Base::Vec3(0.25f * width, 0, neck), Base::Vec3(0.25f * width, 0, 0), Base::Vec3(-0.25f * width, 0, 0),
          Base::Vec3(-0.25f * width, 0, neck), Base::Vec3(-0.5f * width, 0, neck), Base::Vec3(0, 0, length),
          Base::Vec3(0.5f * width, 0, neck)})
        vertices.push_back(startPosition + place * (face * point));
    vertices.push_back(vertices.front());
    return vertices;
}

std::vector<Base::Vec3> EnhancedGizmos::GetViewArrowVertices(const Engine::Camera*, Base::Vec3, Base::Vec3, float) {
    return {};
}

std::vector<Base::Vec3> EnhancedGizmos::GetViewCapsuleVertices(const Engine::Camera* view, Base::Vec3 position1,
                                                               float radius1, Base::Vec3 position2, float radius2,
                                                               int subdivisions) {
    if (view == nullptr)
        return {};
    // At least 4 points per circle, and an odd count goes up to the next even one. The circles
    // stay open so that neither adds its first point twice.
    const int count = subdivisions < 4 ? 4 : subdivisions + subdivisions % 2;
    std::vector<Base::Vec3> vertices = GetViewCircleVertices(view, position1, radius1, count, false, false);
    const std::vector<Base::Vec3> second = GetViewCircleVertices(view, position2, radius2, count, false, false);
    vertices.insert(vertices.end(), second.begin(), second.end());
    return Get2DConvexHullShape(view, vertices);
}

std::vector<Base::Vec3> EnhancedGizmos::Get2DConvexHullShape(const Engine::Camera* view,
                                                             const std::vector<Base::Vec3>& vertices) {
    if (vertices.size() <= 3)
        return vertices;
    if (view == nullptr)
        return {};
    std::vector<Base::Vec3> sorted = vertices;
    std::vector<Base::Vec2> screen(sorted.size());
    // Index 0 must be the leftmost point, as the walk starts and closes there. The screen
    // positions are filled in after the sort so that both arrays share indices.
    std::ranges::stable_sort(sorted, {}, [view](Base::Vec3 point) { return view->WorldToScreenPoint(point).x; });
    std::ranges::transform(sorted, screen.begin(),
                           [view](Base::Vec3 point) { return Base::Vec2(view->WorldToScreenPoint(point)); });

    // Tested after a whole pass over the points, so the count may overshoot it; stopping here
    // leaves the hull unclosed.
    constexpr int kMaxEvaluations = 2048;
    std::vector<Base::Vec3> hull{sorted.front()};
    Base::Vec2 reference(1, 0);
    std::optional<size_t> previous;
    size_t current = 0;
    int evaluations = 0;
    do {
        size_t chosen = current;
        float best = 0;
        Base::Vec2 chosenDirection(0);
        for (size_t k = 0; k < sorted.size(); ++k) {
            if (k == current || k == previous)
                continue;
            const Base::Vec2 direction = Base::Normalized(screen[k] - screen[current]);
            const float angle = SignedAngle(reference, direction);
            ++evaluations;
            if (angle > best) {
                best = angle;
                chosen = k;
                chosenDirection = direction;
            }
        }
        hull.push_back(sorted[chosen]);
        // Looking back along the edge just walked, the widest counter-clockwise angle leads to the
        // next corner. On a unit square, the walk from (0, 0) to (0, 1) goes on to (1, 1) at 90
        // degrees, not to (1, 0) at 45.
        reference = -chosenDirection;
        previous = current;
        current = chosen;
    } while (evaluations <= kMaxEvaluations && current != 0);
    return hull;
}

}  // namespace QZR
