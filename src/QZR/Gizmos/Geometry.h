#pragma once

#include "Base/Color.h"
#include "Base/FunctionRef.h"
#include "Base/Geometry.h"

#include <vector>

// Circles and spheres as points and outlines, drawn through whatever draws a line.
namespace QZR {

class Geometry {
public:
    using LineDrawer = Base::FunctionRef<void(Base::Vec3, Base::Vec3)>;

    // `segments` points around `axis`, starting across the axis from its most normal world axis. Each point is the
    // last one turned once more, so rounding adds up along the circle.
    static std::vector<Base::Vec3> GenerateCirclePoints(Base::Vec3 center, float radius, Base::Vec3 axis,
                                                        int segments = 100);
    // As many lines as points, from the last point backwards, the closing line last.
    static void DrawCircle(Base::Vec3 center, float radius, Base::Vec3 axis, LineDrawer drawLine, int segments = 100);
    // About world up, in gizmo lines of that colour.
    static void DrawCircleGizmo(Base::Vec3 center, float radius, Base::Color color, int segments = 100);
    // Three circles: about up, forward and right.
    static void DrawLineSphere(Base::Vec3 center, float radius, LineDrawer drawLine, int lineSegments = 100);
};

}  // namespace QZR
