#pragma once

#include "Engine/Forward.h"

namespace Engine {

class UiMesh;

// A shape that is drawn as bare triangles, with a rim of fading ones for a smooth edge. That leaves the fragment
// shader nothing to work out, which matters where the processor does the drawing.
struct RoundedRect {
    Rect rect;
    Vec4 radii;  // clockwise from the top left

    RoundedRect Inset(float distance) const;

    void Fill(UiMesh& mesh, Color top, Color bottom, float softness = 0) const;
    // Inside the edge.
    void Stroke(UiMesh& mesh, float width, Color color, float softness = 0) const;
};

}  // namespace Engine
