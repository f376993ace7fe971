#pragma once

#include "Base/Curve.h"
#include "Engine/Forward.h"

#include <array>
#include <vector>

// The toolkit's draws, motion and geometry. Angles of view are vertical, in degrees.
namespace Hollowpine::EnhancedMath {

// Up to `iterations` different numbers; both bounds are included.
std::vector<int> RandomIntArray(int minValue, int maxValue, int iterations);
// Up to `iterations` different cells. The upper bounds are left out, unless they equal the lower ones.
std::vector<Base::Vec2Int> RandomVector2IntArray(Base::Vec2Int minValue, Base::Vec2Int maxValue, int iterations);
std::vector<Base::Vec2Int> RandomVector2IntArray(Base::Vec2Int maxValue, int iterations);
std::vector<Base::Vec2Int> RandomVector2IntArray(int maxX, int maxY, int iterations);
std::vector<Base::Vec2Int> RandomVector2IntArray(int minX, int maxX, int minY, int maxY, int iterations);

// Wraps on overflow; 1 for a power below 1.
int IntPow(int value, int power);
int IntClamp(int value, int min, int max);
Base::Vec2 InverseLerp(Base::Vec2 a, Base::Vec2 b, Base::Vec2 value);
void SecondsToDayTime(double totalSeconds, int& hours, int& minutes, int& seconds);
void SecondsToDayTime(double totalSeconds, int& days, int& hours, int& minutes, int& seconds);

float EnhancedPerlinNoise(float x, float y, float scale, float mag, float power);
float PerlinNoise3D(float x, float y, float z, float scale, float magnitude, float power);

// --- Motion

// From a toward b, by the same amount each second whatever the frame rate.
float Damp(float a, float b, float lambda, float dt);
Base::Vec3 Damp(Base::Vec3 a, Base::Vec3 b, float lambda, float dt);
Base::Quat Damp(Base::Quat a, Base::Quat b, float lambda, float dt);

// One step toward the target that carries on a part of the last one, which `velocity` remembers.
float ElasticLerp(float value, float target, float acceleration, float& velocity, float elasticity);
Base::Vec2 ElasticLerp(Base::Vec2 value, Base::Vec2 target, float acceleration, Base::Vec2& velocity, float elasticity);
Base::Vec3 ElasticLerp(Base::Vec3 value, Base::Vec3 target, float acceleration, Base::Vec3& velocity, float elasticity);
Base::Quat ElasticLerp(Base::Quat value, Base::Quat target, float acceleration, Base::Quat& velocity, float elasticity);

// From 0 to 1, and from 1 to 0.
Base::Curve EaseIn();
Base::Curve EaseOut();

// --- Lines

// Parallel segments never meet. Without a meeting, `intersection` is (0, 0).
bool LineSegmentsIntersection(Base::Vec2 p1, Base::Vec2 p2, Base::Vec2 p3, Base::Vec2 p4, Base::Vec2& intersection);
bool LineSegmentsIntersection(Base::Vec2 p1, Base::Vec2 p2, Base::Vec2 p3, Base::Vec2 p4);
float DistanceToLine(const Base::Ray& ray, Base::Vec3 point);
// `direction` must be of length 1.
float PointDistanceToLine(Base::Vec3 origin, Base::Vec3 direction, Base::Vec3 point);
Base::Vec3 GetNearestPointOnInfiniteLine(Base::Vec3 origin, Base::Vec3 direction, Base::Vec3 point);
Base::Vec3 GetNearestPointOnFiniteLine(Base::Vec3 origin, Base::Vec3 end, Base::Vec3 point);
// A sphere whose centre lies behind the ray is missed.
bool RayIntersectsSphere(const Base::Ray& ray, Base::Vec3 center, float radius);

// --- What a camera sees

// Lower left, upper left, upper right, lower right.
using Corners = std::array<Base::Vec3, 4>;

Base::Vec2 GetFrustumAtDistance(float fov, float aspect, float distance);
Base::Vec2 GetScreenFrustumAtDistance(float fov, float distance);
float GetDistanceFromFrustumHeight(float fov, float frustumHeight);
float GetDistanceFromFrustumHeight(const Engine::Camera& camera, float frustumHeight);
float GetVerticalFitDistance(const Engine::Camera& camera, float frustumHeight);
float GetHorizontalFitDistance(const Engine::Camera& camera, float frustumWidth);
Corners GetRectCorners(Base::Vec3 position, Base::Quat rotation, Base::Vec2 rectSize);
Corners GetFrustumCorners(Base::Vec3 position, Base::Quat rotation, float fov, float aspect, float distance);
Corners GetFrustumCorners(Base::Vec3 position, Base::Quat rotation, const Engine::Camera& camera, float distance);

}  // namespace Hollowpine::EnhancedMath
