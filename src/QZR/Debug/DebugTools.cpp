/*
 * Composes boxes, stars and ellipses out of the engine's debug lines, passing colour and duration
 * on unchanged, and separately trims generated routine names. No state is kept between calls.
 */
#include "QZR/Debug/DebugTools.h"

#include "Engine/Gui/DebugLines.h"

#include <cmath>

namespace QZR::DebugTools {

void DebugUtils::Draw(const Base::Bounds& bounds, Base::Color color, float duration) {
    const Base::Vec3 low = bounds.min;
    const Base::Vec3 high = bounds.max;
    const auto corner = [&](int x, int y, int z) {
        return Base::Vec3(x ? high.x : low.x, y ? high.y : low.y, z ? high.z : low.z);
    };
    // Each pass fixes two coordinates by a and b and runs the third from low to high, once per
    // axis: four passes of three lines.
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            Engine::DebugLines::Draw(corner(0, a, b), corner(1, a, b), color, duration);
            Engine::DebugLines::Draw(corner(a, 0, b), corner(a, 1, b), color, duration);
            Engine::DebugLines::Draw(corner(a, b, 0), corner(a, b, 1), color, duration);
        }
    }
}

void DebugUtils::DrawStar(Base::Vec3 position, Base::Color color, float size, float duration) {
    for (const Base::Vec3& axis : {Base::kUp, Base::kRight, Base::kForward})
        Engine::DebugLines::Draw(position - axis * size, position + axis * size, color, duration);
}

void DebugUtils::DrawEllipse(Base::Vec3 position, Base::Vec3 I, Base::Vec3 J, Base::Color color, float duration,
                             int segments) {
    const float step = 6.2831855f / static_cast<float>(segments);
    Base::Vec3 previous = position + I;
    // Counts up to `segments` inclusive so that the last line closes the outline. With 4 segments
    // the offsets run I, J, -I, -J and back to I; 0 or fewer draws nothing.
    for (int k = 1; k <= segments; ++k) {
        const float angle = static_cast<float>(k) * step;
        const Base::Vec3 next = position + std::cos(angle) * I + std::sin(angle) * J;
        Engine::DebugLines::Draw(previous, next, color, duration);
        previous = next;
    }
}

Base::Vec3 DebugUtils::GetPositionInSceneEditor() {
    return Base::Vec3(0);
}

std::string DebugUtils::Nicify(std::string_view name) {
    if (!name.starts_with('<'))
        return std::string(name);
    const size_t end = name.find('>', 1);
    // For "<Show>d__3", `end` is 5 and the 4 characters from index 1 are "Show". Without a closing
    // '>' the name comes back unchanged.
    return end == std::string_view::npos ? std::string(name) : std::string(name.substr(1, end - 1));
}

}  // namespace QZR::DebugTools
