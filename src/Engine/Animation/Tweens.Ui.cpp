#include "Engine/Animation/TweenProperty.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween MoveAnchored(RectTransform& rect, Vec2 anchoredPosition, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, anchoredPosition,
                         seconds);
}

Tween Anchors(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, float seconds) {
    const auto get = [](const RectTransform& own) { return Vec4(own.AnchorMin(), own.AnchorMax()); };
    const auto set = [](RectTransform& own, Vec4 both) { own.SetAnchors({both.x, both.y}, {both.z, both.w}); };
    return TweenProperty(rect, get, set, Vec4(anchorMin, anchorMax), seconds);
}

Tween ScrollHorizontal(ScrollView& view, float normalizedPosition, float seconds) {
    return TweenProperty(view, &ScrollView::HorizontalNormalizedPosition, &ScrollView::SetHorizontalNormalizedPosition,
                         normalizedPosition, seconds);
}

Tween ScrollVertical(ScrollView& view, float normalizedPosition, float seconds) {
    return TweenProperty(view, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition,
                         normalizedPosition, seconds);
}

}  // namespace Engine::Tweens
