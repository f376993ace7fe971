#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Hollowpine {

// A flat shape of one or more closed paths, in x and y. It is placed by its object's position and its offset alone:
// the object's turn and scale do not apply. A point inside an odd number of paths is inside the shape.
class PolygonCollider2D : public Engine::Component {
public:
    // The paths, each with its vertices moved to where they stand in the world.
    std::vector<std::vector<Base::Vec2>> WorldPaths() const;
    bool OverlapPoint(Base::Vec2 point) const;

    std::vector<std::vector<Base::Vec2>> paths;
    Base::Vec2 offset{0};

    DESCRIBE(PolygonCollider2D, Engine::Component, paths, offset)
};

// The push-out that moves a point inside the shape onto its nearest edge; (0, 0) for a point outside.
Base::Vec2 PushOutPoint(const PolygonCollider2D& collider, Base::Vec2 point);
// Only edges whose nearest point lies from rangeStart up to rangeAngle degrees counter-clockwise of it, both ends
// included, and nearer than 10000.
Base::Vec2 PushOutPoint(const PolygonCollider2D& collider, Base::Vec2 point, Base::Vec2 rangeStart, float rangeAngle);

}  // namespace Hollowpine
