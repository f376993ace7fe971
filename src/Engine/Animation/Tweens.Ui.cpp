/*
 * Tweens for the interface, each a getter and setter pair handed to TweenProperty, which reads the
 * start value at the first step and writes the exact end value at progress 1.
 */
#include "Engine/Animation/TweenProperty.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Graphic.h"

namespace Engine::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

// The end value is a whole Color, so it brings its own alpha.
Tween Tint(Graphic& graphic, Color color, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween ScrollVertical(ScrollView& view, float normalizedPosition, float seconds) {
    return TweenProperty(view, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition,
                         normalizedPosition, seconds);
}

}  // namespace Engine::Tweens
