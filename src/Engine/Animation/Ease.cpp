#include "Engine/Animation/Ease.h"

#include "Base/Maths.h"

namespace Engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * Base::kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * Base::kPi / kPeriod);
}

// Four arcs, each half as wide as the next; the last is cut at its top.
float Bounce(float t) {
    const float fromEnd = (1 - t) * 2.75f;
    float middle = 0;
    float reach = 1;
    while (fromEnd > middle + reach && reach > 0.125f) {
        middle += reach * 1.5f;
        reach /= 2;
    }
    return reach * reach - (fromEnd - middle) * (fromEnd - middle);
}

// The In form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (progress >= 1)
        return 1;
    if (progress <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return progress;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace Engine
