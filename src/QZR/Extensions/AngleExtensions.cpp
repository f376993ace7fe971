#include "QZR/Extensions/AngleExtensions.h"

#include <cmath>

namespace QZR::AngleExtensions {
namespace {

// What subtracting whole turns while above the range, then adding them while below it, would give, in one step.
float IntoTurn(float angle, float min, float turn) {
    if (!std::isfinite(angle) || !std::isfinite(min))
        return angle;
    if (angle > min + turn) {
        const double over = std::fmod(double{angle} - min, turn);
        return static_cast<float>(over == 0 ? double{min} + turn : double{min} + over);
    }
    if (angle < min) {
        const double under = std::fmod(double{angle} - min, turn);
        return static_cast<float>(under == 0 ? double{min} : double{min} + turn + under);
    }
    return angle;
}

}  // namespace

float NormalizeAngleInDegrees(float angle, float min) {
    return IntoTurn(angle, min, 360);
}

float NormalizeAngleInRadians(float angle, float min) {
    return IntoTurn(angle, min, _2PI);
}

Base::Vec3 NormalizeEulerAngles(Base::Vec3 e) {
    return {IntoTurn(e.x, -180, 360), IntoTurn(e.y, -180, 360), IntoTurn(e.z, -180, 360)};
}

}  // namespace QZR::AngleExtensions
