#pragma once

#include "Base/Geometry.h"
#include "Engine/Forward.h"

namespace Engine {
class Renderer;
}

#include <span>
#include <vector>

// Rectangles edited into new ones. A rectangle is kept by its lower left corner and its size.
namespace QZR::RectExtensions {

using Base::Rect;
using Base::Vec2;

// Where a text is anchored in its box, in reading order.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// x and y move the rectangle and keep its size.
Rect SetX(Rect rect, float x);
Rect SetY(Rect rect, float y);
Rect SetWidth(Rect rect, float width);
Rect SetHeight(Rect rect, float height);
Rect XOffset(Rect rect, float offset);
Rect YOffset(Rect rect, float offset);
Rect WidthOffset(Rect rect, float offset);
Rect HeightOffset(Rect rect, float offset);
// Corner and size added to corner and size.
Rect Add(Rect rect, Rect otherRect);
// Grown by the margin around its centre.
Rect AddMargin(Rect rect, Vec2 margin);
Rect AddMargin(Rect rect, float margin);
// Side by side, each as wide as its share of the ratios. Throws InvalidOperationError for no ratios.
std::vector<Rect> HorizontalSplit(Rect rect, std::span<const float> ratios);
// The point of the anchor. The upper row is at the least y when y grows downward (zeroOnBottom), at the greatest
// otherwise, and the lower row the other way; so it is for texts laid out from the top. Throws RangeError for an
// anchor outside the nine.
Vec2 AnchorPos(Rect rect, TextAnchor anchor, bool zeroOnBottom);
// Centred on the least corner of the bounds, seen from `position`, then as large as the bounds; so its least corner
// ends half its old size before the bounds'.
Rect FitTo(Rect rect, const Base::Bounds& bounds, Base::Vec3 position);
// The bounds of what the renderer draws, seen from its object.
Rect FitTo(Rect rect, const Engine::Renderer& renderer);

}  // namespace QZR::RectExtensions
