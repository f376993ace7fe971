/*
 * Moves values toward targets frame by frame, and builds the two ease curves. Damp keeps no state
 * and takes its frame time as an argument; ElasticLerp knows no time, takes one step per call, and
 * relies on the caller to keep `velocity` between calls.
 */
#include "Hollowpine/Maths/EnhancedMath.h"

#include "Base/Maths.h"

#include <cmath>

namespace Hollowpine::EnhancedMath {
namespace {

using Base::Quat;
using Base::Vec2;
using Base::Vec3;

float DampedPart(float lambda, float dt) {
    // The share of the gap to close. The part left over is exp(-lambda * dt), and such parts
    // multiply, so two steps of dt leave as much as one of 2 * dt: if one step leaves half, two
    // leave a quarter.
    return 1 - std::exp(-lambda * dt);
}

template <class T>
T ElasticStep(T value, T target, float acceleration, T& velocity, float elasticity) {
    const T next = Base::Lerp(value, target, acceleration) + velocity * Base::Clamp01(elasticity);
    // The whole step is remembered, carried part included, as a distance per call and not per
    // second. From 0 toward 10 with acceleration 0.1, velocity 2 and elasticity 0.5, the step is 1
    // + 1, and velocity stays 2.
    velocity = next - value;
    return next;
}

Base::Curve Ease(float from, float to) {
    return Base::Curve({{.time = 0, .value = from, .inWeight = 0, .outWeight = 0.25f},
                        {.time = 1, .value = to, .inWeight = 1, .outWeight = 0}});
}

}  // namespace

float Damp(float a, float b, float lambda, float dt) {
    return Base::Lerp(a, b, DampedPart(lambda, dt));
}

Vec3 Damp(Vec3 a, Vec3 b, float lambda, float dt) {
    return Base::Lerp(a, b, DampedPart(lambda, dt));
}

Quat Damp(Quat a, Quat b, float lambda, float dt) {
    return Base::Slerp(a, b, DampedPart(lambda, dt));
}

float ElasticLerp(float value, float target, float acceleration, float& velocity, float elasticity) {
    return ElasticStep(value, target, acceleration, velocity, elasticity);
}

Vec2 ElasticLerp(Vec2 value, Vec2 target, float acceleration, Vec2& velocity, float elasticity) {
    return ElasticStep(value, target, acceleration, velocity, elasticity);
}

Vec3 ElasticLerp(Vec3 value, Vec3 target, float acceleration, Vec3& velocity, float elasticity) {
    return ElasticStep(value, target, acceleration, velocity, elasticity);
}

Quat ElasticLerp(Quat value, Quat target, float acceleration, Quat& velocity, float elasticity) {
    const Quat identity{1, 0, 0, 0};
    // The product is the turn that leads from `value` to `target`; slerping from the identity
    // takes a share of it.
    const Quat step = Base::Slerp(identity, target * glm::inverse(value), acceleration);
    // Turns combine by multiplication, so rest is the identity here, where the other overloads use
    // zero.
    velocity = Base::Slerp(identity, velocity, elasticity) * step;
    return velocity * value;
}

Base::Curve EaseIn() {
    return Ease(0, 1);
}

Base::Curve EaseOut() {
    return Ease(1, 0);
}

}  // namespace Hollowpine::EnhancedMath
