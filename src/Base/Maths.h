#pragma once

#include "Base/Geometry.h"

#include <cstdint>
#include <limits>
#include <numbers>

// Single-precision helpers with a defined result for every input. Angles are degrees.
namespace Base {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp this allows bounds that cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min)
        return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// For vectors and colours.
template <class T>
    requires std::is_class_v<T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
    requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// The curve from `from` to `to` that is drawn towards `middle`.
template <class T>
constexpr T Bezier(const T& from, const T& middle, const T& to, float t) {
    return Lerp(Lerp(from, middle, t), Lerp(middle, to, t), t);
}

// The short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
float LerpAngle(float from, float to, float t);
// -1 below zero, and +1 for anything else: 0 and NaN too.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

// From 0 to 1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

// One step of a critically damped spring that takes about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// From 0 to `length`, for a negative value too.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn, in (-180, 180].
float DeltaAngle(float from, float to);

// Cut toward zero. A number beyond the range gives the nearest end of it, and NaN gives 0.
int32_t TruncateToInt(double value);
int64_t TruncateToLong(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
// Halves go to the even neighbour.
int32_t RoundToInt(double value);
float Round(float value);
double Round(double value);

constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} + b);
}

constexpr int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} - b);
}

constexpr int32_t WrappingMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} * b);
}

// For a stock, which must stop at the limit rather than turn into a debt.
constexpr int32_t SaturatingAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(Clamp(a + b, INT32_MIN, INT32_MAX));
}

}  // namespace Base
