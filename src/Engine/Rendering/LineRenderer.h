#pragma once

#include "Engine/Rendering/Ribbon.h"

namespace Engine {

// A line through points that the game sets.
class LineRenderer : public Ribbon {
public:
    void Submit(DrawList& list) override;

    std::vector<Vec3> positions;
    bool useWorldSpace = true;

    DESCRIBE(LineRenderer, Ribbon, positions, useWorldSpace)
};

}  // namespace Engine
