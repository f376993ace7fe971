#include "Engine/UI/RoundedRect.h"

#include "Base/Maths.h"
#include "Engine/UI/UiMesh.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

float HalfThickness(const Rect& rect) {
    return std::min(rect.size.x, rect.size.y) / 2;
}

// Where, in pixels in from the edge, coverage goes from one end to the other.
struct Ramp {
    float from;
    float to;

    float Rate() const { return to > from ? 1 / (to - from) : 0; }
};

// One quad, or a frame of four about a stroke's empty middle. A rasteriser on the processor shades every block of
// pixels that a triangle touches, so rings of thin ones cost it several times their area: the pixel shader works out
// the edge instead, from how far in each pixel lies.
class Outline {
public:
    Outline(UiMesh& mesh, const RoundedRect& shape, float softness)
        : mesh(mesh), rect(shape.rect), perUnit(mesh.grid.perUnit), softPixels(softness * perUnit) {
        radii = glm::min(glm::max(shape.radii, Vec4(softness)), Vec4(HalfThickness(rect)));
        // Square shapes that touch would show a seam between two smooth edges.
        isCrisp = radii == Vec4(0) && !IsSoft() && mesh.grid.isUpright && Deepest() * 2 >= 1;
        edge.halfSize = rect.size / 2.0f * perUnit;
        edge.radii = radii * perUnit;
        edge.eases = IsSoft() ? 1 : 0;
        // Without softness the edge fades over a pixel about it. A shape thinner than that is still solid along its
        // middle, so that a thin line keeps its strength.
        rise = IsSoft() ? Ramp{0, softPixels} : Ramp{-0.5f, 0.5f};
        rise.to = std::min(rise.to, Deepest());
        edge.rises = {rise.to, rise.Rate()};
    }

    // Fades out again `width` in from the edge, as a stroke's inner edge does.
    void FallAt(float width) {
        const float pixels = width * perUnit;
        Ramp fall = IsSoft() ? Ramp{pixels - softPixels, pixels} : Ramp{pixels - 0.5f, pixels + 0.5f};
        fall.from = std::clamp(fall.from, rise.to, Deepest());
        fall.to = std::clamp(fall.to, fall.from, Deepest());
        edge.falls = {fall.from, fall.Rate()};
        // What lies deeper covers nothing, so it is left out: the corners' arcs keep within their radius of the sides.
        hole = isCrisp
                   ? width
                   : std::max(fall.to, std::max({edge.radii.x, edge.radii.y, edge.radii.z, edge.radii.w})) / perUnit;
    }

    void Lay(Color top, Color bottom) {
        const float spill = isCrisp ? 0 : -rise.from / perUnit;
        const Vec2 outerMin = rect.min - spill;
        const Vec2 outerMax = rect.Max() + spill;
        const auto at = [&](Vec2 position) {
            // The gradient goes on past the edge, over the pixel that fades.
            const float along = (position.y - rect.min.y) / rect.size.y;
            UiVertex vertex{position, Atlas::kWhiteUv, Base::LerpUnclamped(bottom, top, along)};
            if (!isCrisp) {
                vertex.edge = edge;
                vertex.edge.fromCenter = (position - rect.Center()) * perUnit;
            }
            return mesh.AddVertex(vertex);
        };
        const auto quad = [&](Vec2 min, Vec2 max) {
            mesh.AddQuad(at(min), at({min.x, max.y}), at(max), at({max.x, min.y}));
        };
        if (!(hole < HalfThickness(rect)))
            return quad(outerMin, outerMax);
        const Vec2 low = rect.min + hole;
        const Vec2 high = rect.Max() - hole;
        quad(outerMin, {outerMax.x, low.y});
        quad({outerMin.x, high.y}, outerMax);
        quad({outerMin.x, low.y}, {low.x, high.y});
        quad({high.x, low.y}, {outerMax.x, high.y});
    }

private:
    bool IsSoft() const { return softPixels > 1; }
    float Deepest() const { return HalfThickness(rect) * perUnit; }

    UiMesh& mesh;
    Rect rect;
    float perUnit;
    float softPixels;
    Vec4 radii;
    bool isCrisp;
    ShapeEdge edge;
    Ramp rise{};
    float hole = std::numeric_limits<float>::infinity();
};

}  // namespace

RoundedRect RoundedRect::Inset(float distance) const {
    return {{rect.min + distance, rect.size - 2 * distance}, glm::max(radii - distance, Vec4(0))};
}

void RoundedRect::Fill(UiMesh& mesh, Color top, Color bottom, float softness) const {
    if (!(HalfThickness(rect) > 0) || (top.a <= 0 && bottom.a <= 0))
        return;
    Outline(mesh, *this, std::min(softness, HalfThickness(rect))).Lay(top, bottom);
}

void RoundedRect::Stroke(UiMesh& mesh, float width, Color color, float softness) const {
    if (!(HalfThickness(rect) > 0) || color.a <= 0)
        return;
    Outline outline(mesh, *this, std::min(softness, width / 2));
    outline.FallAt(width);
    outline.Lay(color, color);
}

}  // namespace Engine
