#pragma once

#include "Engine/Forward.h"

namespace Engine {

class UiMesh;

// A shape that is drawn as one quad, or four about a stroke's middle, whose smooth edge the pixel shader works out.
struct RoundedRect {
    Rect rect;
    Vec4 radii;  // clockwise from the top left

    RoundedRect Inset(float distance) const;

    void Fill(UiMesh& mesh, Color top, Color bottom, float softness = 0) const;
    // Inside the edge.
    void Stroke(UiMesh& mesh, float width, Color color, float softness = 0) const;
};

}  // namespace Engine
