#pragma once

#include "Engine/Scene/Component.h"

#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace Physics {
struct Body;
}

// A shape that rays, casts and overlaps meet while it is enabled. It follows its object's pose and scale, and stands
// in the one physics world from its OnEnable to its OnDisable.
class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule };

    struct Contact {
        float distance;
        Vec3 normal;
    };

    Collider();
    ~Collider() override;

    virtual Kind ShapeKind() const = 0;
    // The sizes that the world's copy of the shape is built from: a box's three, a sphere's radius, a capsule's
    // radius, height and axis.
    virtual Vec4 Dimensions() const = 0;

    // Where the ray enters the shape. One that starts inside does not hit it.
    virtual std::optional<Contact> Intersect(const Base::Ray& ray) const = 0;

    Vec3 center{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseStale() override;
    // A size changed: the world's copy is built again before the next query.
    void Resized();

private:
    friend struct Physics::Body;
    std::unique_ptr<Physics::Body> body;

    DESCRIBE(Collider, Component, center)
};

class BoxCollider : public Collider {
public:
    Kind ShapeKind() const override { return Kind::Box; }
    Vec4 Dimensions() const override { return Vec4(size, 0); }
    std::optional<Contact> Intersect(const Base::Ray& ray) const override;

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) {
        if (std::exchange(size, value) != value)
            Resized();
    }

private:
    Vec3 size{1};

    DESCRIBE(BoxCollider, Collider, Size, SetSize)
};

// Stays round: the largest of its object's scales counts.
class SphereCollider : public Collider {
public:
    Kind ShapeKind() const override { return Kind::Sphere; }
    Vec4 Dimensions() const override { return Vec4(radius, 0, 0, 0); }
    std::optional<Contact> Intersect(const Base::Ray& ray) const override;

    float Radius() const { return radius; }
    void SetRadius(float value) {
        if (std::exchange(radius, value) != value)
            Resized();
    }

private:
    float radius = 0.5f;

    DESCRIBE(SphereCollider, Collider, Radius, SetRadius)
};

// A cylinder capped by two half spheres, `height` long from end to end along the local axis `direction` (0 is x,
// 1 is y, 2 is z). It stays round: the larger of the two other scales counts for the radius.
class CapsuleCollider : public Collider {
public:
    Kind ShapeKind() const override { return Kind::Capsule; }
    Vec4 Dimensions() const override { return Vec4(radius, height, float(direction), 0); }
    std::optional<Contact> Intersect(const Base::Ray& ray) const override;

    // The world's two sphere centres and radius, with the object's pose and scale.
    struct Segment {
        Vec3 bottom;
        Vec3 top;
        float radius;
    };
    Segment WorldSegment() const;

    float Radius() const { return radius; }
    void SetRadius(float value) {
        if (std::exchange(radius, value) != value)
            Resized();
    }
    float Height() const { return height; }
    void SetHeight(float value) {
        if (std::exchange(height, value) != value)
            Resized();
    }
    int Direction() const { return direction; }
    void SetDirection(int value) {
        if (std::exchange(direction, value) != value)
            Resized();
    }

private:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    DESCRIBE(CapsuleCollider, Collider, Radius, SetRadius, Height, SetHeight, Direction, SetDirection)
};

}  // namespace Engine
