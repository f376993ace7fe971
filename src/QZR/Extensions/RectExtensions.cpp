/*
 * Edits rectangles by value: each function works on its own copy or builds a new rectangle, so the
 * caller's stays as it was. The offset functions read one field and pass the sum to the matching
 * setter, and the scalar margin and the renderer overload likewise prepare arguments for a fuller
 * overload. HorizontalSplit and AnchorPos throw on input they have no answer for.
 */
#include "QZR/Extensions/RectExtensions.h"

#include "Base/Errors.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Extensions/GameObjectExtensions.h"

namespace QZR::RectExtensions {

Rect SetX(Rect rect, float x) {
    rect.min.x = x;
    return rect;
}

Rect SetY(Rect rect, float y) {
    rect.min.y = y;
    return rect;
}

Rect SetWidth(Rect rect, float width) {
    rect.size.x = width;
    return rect;
}

Rect SetHeight(Rect rect, float height) {
    rect.size.y = height;
    return rect;
}

Rect XOffset(Rect rect, float offset) {
    return SetX(rect, rect.min.x + offset);
}

Rect YOffset(Rect rect, float offset) {
    return SetY(rect, rect.min.y + offset);
}

Rect WidthOffset(Rect rect, float offset) {
    return SetWidth(rect, rect.size.x + offset);
}

Rect HeightOffset(Rect rect, float offset) {
    return SetHeight(rect, rect.size.y + offset);
}

Rect Add(Rect rect, Rect otherRect) {
    return {rect.min + otherRect.min, rect.size + otherRect.size};
}

Rect AddMargin(Rect rect, Vec2 margin) {
    // Half the margin goes to each side: a corner at 0 and a size of 10 with a margin of 4 give -2
    // and 14, so the centre stays at 5.
    return {rect.min - margin / 2.0f, rect.size + margin};
}

Rect AddMargin(Rect rect, float margin) {
    return AddMargin(rect, Vec2(margin, margin));
}

std::vector<Rect> HorizontalSplit(Rect rect, std::span<const float> ratios) {
    if (ratios.empty())
        throw Base::InvalidOperationError("There is nothing to split by.");
    float total = 0;
    for (const float ratio : ratios)
        total += ratio;
    std::vector<Rect> parts;
    float x = rect.min.x;
    for (const float ratio : ratios) {
        // The ratios need not add up to 1: 1, 1 and 2 over a width of 8 give widths of 2, 2 and 4.
        const float width = rect.size.x * (ratio / total);
        parts.push_back({{x, rect.min.y}, {width, rect.size.y}});
        x += width;
    }
    return parts;
}

Vec2 AnchorPos(Rect rect, TextAnchor anchor, bool zeroOnBottom) {
    const int index = static_cast<int>(anchor);
    if (index < 0 || index > 8)
        throw Base::RangeError("{} is not a text anchor.", index);
    const float xs[] = {rect.min.x, rect.Center().x, rect.Max().x};
    const float upper = zeroOnBottom ? rect.min.y : rect.Max().y;
    const float lower = zeroOnBottom ? rect.Max().y : rect.min.y;
    const float ys[] = {upper, rect.Center().y, lower};
    // The column is the index modulo 3 and the row the index divided by 3, so this rests on the
    // order of the enum. MiddleRight is 5, which gives xs[2] and ys[1].
    return {xs[index % 3], ys[index / 3]};
}

Rect FitTo(Rect rect, const Base::Bounds& bounds, Base::Vec3 position) {
    const Vec2 center = Vec2(bounds.min - position);
    rect.min = center - rect.size / 2.0f;
    rect.size = Vec2(bounds.Size());
    return rect;
}

Rect FitTo(Rect rect, const Engine::Renderer& renderer) {
    return FitTo(rect, GameObjectExtensions::GetWorldBounds(renderer), renderer.Owner().Position());
}

}  // namespace QZR::RectExtensions
