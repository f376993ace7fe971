#pragma once

#include "Base/Geometry.h"
#include "Hollowpine/Extensions/VectorExtensions.h"

#include <optional>

// The framework's vector and matrix operations. Component edits, arithmetic and bounds are the toolkit's (Min sets
// a minimum, Max a maximum); what is here besides meets lines and spheres, picks axes and takes matrices apart.
namespace QZR {

namespace Vector2Extensions {

using Base::Vec2;
using Base::Vec3;
using Hollowpine::Clamp;
using Hollowpine::Divide;
using Hollowpine::Max;
using Hollowpine::Min;
using Hollowpine::Negative;
using Hollowpine::Positive;
using Hollowpine::Ratio;
using Hollowpine::ToVector3;

Vec3 ToXY(Vec2 v2, float z);
Vec3 ToXZ(Vec2 v2, float y);
Vec3 ToYZ(Vec2 v2, float x);
// These write into two components of `v3` and leave the third.
void ToXY(Vec2 v2, Vec3& v3);
void ToXZ(Vec2 v2, Vec3& v3);
void ToYZ(Vec2 v2, Vec3& v3);

float Cross(Vec2 u, Vec2 v);
float Dot(Vec2 u, Vec2 v);
// Within 0.00001.
bool IsZero(float f);
bool IsAlmost(float f1, float f2);
Vec2 LerpOverTime(Vec2 source, Vec2 target, float smoothing, float dt);

// Where the lines p0 + t k0 and p1 + s k1 meet; none when they are parallel.
std::optional<Vec2> FindInterSection(Vec2 p0, Vec2 k0, Vec2 p1, Vec2 k1);
// Leaves `result` as it is when they do not meet.
bool Intersection(Vec2& result, Vec2 p0, Vec2 k0, Vec2 p1, Vec2 k1);
// Ratios run from 0 at each segment's first end to 1 at its second; both are -1 for parallel segments.
bool LineSegmentsIntersect(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1, Vec2& intersection, float& ratioP, float& ratioQ);
// (ratio along the line from origin to end, distance from it).
Vec2 PointToLineDistance(Vec2 pointPosition, Vec2 origin, Vec2 end);
float PointToSegmentDistance(Vec2 pointPosition, Vec2 origin, Vec2 end);

}  // namespace Vector2Extensions

namespace Vector3Extensions {

using Base::Mat4;
using Base::Vec2;
using Base::Vec3;
using Hollowpine::Clamp;
using Hollowpine::Divide;
using Hollowpine::Max;
using Hollowpine::Min;
using Hollowpine::Multiply;
using Hollowpine::Negative;
using Hollowpine::Positive;
using Hollowpine::Snap;
using Hollowpine::XOffset;
using Hollowpine::XValue;
using Hollowpine::YOffset;
using Hollowpine::YValue;
using Hollowpine::ZOffset;
using Hollowpine::ZValue;

Vec2 FromXY(Vec3 v3);
Vec2 FromXZ(Vec3 v3);
Vec2 FromYZ(Vec3 v3);
// With that component set to 0.
Vec3 ToXY(Vec3 v3);
Vec3 ToXZ(Vec3 v3);
Vec3 ToYZ(Vec3 v3);
Vec3 LerpOverTime(Vec3 source, Vec3 target, float smoothing, float dt);

// Of forward, right and up, the axis most along v, and the one most across it. Ties go to up, and between forward
// and right to right.
Vec3 MostTangentAxis(Vec3 v);
Vec3 MostNormalAxis(Vec3 v);
// In radians, signed by the turn about y.
float RealAngle(Vec3 v0, Vec3 v1);
// The meeting of the lines in x and z; y, and all of `result` when they do not meet, stay as they are.
void IntersectionXZ(Vec3& result, Vec3 p0, Vec3 k0, Vec3 p1, Vec3 k1);
// The first point ahead of the origin where the ray meets the sphere; from inside, the way out.
std::optional<Vec3> RayIntersectSphere(Vec3 origin, Vec3 direction, Vec3 center, float radius);
// u vᵀ in the upper left three by three; the rest is zero.
Mat4 OuterProduct(Vec3 u, Vec3 v);

}  // namespace Vector3Extensions

namespace Vector4Extensions {

using Hollowpine::ToQuaternion;

}  // namespace Vector4Extensions

namespace Matrix4x4Extensions {

Base::Mat4 Sub(const Base::Mat4& m0, const Base::Mat4& m1);
// The rotation of a matrix that holds one, without scale.
Base::Quat Rotation(const Base::Mat4& m);
Base::Vec3 Position(const Base::Mat4& m);
// The lengths of the first three columns, each over all four entries.
Base::Vec3 Scale(const Base::Mat4& m);

}  // namespace Matrix4x4Extensions

}  // namespace QZR
