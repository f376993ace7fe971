/*
 * Builds the triangles of a graphic in its own space and trims them along straight lines, with
 * edges that can fade over one pixel. The grid ties that space to the screen, and must be set
 * before a smooth cut, which takes the width of its fade from it. A cut works on the triangles
 * present at that moment, so shapes are added first. It replaces the triangle list but only
 * appends vertices, so earlier indices stay valid until the mesh is cleared.
 */
#include "Engine/UI/UiMesh.h"

#include "Base/Maths.h"

#include <array>

namespace Engine {
namespace {

// The rest of a shape's edge is the same at every corner of it.
UiVertex Between(const UiVertex& from, const UiVertex& to, float t) {
    UiVertex between = from;
    between.position = Base::Lerp(from.position, to.position, t);
    between.uv = Base::Lerp(from.uv, to.uv, t);
    between.color = Base::Lerp(from.color, to.color, t);
    between.emission = Base::Lerp(from.emission, to.emission, t);
    between.edge.fromCenter = Base::Lerp(from.edge.fromCenter, to.edge.fromCenter, t);
    return between;
}

}  // namespace

PixelGrid PixelGrid::Placed(const Mat4& world, float canvasScale) {
    constexpr float kTolerance = 0.001f;
    const auto rasterStep = [](float scale) {
        for (const float step : {0.5f, 1.0f, 1.5f, 2.0f, 3.0f}) {
            // Each step reaches 15% beyond itself: a ratio of 1.1 keeps 1, while 1.2 takes 1.5.
            if (scale <= step * 1.15f)
                return step;
        }
        return 4.0f;
    };
    const Vec2 right = world[0];
    const Vec2 up = world[1];

    PixelGrid grid{.origin = world[3], .perUnit = std::max(glm::length(right), glm::length(up))};
    grid.rasterPerUnit = canvasScale * rasterStep(grid.perUnit / canvasScale);
    // Measured against the longer axis, so an uneven or mirrored scale fails here as a turn does.
    grid.isUpright = std::max(grid.perUnit - right.x, grid.perUnit - up.y) < grid.perUnit * kTolerance &&
                     std::abs(right.y) < grid.perUnit * kTolerance;
    // `IsExact` compares the two with ==, so a scale that is off by a rounding error must be made
    // equal.
    if (std::abs(grid.perUnit - grid.rasterPerUnit) < grid.perUnit * kTolerance)
        grid.perUnit = grid.rasterPerUnit;
    return grid;
}

bool PixelGrid::MayShow(Vec2 local, float reach) const {
    return !isUpright || !visiblePixels ||
           visiblePixels->Overlaps({ToPixels(local - reach), Vec2(2 * reach * perUnit)});
}

Rect PixelGrid::Snap(const Rect& local) const {
    if (!IsExact())
        return local;
    // The size is rounded apart from the corner, so a width of 10.4 pixels becomes 10 wherever the
    // rectangle lies.
    return {ToLocal(glm::round(ToPixels(local.min))), glm::round(local.size * perUnit) / perUnit};
}

void UiMesh::Clear() {
    vertices.clear();
    triangles.clear();
}

uint32_t UiMesh::AddVertex(const UiVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Texture* texture) {
    triangles.push_back({{a, b, c}, texture});
    triangles.push_back({{a, c, d}, texture});
}

void UiMesh::AddRect(const Rect& rect, const TextureRegion& region, Color top, Color bottom) {
    const Vec2 max = rect.Max();
    const Vec2 uvMax = region.uv.Max();
    const uint32_t first = AddVertex({rect.min, region.uv.min, bottom});
    AddVertex({{rect.min.x, max.y}, {region.uv.min.x, uvMax.y}, top});
    AddVertex({max, uvMax, top});
    AddVertex({{max.x, rect.min.y}, {uvMax.x, region.uv.min.y}, bottom});
    AddQuad(first, first + 1, first + 2, first + 3, region.texture);
}

void UiMesh::KeepSide(Vec2 point, Vec2 normal) {
    triangles = CutSmoothly(triangles, point, normal);
}

void UiMesh::KeepSector(Vec2 center, Vec2 start, float degrees, bool clockwise) {
    const Vec2 ahead = Vec2(start.y, -start.x) * (clockwise ? 1.0f : -1.0f);
    const float angle = degrees * Base::kDegToRad;
    // Points from the hand's last direction back into the sweep. Clockwise by 90 degrees from (0,
    // 1), the hand ends at (1, 0) and this is (0, 1), which leaves the quadrant between them.
    const Vec2 behindHand = start * std::sin(angle) - ahead * std::cos(angle);

    // A sharp cut, since beyond 180 degrees the two halves meet along this line and a fade would
    // show as a seam.
    std::vector<Triangle> kept = Cut(triangles, center, ahead);
    if (degrees <= 180) {
        kept = CutSmoothly(kept, center, behindHand);
    } else {
        // Two half planes can't enclose more than a half turn, so the first half stays whole and
        // the rest is cut from `triangles`, which must still be untouched here.
        const auto secondHalf = CutSmoothly(Cut(triangles, center, -ahead), center, behindHand);
        kept.insert(kept.end(), secondHalf.begin(), secondHalf.end());
    }
    triangles = std::move(kept);
}

std::vector<UiMesh::Triangle> UiMesh::Cut(const std::vector<Triangle>& from, Vec2 point, Vec2 normal) {
    const auto depthOf = [&](uint32_t vertex) { return glm::dot(vertices[vertex].position - point, normal); };
    std::vector<Triangle> kept;
    for (const Triangle& triangle : from) {
        // One line leaves a triangle at most four corners: two kept and two crossings.
        std::array<uint32_t, 4> polygon{};
        size_t count = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const uint32_t here = triangle.corners[corner];
            const uint32_t next = triangle.corners[(corner + 1) % 3];
            const float depth = depthOf(here);
            const float nextDepth = depthOf(next);
            if (depth > 0)
                polygon[count++] = here;
            // The depths lie on different sides, so the divisor is never zero. Depths of 3 and -1
            // put the crossing at 3/4 of the way.
            if ((depth > 0) != (nextDepth > 0))
                polygon[count++] = AddVertex(Between(vertices[here], vertices[next], depth / (depth - nextDepth)));
        }
        for (size_t last = 2; last < count; ++last)
            kept.push_back({{polygon[0], polygon[last - 1], polygon[last]}, triangle.texture});
    }
    return kept;
}

// The cut is a band, one pixel wide, across which the colour fades out.
std::vector<UiMesh::Triangle> UiMesh::CutSmoothly(const std::vector<Triangle>& from, Vec2 point, Vec2 normal) {
    // `normal` must be of unit length, or the band is not one pixel wide.
    const Vec2 halfPixel = normal * (0.5f / grid.perUnit);
    std::vector<Triangle> kept = Cut(from, point + halfPixel, normal);
    for (Triangle triangle : Cut(Cut(from, point + halfPixel, -normal), point - halfPixel, normal)) {
        for (int corner = 0; corner < 3; ++corner) {
            // Faded as a copy, since neighbouring triangles may share the vertex and would fade it
            // twice.
            UiVertex faded = vertices[triangle.corners[corner]];
            // 0 at the outer side of the band, 0.5 on the line and 1 at the inner side, where it
            // meets the part kept whole.
            faded.color.a *= Base::Clamp01(glm::dot(faded.position - point, normal) * grid.perUnit + 0.5f);
            triangle.corners[corner] = AddVertex(faded);
        }
        kept.push_back(triangle);
    }
    return kept;
}

}  // namespace Engine
