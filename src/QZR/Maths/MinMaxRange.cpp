#include "QZR/Maths/MinMaxRange.h"

#include "Base/Random.h"
#include "QZR/Core/CoreMath.h"

namespace QZR::Core {
namespace {

// From 0 up to but without 1, in the 24 bits that a float holds exactly, so the end is never reached by rounding.
float NextUnit() {
    return static_cast<float>(Base::Random::Shared().NextBits() >> 40) * 0x1p-24f;
}

float Between(float min, float max) {
    return CoreMath::Lerp(min, max, NextUnit());
}

}  // namespace

float MinMaxRange::Value() const {
    return Roll(Between);
}

}  // namespace QZR::Core
