#include "Engine/Rendering/Mesh.h"

#include "Engine/Assets/Assets.h"
#include "Support/Engine/EngineTest.h"

#include <cstring>
#include <functional>

namespace Engine {
namespace {

using Vertex = Mesh::Vertex;

// Every triangle as its three corners, whatever points they are kept in.
std::vector<std::array<Vertex, 3>> CornersOf(const Mesh& mesh) {
    std::vector<std::array<Vertex, 3>> corners;
    const auto triangles = mesh.Triangles();
    for (size_t first = 0; first < triangles.size(); first += 3) {
        corners.push_back({mesh.Vertices()[triangles[first]], mesh.Vertices()[triangles[first + 1]],
                           mesh.Vertices()[triangles[first + 2]]});
    }
    return corners;
}

bool AreSame(const std::vector<std::array<Vertex, 3>>& a, const std::vector<std::array<Vertex, 3>>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}

// A square of four quads, facing -z: nine points once the corners that the quads share are one.
void AddFourQuads(Mesh& mesh, const std::function<void(Vertex&, Vec2)>& vary = {}) {
    constexpr std::array<Vec2, 4> kClockwise{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    for (const Vec2& cell : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        std::array<Vertex, 4> corners;
        std::ranges::transform(kClockwise, corners.begin(), [&](Vec2 corner) {
            Vertex vertex{.position = Vec3(cell + corner, 0), .normal = -Base::kForward, .uv = (cell + corner) / 2.0f};
            if (vary)
                vary(vertex, cell);
            return vertex;
        });
        mesh.AddQuad(corners);
    }
}

TEST(Mesh, WeldingSharesOnlyPointsThatAgreeInEverything) {
    const std::pair<const char*, std::function<void(Vertex&, Vec2)>> differences[] = {
        {"normal", [](Vertex& vertex, Vec2 cell) { vertex.normal.x = cell.x * 0.5f; }},
        {"uv", [](Vertex& vertex, Vec2 cell) { vertex.uv.y += cell.x; }},
        {"colour", [](Vertex& vertex, Vec2 cell) { vertex.color.g = cell.x; }},
        {"morph", [](Vertex& vertex, Vec2 cell) { vertex.morph = Vec3(0, 0, cell.x); }},
        {"palette", [](Vertex& vertex, Vec2 cell) { vertex.paletteIndex = cell.x; }},
        {"part", [](Vertex& vertex, Vec2 cell) { vertex.partIndex = cell.x; }},
        {"sign of a zero", [](Vertex& vertex, Vec2 cell) { vertex.morph.y = cell.x > 0 ? -0.0f : 0.0f; }},
    };
    Mesh shared;
    AddFourQuads(shared);
    const auto before = CornersOf(shared);
    shared.Weld();
    EXPECT_EQ(shared.Vertices().size(), 9u);
    EXPECT_TRUE(AreSame(CornersOf(shared), before));

    // The left column and the right one differ, so the middle line of points is kept twice.
    for (const auto& [what, vary] : differences) {
        Mesh split;
        AddFourQuads(split, vary);
        const auto unwelded = CornersOf(split);
        split.Weld();
        EXPECT_EQ(split.Vertices().size(), 12u) << what;
        EXPECT_TRUE(AreSame(CornersOf(split), unwelded)) << what;
        EXPECT_EQ(split.TriangleCount(), 8u) << what;
    }
}

TEST(Mesh, OnlyTheTrianglesPickedAreTakenWithTheirPoints) {
    Mesh square;
    AddFourQuads(square, [](Vertex& vertex, Vec2 cell) { vertex.paletteIndex = cell.x; });
    square.Weld();
    square.palette = {{"stone", Base::kWhite}};
    square.grain = 0.25f;
    const auto corners = CornersOf(square);
    // The right column: two quads that share two points.
    const auto right = square.Only([](const std::array<Vertex, 3>& triangle) { return triangle[0].paletteIndex == 1; });
    const std::vector expected{corners[2], corners[3], corners[6], corners[7]};
    EXPECT_TRUE(AreSame(CornersOf(*right), expected));
    EXPECT_EQ(right->Vertices().size(), 6u);
    EXPECT_EQ(right->Bounds().min, Vec3(1, 0, 0));
    EXPECT_EQ(right->Bounds().max, Vec3(2, 2, 0));
    EXPECT_EQ(right->palette.size(), 1u);
    EXPECT_EQ(right->grain, 0.25f);
    EXPECT_EQ(square.Only([](const auto&) { return false; })->TriangleCount(), 0u);
}

class ShapeTest : public Testing::EngineTest {};

TEST_F(ShapeTest, AShapeIsLoadedWithItsCornersShared) {
    // A sphere of 24 segments has a grid of 25 by 13 points: its seam and poles keep a point for each texture
    // coordinate. A shell's facets fly apart each their own way, so none of its points is shared.
    const std::tuple<const char*, size_t, size_t> cases[] = {
        {"sphere 24", 576, 25 * 13},
        {"shell 24", 576, 24 * 12 * 4},
        {"cube", 12, 24},
    };
    for (const auto& [shape, triangles, points] : cases) {
        WriteAsset("models/Probe.shape", shape);
        Restart();
        const Mesh& mesh = Assets::Load<Mesh>("Probe");
        EXPECT_EQ(mesh.TriangleCount(), triangles) << shape;
        EXPECT_EQ(mesh.Vertices().size(), points) << shape;
    }
}

}  // namespace
}  // namespace Engine
