/*
 * Returns copies of a colour with its alpha replaced or scaled.
 */
#pragma once

#include "Base/Color.h"

// Fading a colour.
namespace Hollowpine {

constexpr Base::Color Alpha(Base::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

// Scaling 0.5 by 0.5 gives 0.25.
constexpr Base::Color AlphaRelative(Base::Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

}  // namespace Hollowpine
