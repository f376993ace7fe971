#include "Engine/UI/RoundedRect.h"

#include "Base/Maths.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/UiMesh.h"
#include "Support/Engine/EngineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace Engine {
namespace {

// One unit is a pixel. The shapes lie off the pixel grid, so that their edges cut pixels.
struct Shape {
    const char* name;
    RoundedRect shape;
    float softness = 0;
    float stroke = 0;  // the width of a stroke, or a fill
};

constexpr Vec2 kOffGrid{0.3f, 0.2f};

const std::array kShapes{
    Shape{"button", {{kOffGrid, {100, 116}}, Vec4(24)}},
    Shape{"pill", {{kOffGrid, {350, 30}}, Vec4(15)}},
    Shape{"mixed corners", {{kOffGrid, {80, 60}}, {20, 0, 8, 0}}},
    Shape{"soft", {{kOffGrid, {100, 60}}, Vec4(12)}, 6},
    Shape{"stroke", {{kOffGrid, {120, 90}}, Vec4(30)}, 0, 6},
    Shape{"thin stroke", {{kOffGrid, {60, 40}}, {12, 0, 12, 4}}, 0, 1.5f},
    Shape{"soft stroke", {{kOffGrid, {120, 90}}, Vec4(30)}, 4, 10},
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

// The share of the pixel whose centre is there that lies within the shape, or within its stroke.
float Covered(const Shape& shape, Vec2 center) {
    constexpr int kSteps = 12;
    int inside = 0;
    for (int y = 0; y < kSteps; ++y) {
        for (int x = 0; x < kSteps; ++x) {
            const float outside = Outside(shape.shape, center + (Vec2(x, y) + 0.5f) / float(kSteps) - 0.5f);
            inside += outside < 0 && (shape.stroke == 0 || outside > -shape.stroke);
        }
    }
    return static_cast<float>(inside) / (kSteps * kSteps);
}

// The weights of the corners at the point, if the triangle holds it.
std::optional<Vec3> Weights(const UiMesh& mesh, const UiMesh::Triangle& triangle, Vec2 point) {
    const Vec2 a = mesh.vertices[triangle.corners[0]].position;
    const Vec2 b = mesh.vertices[triangle.corners[1]].position;
    const Vec2 c = mesh.vertices[triangle.corners[2]].position;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b - a, c - a);
    if (area == 0)
        return std::nullopt;
    const Vec3 weights(cross(b - point, c - point) / area, cross(c - point, a - point) / area,
                       cross(a - point, b - point) / area);
    if (std::min({weights.x, weights.y, weights.z}) < 0)
        return std::nullopt;
    return weights;
}

// The shapes drawn by the interface on a black screen, which is as large as the canvas, so that a unit is a pixel.
class RoundedRectTest : public Testing::EngineTest {
protected:
    RoundedRectTest() { Screen::SetSize(1080, 1920); }

    // The shape's colour at each pixel about it, with the pixel's place.
    template <class Visit>
    void Draw(const Shape& shape, Visit&& visit) {
        const Rect& rect = shape.shape.rect;
        const Vec4& radii = shape.shape.radii;
        const std::string look = shape.stroke > 0
                                     ? fmt::format(R"(hollow="true" border="{}" color="#FFF")", shape.stroke)
                                     : R"(topColor="#FF8000" bottomColor="#0040FF")";
        if (root)
            root->DestroyImmediately();
        root =
            Build(fmt::format(R"(<Canvas><Image color="#000"/><Image size="{} {}" position="{} {}" radius="{} {} {} {}"
                                    softness="{}" {}/></Canvas>)",
                              rect.size.x, rect.size.y, rect.Center().x, rect.Center().y, radii.x, radii.y, radii.z,
                              radii.w, shape.softness, look));
        RunFrames();
        const Picture picture = Offscreen::Capture();
        const Vec2 middle = Screen::Size() / 2.0f;
        for (int y = Base::FloorToInt(rect.min.y) - 3; y < rect.Max().y + 3; ++y) {
            for (int x = Base::FloorToInt(rect.min.x) - 3; x < rect.Max().x + 3; ++x) {
                const Vec2 pixel = middle + Vec2(x, y);
                visit(Vec2(x + 0.5f, y + 0.5f),
                      picture.At(static_cast<int>(pixel.x), static_cast<int>(Screen::Size().y - 1 - pixel.y)));
            }
        }
    }

    Ref<SceneObject> root;
};

// A colour as the eye weighs it, to compare coverage by.
Color Expected(const Shape& shape, Vec2 point, float coverage) {
    const Rect& rect = shape.shape.rect;
    const Color color =
        shape.stroke > 0 ? Base::kWhite : Base::Lerp(kBottom, kTop, (point.y - rect.min.y) / rect.size.y);
    return {color.r * coverage, color.g * coverage, color.b * coverage, 1};
}

TEST_F(RoundedRectTest, EachPixelIsCoveredAsMuchAsTheShapeCoversItInItsColour) {
    for (const Shape& shape : kShapes) {
        if (shape.softness > 0)
            continue;
        SCOPED_TRACE(shape.name);
        int wrongEdges = 0;
        int wrongInsides = 0;
        Draw(shape, [&](Vec2 point, Color seen) {
            const float coverage = Covered(shape, point);
            const Color expected = Expected(shape, point, coverage);
            const float off =
                std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)});
            // An edge fades over a pixel about it, which comes to the share it covers within a little where it bends. A
            // pixel at a square corner takes the share of the nearer side.
            if (coverage > 0 && coverage < 1)
                wrongEdges += off > 0.15f;
            else
                wrongInsides += off > 1.5f / 255;
        });
        EXPECT_EQ(wrongEdges, 0);
        EXPECT_EQ(wrongInsides, 0);
    }
}

TEST_F(RoundedRectTest, ASoftEdgeFadesInAcrossItsSoftness) {
    for (const Shape& shape : kShapes) {
        if (shape.softness == 0)
            continue;
        SCOPED_TRACE(shape.name);
        // From the edge inwards, the share of the colour at each pixel.
        std::map<float, float> fadeAt;
        int wrongInsides = 0;
        Draw(shape, [&](Vec2 point, Color seen) {
            const float depth = -Outside(shape.shape, point);
            const float deepest = shape.stroke > 0 ? std::min(depth, shape.stroke - depth) : depth;
            const Color full = Expected(shape, point, 1);
            // Green is never dark in the gradient, so it weighs the share best.
            const float share = Base::Clamp01(seen.g / full.g);
            if (deepest > shape.softness + 0.5f || deepest < -0.5f) {
                const Color expected = Expected(shape, point, deepest > 0 ? 1 : 0);
                wrongInsides += std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g),
                                          std::abs(seen.b - expected.b)}) > 1.5f / 255;
            } else if (std::abs(point.y - shape.shape.rect.Center().y) < 1 && point.x < shape.shape.rect.Center().x)
                fadeAt[depth] = share;
        });
        EXPECT_EQ(wrongInsides, 0);
        ASSERT_GE(fadeAt.size(), static_cast<size_t>(shape.softness));
        float before = 0;
        for (const auto& [depth, share] : fadeAt) {
            if (depth > shape.softness)
                break;
            EXPECT_GE(share, before - 1.5f / 255) << depth;
            // A smooth step, which is half way at half the softness.
            EXPECT_NEAR(share, Base::SmoothStep(0, 1, depth / shape.softness), 0.05f) << depth;
            before = share;
        }
    }
}

// A rasteriser on the processor runs the fragment shader for every block of 4 x 4 pixels that a triangle touches, so
// thin triangles, such as rings of fading ones along an edge, cost it several times their area.
TEST(RoundedRect, ItsTrianglesTouchAboutAsManyBlocksOfPixelsAsItHolds) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        UiMesh mesh;
        if (shape.stroke > 0)
            shape.shape.Stroke(mesh, shape.stroke, kTop, shape.softness);
        else
            shape.shape.Fill(mesh, kTop, kBottom, shape.softness);
        int touched = 0;
        for (const UiMesh::Triangle& triangle : mesh.triangles) {
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            for (int corner = 0; corner < 3; ++corner) {
                low = glm::min(low, mesh.vertices[triangle.corners[corner]].position);
                high = glm::max(high, mesh.vertices[triangle.corners[corner]].position);
            }
            for (int blockY = Base::FloorToInt(low.y / 4); blockY * 4 < high.y; ++blockY) {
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
        EXPECT_LE(touched, 1.1f * size.x * size.y / 16 + (size.x + size.y) / 2);
        // A stroke leaves out its empty middle.
        const bool holdsMiddle = std::ranges::any_of(mesh.triangles, [&](const UiMesh::Triangle& triangle) {
            return Weights(mesh, triangle, shape.shape.rect.Center()).has_value();
        });
        EXPECT_EQ(holdsMiddle, shape.stroke == 0 || shape.stroke * 2 > std::min(size.x, size.y));
    }
}

}  // namespace
}  // namespace Engine
