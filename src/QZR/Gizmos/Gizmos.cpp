/*
 * Turns simple shapes into debug lines. The helpers pass their colour through the shared
 * Gizmos::color, which DrawLine reads at each call, so it has to be set first and keeps the last
 * shape's colour afterwards.
 */
#include "QZR/Gizmos/Gizmos.h"

#include "Engine/Gui/DebugLines.h"

namespace QZR {

void Gizmos::DrawLine(Base::Vec3 from, Base::Vec3 to) {
    Engine::DebugLines::Draw(from, to, color);
}

void GizmosExtensions::DrawMarker(Base::Vec3 position, float size, Base::Color color, float, bool) {
    Gizmos::color = color;
    // Half the size goes to each side, so size 1 reaches 0.5 either way along each axis.
    for (const Base::Vec3& axis : {Base::kUp, Base::kRight, Base::kForward})
        Gizmos::DrawLine(position + axis * size / 2.0f, position - axis * size / 2.0f);
}

void GizmosExtensions::DrawVector(Base::Vec3 position, Base::Vec3 direction, float markerSize, Base::Color color, float,
                                  bool) {
    Gizmos::color = color;
    Gizmos::DrawLine(position, position + direction);
    DrawMarker(position + direction, markerSize, color, 0, false);
}

void GizmosExtensions::DrawTriangle(Base::Vec3 a, Base::Vec3 b, Base::Vec3 c, Base::Color color) {
    Gizmos::color = color;
    Gizmos::DrawLine(a, b);
    Gizmos::DrawLine(b, c);
    Gizmos::DrawLine(c, a);
}

}  // namespace QZR
