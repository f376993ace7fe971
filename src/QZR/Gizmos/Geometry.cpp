/*
 * Makes circles by turning a spoke about an axis and passes their edges to a line-drawing
 * callback; a sphere is three such circles.
 */
#include "QZR/Gizmos/Geometry.h"

#include "QZR/Extensions/VectorExtensions.h"
#include "QZR/Gizmos/Gizmos.h"

#include <glm/geometric.hpp>

namespace QZR {

std::vector<Base::Vec3> Geometry::GenerateCirclePoints(Base::Vec3 center, float radius, Base::Vec3 axis, int segments) {
    const Base::Quat step = Base::AngleAxis(360.0f / static_cast<float>(segments), axis);
    // The cross product puts the spoke at right angles to the axis, so turning it stays in the
    // circle's plane.
    Base::Vec3 spoke = Base::Normalized(glm::cross(Vector3Extensions::MostNormalAxis(axis), axis)) * radius;
    std::vector<Base::Vec3> points;
    // A negative count cast to size_t would ask for a huge reservation.
    points.reserve(segments > 0 ? static_cast<size_t>(segments) : 0);
    for (int i = 0; i < segments; ++i) {
        points.push_back(center + spoke);
        spoke = step * spoke;
    }
    return points;
}

void Geometry::DrawCircle(Base::Vec3 center, float radius, Base::Vec3 axis, LineDrawer drawLine, int segments) {
    const std::vector<Base::Vec3> points = GenerateCirclePoints(center, radius, axis, segments);
    if (points.empty())
        return;
    // The empty case has returned already, so size() - 1 can't wrap. Four points give 3-2, 2-1 and
    // 1-0, then 0-3 closes the circle.
    for (size_t k = points.size() - 1; k >= 1; --k)
        drawLine(points[k], points[k - 1]);
    drawLine(points.front(), points.back());
}

void Geometry::DrawCircleGizmo(Base::Vec3 center, float radius, Base::Color color, int segments) {
    // Set before drawing, since DrawLine reads it, and left changed afterwards.
    Gizmos::color = color;
    DrawCircle(center, radius, Base::kUp, [](Base::Vec3 from, Base::Vec3 to) { Gizmos::DrawLine(from, to); }, segments);
}

void Geometry::DrawLineSphere(Base::Vec3 center, float radius, LineDrawer drawLine, int lineSegments) {
    for (const Base::Vec3& axis : {Base::kUp, Base::kForward, Base::kRight})
        DrawCircle(center, radius, axis, drawLine, lineSegments);
}

}  // namespace QZR
