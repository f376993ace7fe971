#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"

// Gizmos: lines in the world for looking at a scene while it runs, in a current colour, each shown for one frame.
// They are the engine's debug lines, so a component draws its gizmos again in every frame it wants them seen.
namespace QZR {

class Gizmos {
public:
    // What the next lines are drawn in.
    static inline Base::Color color = Base::kWhite;

    static void DrawLine(Base::Vec3 from, Base::Vec3 to);
};

// Markers, vectors and triangles made of gizmo lines.
class GizmosExtensions {
public:
    // Three lines through the point, along up, right and forward, each `size` long. The duration and the depth test
    // are taken for callers' sake only: gizmo lines last a frame and are drawn over the scene.
    static void DrawMarker(Base::Vec3 position, float size, Base::Color color, float duration, bool depthTest = true);
    // The line from `position` along `direction`, with a marker at its end.
    static void DrawVector(Base::Vec3 position, Base::Vec3 direction, float markerSize, Base::Color color,
                           float duration, bool depthTest = true);
    static void DrawTriangle(Base::Vec3 a, Base::Vec3 b, Base::Vec3 c, Base::Color color);
};

}  // namespace QZR
