#include "Engine/UI/RoundedRect.h"

#include "Base/Maths.h"
#include "Engine/UI/UiMesh.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int kMostCornerSegments = 24;
constexpr int kSoftSteps = 6;

float HalfThickness(const Rect& rect) {
    return std::min(rect.size.x, rect.size.y) / 2;
}

// Lays rings of vertices from the outside in, each joined to the one before.
class Rings {
public:
    Rings(UiMesh& mesh, const RoundedRect& shape, Color top, Color bottom, float softness)
        : mesh(mesh), rect(shape.rect), top(top), bottom(bottom), pixel(1 / mesh.grid.perUnit) {
        const float half = HalfThickness(rect);
        radii = glm::min(glm::max(shape.radii, Vec4(softness)), Vec4(half));
        const float largest = std::max({radii.x, radii.y, radii.z, radii.w});
        // The chords then stay within about an eighth of a pixel of the arc.
        segments = std::min(Base::CeilToInt(std::sqrt(largest / pixel) * 1.5f), kMostCornerSegments);
        for (int step = 0; step <= segments; ++step) {
            const float angle = Base::kPi / 2 * (segments ? static_cast<float>(step) / segments : 0);
            arc[step] = {std::cos(angle), std::sin(angle)};
        }
        // Square shapes that touch would show a seam between two smooth edges.
        isCrisp = segments == 0 && mesh.grid.isUpright && half * 2 >= pixel;
    }

    // Goes from clear to solid, or back, over `softness` from `inset` inwards; without softness over a pixel.
    void AddEdge(float inset, float softness, bool becomesSolid) {
        if (softness > pixel) {
            for (int step = 0; step <= kSoftSteps; ++step) {
                const float t = static_cast<float>(step) / kSoftSteps;
                Add(inset + softness * t, Base::SmoothStep(0, 1, becomesSolid ? t : 1 - t));
            }
        } else if (isCrisp) {
            Add(inset, 1);
        } else {
            Add(inset - pixel / 2, becomesSolid ? 0 : 1);
            Add(inset + pixel / 2, becomesSolid ? 1 : 0);
        }
    }

    // A few large triangles: the middle, from the top edge to the bottom one, a side on either hand, and a fan in each
    // corner. A rasteriser on the processor shades every block of pixels that a triangle touches, so level strips the
    // width of the shape, as thin as the steps of the corners, cost it three to five times the area.
    void FillInside() {
        const auto corner = [&](uint32_t index, uint32_t step) { return *latest + index * (segments + 1) + step; };
        const auto last = static_cast<uint32_t>(segments);
        mesh.AddQuad(corner(0, last), corner(1, 0), corner(2, last), corner(3, 0));
        AddUnlessFlat(corner(0, 0), corner(0, last), corner(3, 0), corner(3, last));
        AddUnlessFlat(corner(1, 0), corner(1, last), corner(2, 0), corner(2, last));
        for (uint32_t index = 0; index < 4; ++index) {
            if (mesh.vertices[corner(index, 0)].position == mesh.vertices[corner(index, last)].position)
                continue;
            for (uint32_t step = 1; step < last; ++step)
                mesh.triangles.push_back({{corner(index, 0), corner(index, step), corner(index, step + 1)}, nullptr});
        }
    }

private:
    uint32_t Count() const { return 4 * (segments + 1); }

    // A side between two corners whose arcs have no length is a line.
    void AddUnlessFlat(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        const auto at = [&](uint32_t vertex) { return mesh.vertices[vertex].position; };
        if (at(a) != at(b) || at(c) != at(d))
            mesh.AddQuad(a, b, c, d);
    }

    void Add(float inset, float opacity) {
        inset = deepest = std::clamp(inset, deepest, HalfThickness(rect));
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        const Vec2 center = rect.Center();
        const Vec2 reach = rect.size / 2.0f - inset;
        constexpr std::array<Vec2, 4> kCorners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
        for (int corner = 0; corner < 4; ++corner) {
            const float radius = radii[corner] > 0 ? std::max(radii[corner] - inset, 0.0f) : 0;
            for (int step = 0; step <= segments; ++step) {
                const Vec2 along = arc[corner % 2 == 0 ? step : segments - step];
                AddVertex(center + kCorners[corner] * (reach + (along - 1.0f) * radius), opacity);
            }
        }
        for (uint32_t index = 0; latest && index < Count(); ++index) {
            const uint32_t next = (index + 1) % Count();
            mesh.AddQuad(*latest + index, *latest + next, first + next, first + index);
        }
        latest = first;
    }

    void AddVertex(Vec2 position, float opacity) {
        const Color color = Base::Lerp(bottom, top, (position.y - rect.min.y) / rect.size.y);
        mesh.AddVertex({position, Atlas::kWhiteUv, color.WithAlpha(color.a * opacity)});
    }

    UiMesh& mesh;
    Rect rect;
    Color top;
    Color bottom;
    float pixel;
    Vec4 radii;
    int segments;
    bool isCrisp;
    std::array<Vec2, kMostCornerSegments + 1> arc;
    std::optional<uint32_t> latest;
    float deepest = -Base::kInfinity;
};

}  // namespace

RoundedRect RoundedRect::Inset(float distance) const {
    return {{rect.min + distance, rect.size - 2 * distance}, glm::max(radii - distance, Vec4(0))};
}

void RoundedRect::Fill(UiMesh& mesh, Color top, Color bottom, float softness) const {
    if (!(HalfThickness(rect) > 0) || (top.a <= 0 && bottom.a <= 0))
        return;
    softness = std::min(softness, HalfThickness(rect));
    Rings rings(mesh, *this, top, bottom, softness);
    rings.AddEdge(0, softness, true);
    rings.FillInside();
}

void RoundedRect::Stroke(UiMesh& mesh, float width, Color color, float softness) const {
    if (!(HalfThickness(rect) > 0) || color.a <= 0)
        return;
    softness = std::min(softness, width / 2);
    Rings rings(mesh, *this, color, color, softness);
    rings.AddEdge(0, softness, true);
    rings.AddEdge(width - softness, softness, false);
}

}  // namespace Engine
