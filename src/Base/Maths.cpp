#include "Base/Maths.h"

#include <algorithm>
#include <cmath>

namespace Base {
namespace {

template <class T>
T StepTowards(T current, T target, float maxStep) {
    const float distance = glm::length(target - current);
    if (distance == 0 || distance <= maxStep)
        return target;
    return current + (target - current) / distance * maxStep;
}

template <class T>
T Spring(T current, T target, T& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);

    const T reachable = StepTowards(current, target, maxSpeed * smoothTime);
    const T offset = current - reachable;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    const T next = reachable + (offset + drift) * decay;

    if (glm::dot(target - current, next - target) > 0) {
        velocity = T{};
        return target;
    }
    return next;
}

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Spring(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Spring(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Spring(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float Repeat(float value, float length) {
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int32_t TruncateToInt(double value) {
    return Saturate<int32_t>(value);
}

int64_t TruncateToLong(double value) {
    return Saturate<int64_t>(value);
}

int32_t FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int32_t CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int32_t RoundToInt(double value) {
    return TruncateToInt(Round(value));
}

float Round(float value) {
    return std::nearbyint(value);
}

double Round(double value) {
    return std::nearbyint(value);
}

}  // namespace Base
