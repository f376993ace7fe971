#pragma once

#include "Engine/Rendering/Ribbon.h"

namespace Engine {

// The way that its object has come lately, from the object backwards.
class TrailRenderer : public Ribbon {
public:
    void Submit(DrawList& list) override;
    // Call it after moving the object by a jump.
    void Clear();
    std::span<const Vec3> Points() const { return points; }

    float time = 0.25f;  // how long a point stays
    float minVertexDistance = 0.05f;
    bool emitting = true;

    static void AdvanceAll();

private:
    void OnDisable() override { Clear(); }
    void Advance();

    // The newest first.
    std::vector<Vec3> points;
    std::vector<double> birthTimes;

    DESCRIBE(TrailRenderer, Ribbon, time, minVertexDistance, emitting)
};

}  // namespace Engine
