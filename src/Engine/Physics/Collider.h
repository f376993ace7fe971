#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {

// A shape that rays can hit while it is enabled. It follows its object's pose and scale.
class Collider : public Component {
public:
    struct Contact {
        float distance;
        Vec3 normal;
    };

    // Where the ray enters the shape. One that starts inside does not hit it.
    virtual std::optional<Contact> Intersect(const Base::Ray& ray) const = 0;

    Vec3 center{0};

    DESCRIBE(Collider, Component, center)
};

class BoxCollider : public Collider {
public:
    std::optional<Contact> Intersect(const Base::Ray& ray) const override;

    Vec3 size{1};

    DESCRIBE(BoxCollider, Collider, size)
};

// Stays round: the largest of its object's scales counts.
class SphereCollider : public Collider {
public:
    std::optional<Contact> Intersect(const Base::Ray& ray) const override;

    float radius = 0.5f;

    DESCRIBE(SphereCollider, Collider, radius)
};

}  // namespace Engine
