/*
 * Checks the vector, integer vector and matrix helpers by comparing small hand-worked inputs with
 * their results. The first tests work in the plane with lines, segments and component edits; the
 * later ones turn to axes, angles, spheres, snapping and taking a matrix apart. The tests share no
 * state, so they can run in any order. Many cases sit on an edge, such as parallel lines, a zero
 * divisor or a tie, because there the helpers differ in what they return.
 */
#include "QZR/Extensions/VectorExtensions.h"

#include "Base/Errors.h"
#include "Hollowpine/Extensions/Vector3IntExtensions.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include <cmath>

namespace QZR {
namespace {

using Base::Vec2;
using Base::Vec3;
using Base::Vec3Int;

TEST(Vector2Extensions, MeetsLinesAndSegments) {
    using namespace Vector2Extensions;
    // A line is a point and a direction and runs both ways: from (5, 5) along (1, 1) the meeting
    // point lies at -5 steps.
    EXPECT_EQ(FindInterSection({0, 0}, {0, 1}, {5, 5}, {1, 1}), Vec2(0, 0));
    EXPECT_EQ(FindInterSection({5, 5}, {1, 1}, {0, 0}, {0, 1}), Vec2(0, 0));
    // Parallel lines have no single meeting point, whether the directions are opposed, as here, or
    // merely of different lengths, as below.
    EXPECT_EQ(FindInterSection({0, 0}, {0, 1}, {3, 0}, {0, -2}), std::nullopt);
    EXPECT_EQ(FindInterSection({0, 0}, {1, 1}, {0, 1}, {2, 2}), std::nullopt);

    Vec2 kept{9, 9};
    // On failure the output argument keeps its old value, unlike the point of
    // LineSegmentsIntersect further down.
    EXPECT_FALSE(Intersection(kept, {0, 0}, {1, 1}, {0, 1}, {2, 2}));
    EXPECT_EQ(kept, Vec2(9, 9));
    Vec3 flat{9, 4, 9};
    // The lines are met in the XZ plane with their heights ignored, and the target's own y, 4,
    // survives.
    Vector3Extensions::IntersectionXZ(flat, {0, 7, 0}, {0, 0, 1}, {5, 1, 5}, {1, 3, 1});
    EXPECT_EQ(flat, Vec3(0, 4, 0));

    Vec2 point;
    float ratioP = 0, ratioQ = 0;
    // Segments are given by their two ends, not by point and direction. Each ratio says how far
    // along its segment the crossing lies: x = 1 on a segment from 0 to 2 gives 0.5.
    EXPECT_TRUE(LineSegmentsIntersect({0, 0}, {2, 0}, {1, -1}, {1, 1}, point, ratioP, ratioQ));
    EXPECT_EQ(point, Vec2(1, 0));
    EXPECT_EQ(ratioP, 0.5f);
    EXPECT_EQ(ratioQ, 0.5f);
    // The lines cross at x = 3, outside the first segment: 3 / 2 = 1.5 is still reported as the
    // ratio, but the point is set to zero.
    EXPECT_FALSE(LineSegmentsIntersect({0, 0}, {2, 0}, {3, -1}, {3, 1}, point, ratioP, ratioQ));
    EXPECT_EQ(ratioP, 1.5f);
    EXPECT_EQ(point, Vec2(0, 0));
    // With parallel segments no ratio can be worked out, and both become -1.
    EXPECT_FALSE(LineSegmentsIntersect({0, 0}, {2, 0}, {0, 1}, {2, 1}, point, ratioP, ratioQ));
    EXPECT_EQ(ratioP, -1);
    EXPECT_EQ(ratioQ, -1);

    // The result packs two numbers: x is the ratio along the line, y the distance to it.
    EXPECT_EQ(PointToLineDistance({1, 1}, {0, 0}, {2, 0}), Vec2(0.5f, 1));
    // When both ends coincide the ratio is 0 and the distance is to that point: sqrt(3 * 3 + 3 *
    // 3).
    EXPECT_EQ(PointToLineDistance({1, 1}, {4, 4}, {4, 4}), Vec2(0, std::sqrt(18.0f)));
    // Beyond an end the nearest point is the end itself: 3 - 2 = 1 here, and the 3-4-5 triangle to
    // the origin below.
    EXPECT_EQ(PointToSegmentDistance({3, 0}, {0, 0}, {2, 0}), 1);
    EXPECT_EQ(PointToSegmentDistance({-3, 4}, {0, 0}, {2, 0}), 5);
    EXPECT_EQ(PointToSegmentDistance({1, -2}, {0, 0}, {2, 0}), 2);
}

TEST(Vector2Extensions, EditsComponents) {
    using namespace Vector2Extensions;
    EXPECT_EQ(ToXZ(Vec2(1, 2), 3), Vec3(1, 3, 2));
    EXPECT_EQ(ToYZ(Vec2(1, 2), 3), Vec3(3, 1, 2));
    Vec3 target{7, 8, 9};
    // This overload writes into an existing vector and leaves its y alone.
    ToXZ(Vec2(1, 2), target);
    EXPECT_EQ(target, Vec3(1, 8, 2));
    EXPECT_EQ(Cross({1, 0}, {0, 1}), 1);
    // A zero divisor leaves its component undivided, so 5 stays 5.
    EXPECT_EQ(Divide(Vec2(4, 5), Vec2(2, 0)), Vec2(2, 5));
    // Min takes lower bounds and raises what is below them, while Max takes upper bounds: 1
    // becomes 2 here, and 5 becomes 2 below.
    EXPECT_EQ(Min(Vec2(1, 5), 2, 2), Vec2(2, 5));
    EXPECT_EQ(Max(Vec2(1, 5), 2, 2), Vec2(1, 2));
    // Since -0 equals 0, a plain comparison would not notice the sign; signbit does.
    EXPECT_TRUE(std::signbit(Negative(Vec2(0, 3)).x));
    EXPECT_TRUE(IsAlmost(1, 1.000001f));
    EXPECT_FALSE(IsZero(0.0001f));
}

TEST(Vector3Extensions, PicksAxesAndAngles) {
    using namespace Vector3Extensions;
    struct Case {
        Vec3 v, tangent, normal;
    };
    for (const Case& c : {
             // The tangent axis has the largest absolute component and the normal axis the
             // smallest. On a tie up is preferred, then right before forward, as in this case,
             // where x and z are both 0.
             Case{{0, 1, 0}, Base::kUp, Base::kRight},
             {{1, 1, 1}, Base::kUp, Base::kUp},
             {{0, 0, -3}, Base::kForward, Base::kUp},  // right and up tie, and up wins
             {{5, 1, 2}, Base::kRight, Base::kUp},
             {{1, 3, 2}, Base::kUp, Base::kRight},
             {{0, 2, 1}, Base::kUp, Base::kRight},
         }) {
        EXPECT_EQ(MostTangentAxis(c.v), c.tangent) << c.v.x << " " << c.v.y << " " << c.v.z;
        EXPECT_EQ(MostNormalAxis(c.v), c.normal) << c.v.x << " " << c.v.y << " " << c.v.z;
    }
    // The angle is signed and in radians, so swapping the arguments flips the sign.
    EXPECT_FLOAT_EQ(RealAngle({0, 0, 1}, {1, 0, 0}), Base::kPi / 2);
    EXPECT_FLOAT_EQ(RealAngle({1, 0, 0}, {0, 0, 1}), -Base::kPi / 2);
    EXPECT_FLOAT_EQ(RealAngle({1, 0, 0}, {1, 0, 0}), 0);
}

TEST(Vector3Extensions, MeetsSpheres) {
    using namespace Vector3Extensions;
    EXPECT_EQ(RayIntersectSphere({0, 0, -5}, {0, 0, 1}, {0, 0, 0}, 1), Vec3(0, 0, -1));
    // From inside the sphere the ray reports where it leaves.
    EXPECT_EQ(RayIntersectSphere({0, 0, 0}, {0, 0, 1}, {0, 0, 0}, 1), Vec3(0, 0, 1));
    // The line behind the origin would hit, but a ray does not look backwards.
    EXPECT_EQ(RayIntersectSphere({0, 0, -5}, {0, 0, -1}, {0, 0, 0}, 1), std::nullopt);
    EXPECT_EQ(RayIntersectSphere({1, 0, -5}, {0, 0, 1}, {0, 0, 0}, 1), Vec3(1, 0, 0));  // tangent
    EXPECT_EQ(RayIntersectSphere({2, 0, -5}, {0, 0, 1}, {0, 0, 0}, 1), std::nullopt);
    // A zero direction gives no hit instead of a division by zero.
    EXPECT_EQ(RayIntersectSphere({0, 0, -5}, {0, 0, 0}, {0, 0, 0}, 1), std::nullopt);
}

TEST(Vector3Extensions, EditsAndSnaps) {
    using namespace Vector3Extensions;
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2.
    EXPECT_EQ(Snap({1.5f, 2.5f, -1.5f}, {1, 1, 1}, {0, 0, 0}), Vec3(2, 2, -2));
    // The offset is added before rounding and taken off afterwards: (7 + 1) / 5 = 1.6 rounds to 2,
    // and 2 * 5 - 1 = 9.
    EXPECT_EQ(Snap({7, 7, 7}, {5, 5, 5}, {1, 1, 1}), Vec3(9, 9, 9));
    EXPECT_EQ(FromXZ({1, 2, 3}), Vec2(1, 3));
    EXPECT_EQ(ToYZ(Vec3(1, 2, 3)), Vec3(0, 2, 3));
    EXPECT_EQ(ZOffset(Vec3(1, 2, 3), 4), Vec3(1, 2, 7));
    EXPECT_EQ(Multiply(Vec3(1, 2, 3), Vec3(2, 2, -1)), Vec3(2, 4, -3));
    // The vector keeps w last, whereas the quaternion's constructor takes it first.
    EXPECT_EQ(Vector4Extensions::ToQuaternion({1, 2, 3, 4}), Base::Quat(4, 1, 2, 3));

    // Indexing is by column, then row, so outer[1][0] is row 0 of column 1. The fourth row and
    // column stay zero.
    const Base::Mat4 outer = OuterProduct({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(outer[1][0], 5);   // row 0, column 1: u0 v1
    EXPECT_EQ(outer[0][2], 12);  // row 2, column 0
    EXPECT_EQ(outer[3], Base::Vec4(0));
    EXPECT_EQ(outer[2][3], 0);
}

TEST(Vector3IntExtensions, WorksInWholeNumbers) {
    using namespace Hollowpine;
    // The integer version truncates towards zero instead of rounding: 7 / 5 and -7 / 5 give 1 and
    // -1.
    EXPECT_EQ(Snap(Vec3Int(7, -7, 5), Vec3Int(5, 5, 5), Vec3Int(0, 0, 0)), Vec3Int(5, -5, 5));
    // With offsets, (7 + 1) / 5 = 1 gives 5 - 1 = 4, while (7 + 3) / 5 = 2 gives 10 - 3 = 7.
    EXPECT_EQ(Snap(Vec3Int(7, 7, 7), Vec3Int(5, 5, 5), Vec3Int(1, 2, 3)), Vec3Int(4, 3, 7));
    // A zero step throws here, while Divide below leaves the component as it was.
    EXPECT_THROW(Snap(Vec3Int(7), Vec3Int(5, 0, 5), Vec3Int(0)), Base::DivideByZeroError);
    EXPECT_EQ(Divide(Vec3Int(7, -7, 5), Vec3Int(2, 2, 0)), Vec3Int(3, -3, 5));
    EXPECT_EQ(Multiply(Vec3Int(2, 3, 4), Vec3Int(-1, 0, 2)), Vec3Int(-2, 0, 8));
    // The result is minus the absolute value. INT32_MIN must come through unchanged, as it has no
    // positive counterpart to pass through.
    EXPECT_EQ(Negative(Vec3Int(-1, 2, INT32_MIN)), Vec3Int(-1, -2, INT32_MIN));
    EXPECT_EQ(Positive(Vec3Int(-1, 2, 0)), Vec3Int(1, 2, 0));
    EXPECT_EQ(Min(Vec3Int(1, 5, 9), 3, 3, 3), Vec3Int(3, 5, 9));
    EXPECT_EQ(Max(Vec3Int(1, 5, 9), 3, 3, 3), Vec3Int(1, 3, 3));
    EXPECT_EQ(Clamp(Vec3Int(1, 5, 9), Vec3Int(2), Vec3Int(4)), Vec3Int(2, 4, 4));
    EXPECT_EQ(Vector3IntXZ(Vec3Int(1, 2, 3)), Vec3Int(1, 0, 3));
    EXPECT_EQ(YOffset(Vec3Int(1, 2, 3), -2), Vec3Int(1, 0, 3));
}

TEST(Matrix4x4Extensions, TakesTransformsApart) {
    using namespace Matrix4x4Extensions;
    const Base::Quat turn = Base::AngleAxis(90, Base::kUp);
    // The turn applies first and the shift second, so the translation stays (1, 2, 3) in the last
    // column.
    const Base::Mat4 m = glm::translate(Base::Mat4(1), Vec3(1, 2, 3)) * glm::mat4_cast(turn);
    EXPECT_EQ(Sub(m, m), Base::Mat4(0.0f));
    EXPECT_EQ(Rotation(Base::Mat4(1)), Base::Quat(1, 0, 0, 0));
    EXPECT_EQ(Position(m), Vec3(1, 2, 3));
    const Base::Quat back = Rotation(m);
    // A quaternion and its negation are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::fabs(glm::dot(back, turn)), 1, 1e-6);
    const Base::Mat4 scaled = glm::scale(Base::Mat4(1), Vec3(2, 3, 4));
    EXPECT_EQ(Scale(scaled), Vec3(2, 3, 4));
}

}  // namespace
}  // namespace QZR
