#pragma once

#include "Base/Errors.h"
#include "Base/Geometry.h"
#include "Engine/Forward.h"
#include "QZR/Maths/Bezier.h"
#include "QZR/Maths/Plane.h"

#include <optional>
#include <span>
#include <vector>

// The queries that the Bézier paths of the framework and of the toolkit share: a segment of anchors with tangents
// relative to them, and the nearest point and the plane crossings of the sampled polyline.
namespace QZR::Polyline {

// With n anchors, an open path has the segments 0 to n - 2 and a closed one also n - 1, back to the first. Before
// the first segment it gives the first sampled point, and past the last the last one.
template <class Anchor>
std::optional<std::pair<const Anchor*, const Anchor*>> SegmentAnchors(std::span<const Anchor> anchors, bool closed,
                                                                      int segment) {
    const int count = static_cast<int>(anchors.size());
    const int last = closed ? count - 1 : count - 2;
    if (segment < 0 || segment > last)
        return std::nullopt;
    const Anchor& from = anchors[segment];
    const Anchor& to = anchors[(segment + 1) % count];
    return std::pair(&from, &to);
}

template <class Anchor>
Base::Vec3 SegmentPoint(std::span<const Anchor> anchors, bool closed, std::span<const Base::Vec3> samples, int segment,
                        float t) {
    const auto ends = SegmentAnchors(anchors, closed, segment);
    if (!ends) {
        if (samples.empty())
            throw Base::RangeError("A path without sampled points has no point outside its segments.");
        return segment < 0 ? samples.front() : samples.back();
    }
    const auto& [from, to] = *ends;
    return Bezier::Bezier3(from->anchor, from->anchor + from->outTangent, to->anchor + to->inTangent, to->anchor, t);
}

// The samples of a path, from its object's space to the world's.
std::vector<Base::Vec3> ToWorld(const Engine::SceneObject& object, std::span<const Base::Vec3> localPoints);
// The earlier segment wins a tie; (0, 0, 0) for fewer than two points.
Base::Vec3 NearestPoint(std::span<const Base::Vec3> worldPoints, Base::Vec3 point);
// In path order, the points where a segment crosses the plane going forward; one that lies in it crosses nowhere. A
// maxCount of 1 or more stops the walk there.
std::vector<Base::Vec3> PlaneCrossings(std::span<const Base::Vec3> worldPoints, const Plane& plane, int maxCount);

}  // namespace QZR::Polyline
