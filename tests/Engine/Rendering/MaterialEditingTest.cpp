/*
 * Checks how materials and meshes take edits made directly from code. Property names become
 * integer ids and back, material values and keywords are set and read again, and a mesh is filled
 * through setters that each take a whole array. In the mesh tests SetVertices comes first, because
 * triangles, texture coordinates and colours are checked against the number of points it leaves.
 * Refused input must raise Base::RangeError and leave the earlier state standing.
 */
#include "Base/Errors.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

#include <gmock/gmock.h>

#include <limits>

namespace Engine {
namespace {

TEST(MaterialProperties, IdsStandForTheirNamesForTheRun) {
    const int color = MaterialProperties::IdOf("_EditedColor");
    const int cracks = MaterialProperties::IdOf("_EditedCracks");
    EXPECT_NE(color, cracks);
    // A separately built string has its own address, so the id has to be found by the characters
    // of the name.
    EXPECT_EQ(MaterialProperties::IdOf(std::string("_EditedColor")), color);
    EXPECT_EQ(MaterialProperties::NameOf(cracks), "_EditedCracks");
    EXPECT_THROW(MaterialProperties::NameOf(-1), Base::RangeError);
    EXPECT_THROW(MaterialProperties::NameOf(std::numeric_limits<int>::max()), Base::RangeError);
}

TEST(Material, KeepsIntsExactlyAndFallsBackOnItsDefaults) {
    Material material;
    material.SetInt("_Steps", 16777217);  // past what a float holds exactly
    EXPECT_EQ(material.GetInt("_Steps"), 16777217);
    // A float has 24 significant bits, so 16777217 (2^24 + 1) rounds to 16777216.
    EXPECT_FLOAT_EQ(material.GetFloat("_Steps"), 16777216.0f);

    material.SetFloat("_Steps", 2.75f);  // a float in its place is read truncated
    EXPECT_EQ(material.GetInt("_Steps"), 2);
    // Truncation goes towards zero: rounding down would give -3 here.
    material.SetFloat("_Steps", -2.75f);
    EXPECT_EQ(material.GetInt("_Steps"), -2);
    // 1e20 lies far beyond the range of an int, where a plain cast is undefined, so the read must
    // throw.
    material.SetFloat("_Steps", 1e20f);
    EXPECT_THROW(material.GetInt("_Steps"), Base::RangeError);

    EXPECT_EQ(material.GetInt("_Opacity"), 1);
    EXPECT_EQ(material.GetColor("_Color"), Base::kWhite);
    EXPECT_EQ(material.GetColor("_Unset"), Base::kClear);
}

TEST(Material, KeywordsAreTheWordsOfItsDefines) {
    Material material;
    material.defines = "CRACKS  RIM";
    EXPECT_TRUE(material.IsKeywordEnabled("RIM"));
    // "RI" is only the start of "RIM"; a plain substring search would wrongly find it.
    EXPECT_FALSE(material.IsKeywordEnabled("RI"));

    material.EnableKeyword("DOT");
    material.EnableKeyword("DOT");
    EXPECT_EQ(material.defines, "CRACKS  RIM DOT");
    // Removing the first word also takes both spaces after it, and removing the absent GLOW
    // changes nothing.
    material.DisableKeyword("CRACKS");
    material.DisableKeyword("GLOW");
    EXPECT_EQ(material.defines, "RIM DOT");
    EXPECT_FALSE(material.IsKeywordEnabled("CRACKS"));

    for (const std::string_view wrong : {"", "TWO WORDS", " DOT"}) {
        EXPECT_THROW(material.EnableKeyword(wrong), Base::RangeError) << wrong;
        EXPECT_THROW(material.DisableKeyword(wrong), Base::RangeError) << wrong;
    }
    EXPECT_EQ(material.defines, "RIM DOT");
}

TEST(Mesh, IsEditedByPointsTrianglesAndAttributes) {
    Mesh mesh;
    const std::vector<Base::Vec3> corners{{0, 0, 0}, {0, 2, 0}, {3, 2, 1}, {3, 0, 0}};
    mesh.SetVertices(corners);
    mesh.SetTriangles(std::vector{0, 1, 2, 0, 2, 3});
    mesh.SetUv(std::vector<Base::Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetColors(std::vector<Base::Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {}});

    ASSERT_EQ(mesh.Vertices().size(), 4u);
    EXPECT_EQ(mesh.TriangleCount(), 2u);
    EXPECT_EQ(mesh.Vertices()[2].position, Base::Vec3(3, 2, 1));
    EXPECT_EQ(mesh.Vertices()[1].uv, Base::Vec2(0, 1));
    EXPECT_EQ(mesh.Vertices()[1].color, (Base::Color{0, 1, 0, 1}));
    EXPECT_EQ(mesh.Vertices()[3].color, Base::kClear);
    // No normals were set. The first triangle's own cross product is (2, 0, -6), which leans
    // towards x, so this value is a default and not worked out from the corners.
    EXPECT_EQ(mesh.Vertices()[0].normal, -Base::kForward);
    EXPECT_EQ(mesh.Bounds().max, Base::Vec3(3, 2, 1));

    // The same number of points keeps the rest; another number drops the triangles, which would reach past them.
    mesh.SetVertices(std::vector<Base::Vec3>(4, Base::Vec3(1)));
    EXPECT_EQ(mesh.TriangleCount(), 2u);
    EXPECT_EQ(mesh.Vertices()[1].uv, Base::Vec2(0, 1));
    // With three points, index 3 of the second triangle would be out of range; the first triangle
    // would still fit, yet both go.
    mesh.SetVertices(std::vector<Base::Vec3>(3));
    EXPECT_EQ(mesh.TriangleCount(), 0u);
}

TEST(Mesh, RefusesEditsThatDoNotFitItsPoints) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Base::Vec3>(4));
    mesh.SetTriangles(std::vector{0, 1, 2});
    // In turn: a count that is not a multiple of three, an index equal to the number of points,
    // and a negative index.
    const std::vector<std::vector<int>> wrongTriangles{{0, 1}, {0, 1, 4}, {0, -1, 2}};
    for (const std::vector<int>& triangles : wrongTriangles)
        EXPECT_THROW(mesh.SetTriangles(triangles), Base::RangeError) << triangles.size();
    EXPECT_THROW(mesh.SetUv(std::vector<Base::Vec2>(3)), Base::RangeError);
    EXPECT_THROW(mesh.SetColors(std::vector<Base::Color32>(5)), Base::RangeError);
    EXPECT_THAT(mesh.Triangles(), testing::ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace Engine
