#include "Engine/UI/RoundedRect.h"

#include "Base/Maths.h"
#include "Engine/UI/UiMesh.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace Engine {
namespace {

// One unit is a pixel. The corners lie off the pixel grid, so that no pixel centre falls on an edge.
struct Shape {
    const char* name;
    RoundedRect shape;
    float softness = 0;
};

const std::array kShapes{
    Shape{"button", {{{0.3f, 0.2f}, {100, 116}}, Vec4(24)}},
    Shape{"pill", {{{0.3f, 0.2f}, {350, 30}}, Vec4(15)}},
    Shape{"mixed corners", {{{0.3f, 0.2f}, {80, 60}}, {20, 0, 8, 0}}},
    Shape{"square", {{{0.3f, 0.2f}, {64, 40}}, Vec4(0)}},
    Shape{"soft", {{{0.3f, 0.2f}, {100, 60}}, Vec4(12)}, 6},
};

constexpr Color kTop{1, 0.5f, 0, 1};
constexpr Color kBottom{0, 0.25f, 1, 1};

// How far a point lies outside the shape; inside, less than 0.
float Outside(const RoundedRect& shape, Vec2 point) {
    const Vec2 fromCenter = point - shape.rect.Center();
    // Clockwise from the top left, with y upwards.
    const float radius = fromCenter.y >= 0 ? (fromCenter.x < 0 ? shape.radii.x : shape.radii.y)
                                           : (fromCenter.x >= 0 ? shape.radii.z : shape.radii.w);
    const Vec2 beyond = glm::abs(fromCenter) - shape.rect.size / 2.0f + radius;
    return glm::length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// The weights of the corners at the point, if the triangle holds it. A point within `margin` of an edge is held too.
std::optional<Vec3> Weights(const UiMesh& mesh, const UiMesh::Triangle& triangle, Vec2 point, float margin = 0) {
    const Vec2 a = mesh.vertices[triangle.corners[0]].position;
    const Vec2 b = mesh.vertices[triangle.corners[1]].position;
    const Vec2 c = mesh.vertices[triangle.corners[2]].position;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b - a, c - a);
    if (area == 0)
        return std::nullopt;
    const Vec3 weights(cross(b - point, c - point) / area, cross(c - point, a - point) / area,
                       cross(a - point, b - point) / area);
    if (std::min({weights.x, weights.y, weights.z}) < -margin)
        return std::nullopt;
    return weights;
}

UiMesh Filled(const Shape& shape) {
    UiMesh mesh;
    shape.shape.Fill(mesh, kTop, kBottom, shape.softness);
    return mesh;
}

TEST(RoundedRect, AFillCoversItsShapeOnceWithItsGradientAndNothingBeyondItsRim) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const UiMesh mesh = Filled(shape);
        const Rect& rect = shape.shape.rect;
        int misses = 0;
        for (float y = rect.min.y - 3; y < rect.Max().y + 3; y += 0.87f) {
            for (float x = rect.min.x - 3; x < rect.Max().x + 3; x += 0.91f) {
                const Vec2 point(x, y);
                const float outside = Outside(shape.shape, point);
                int holders = 0;
                bool isOnSeam = false;
                Color color;
                for (const UiMesh::Triangle& triangle : mesh.triangles) {
                    const std::optional<Vec3> weights = Weights(mesh, triangle, point, 1e-5f);
                    if (!weights)
                        continue;
                    // Two triangles hold a point on the seam between them.
                    const float nearest = std::min({weights->x, weights->y, weights->z});
                    isOnSeam = isOnSeam || nearest < 1e-5f;
                    ++holders;
                    color = {0, 0, 0, 0};
                    for (int corner = 0; corner < 3; ++corner)
                        color = color + mesh.vertices[triangle.corners[corner]].color * (*weights)[corner];
                }
                // The rim lies within half a pixel of the edge, and the chords of the corners within an eighth.
                const bool isMissed = outside < -0.7f ? holders != 1 && !isOnSeam : outside > 0.7f && holders != 0;
                misses += isMissed;
                if (outside < -shape.softness - 1.5f && holders == 1) {
                    const Color expected = Base::Lerp(kBottom, kTop, (y - rect.min.y) / rect.size.y);
                    EXPECT_NEAR(color.r, expected.r, 1e-4f);
                    EXPECT_NEAR(color.b, expected.b, 1e-4f);
                    EXPECT_NEAR(color.a, 1, 1e-4f);
                }
            }
        }
        EXPECT_EQ(misses, 0);
    }
}

// A rasteriser on the processor runs the fragment shader for every block of 4 x 4 pixels that a triangle touches, so
// thin triangles across a shape cost it several times the shape's area. The fading rim is a band of thin triangles
// whatever is done; the inside, where every corner is solid, need not be.
TEST(RoundedRect, TheInsideOfAFillTouchesAboutAsManyBlocksOfPixelsAsItHolds) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const UiMesh mesh = Filled(shape);
        int touched = 0;
        for (const UiMesh::Triangle& triangle : mesh.triangles) {
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            bool isSolid = true;
            for (int corner = 0; corner < 3; ++corner) {
                const UiVertex& vertex = mesh.vertices[triangle.corners[corner]];
                low = glm::min(low, vertex.position);
                high = glm::max(high, vertex.position);
                isSolid = isSolid && vertex.color.a == 1;
            }
            for (int blockY = Base::FloorToInt(low.y / 4); isSolid && blockY * 4 < high.y; ++blockY) {
                for (int blockX = Base::FloorToInt(low.x / 4); blockX * 4 < high.x; ++blockX) {
                    bool isTouched = false;
                    for (int pixel = 0; pixel < 16 && !isTouched; ++pixel) {
                        const Vec2 center(blockX * 4 + pixel % 4 + 0.5f, blockY * 4 + pixel / 4 + 0.5f);
                        isTouched = Weights(mesh, triangle, center).has_value();
                    }
                    touched += isTouched;
                }
            }
        }
        const Vec2 size = shape.shape.rect.size;
        // A block on the edge, or on a seam between two triangles, is touched more than once.
        EXPECT_LE(touched, 1.25f * size.x * size.y / 16 + (size.x + size.y) / 2);
    }
}

}  // namespace
}  // namespace Engine
