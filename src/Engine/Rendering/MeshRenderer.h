#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Engine {

// Draws a mesh at its object. A child object named after a part of the model poses that part: its local position,
// rotation and scale apply about the part's pivot.
class MeshRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;
    // Around the mesh at rest, in the world.
    Base::Bounds WorldBounds() const;

    OptionalRef<Mesh> mesh;
    float blendShapeWeight = 0;  // 0 to 100

    DESCRIBE(MeshRenderer, Renderer, mesh, blendShapeWeight)
};

}  // namespace Engine
