#pragma once

#include "QZR/Extensions/RectExtensions.h"

// The toolkit's rectangle edits: the framework's, and scaling. Each gives a new rectangle.
namespace Hollowpine::RectExtensions {

using QZR::RectExtensions::Add;
using QZR::RectExtensions::HeightOffset;
using QZR::RectExtensions::SetHeight;
using QZR::RectExtensions::SetWidth;
using QZR::RectExtensions::SetX;
using QZR::RectExtensions::SetY;
using QZR::RectExtensions::WidthOffset;
using QZR::RectExtensions::XOffset;
using QZR::RectExtensions::YOffset;

// Corner and size alike.
inline Base::Rect Multiply(Base::Rect rect, float multiplier) {
    return {rect.min * multiplier, rect.size * multiplier};
}
inline Base::Rect Divide(Base::Rect rect, float divisor) {
    return {rect.min / divisor, rect.size / divisor};
}

}  // namespace Hollowpine::RectExtensions
