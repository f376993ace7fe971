#pragma once

#include "Engine/Physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace Engine::Physics {

// The world's copy of a collider: its shape, built again when the sizes or the scale change, and its pose.
struct Body {
    explicit Body(Collider& collider) : collider(collider) {}
    ~Body() { Detach(); }

    static const Body* Of(const Collider& owner) { return owner.body.get(); }

    void Attach();
    void Detach();
    // Brings the copy up to date; false while the shape is scaled to nothing.
    bool Refresh();
    // Its object moved: the next query brings it up to date.
    void MarkStale();
    btTransform PoseAt(Vec3 position, Quat rotation) const;

    Collider& collider;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    Mat4 matrix{0};
    Vec4 dimensions{-1};
    Vec3 scale{0};
    bool inWorld = false;  // attached, and in the world's lists
    bool usable = false;   // in Bullet's world, with a shape of some size
    bool stale = false;    // in the world's list of what moved since the last query
};

}  // namespace Engine::Physics
