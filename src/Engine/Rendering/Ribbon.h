#pragma once

#include "Base/Curve.h"
#include "Base/Gradient.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// A band through points that turns its face to the viewer: what lines and trails share. The curve and the gradient
// run from 0 at its first point to 1 at its last. Without a material it is drawn with "Unlit".
class Ribbon : public Renderer {
public:
    float width = 0.1f;  // in the world's units, whatever the object's scale; under a Stage, in the stage's
    Base::Curve widthCurve = Base::Curve::Linear(0, 1, 1, 1);
    Base::Gradient colors;

protected:
    void SubmitThrough(DrawList& list, std::span<const Vec3> worldPoints);

private:
    Mesh mesh;

    DESCRIBE(Ribbon, Renderer, width, widthCurve, colors)
};

}  // namespace Engine
