/*
 * Divides the size of the source rectangle by this one's own and sets the quotient, times
 * scaleFactor, as the owner's local scale, in each LateUpdate or on request at the end of the
 * frame.
 */
#include "QZR/UI/RectTransformScaler.h"

#include "Engine/UI/RectTransform.h"

namespace QZR {

REGISTER(RectTransformScaler)

Engine::RectTransform& RectTransformScaler::RectTransform() const {
    return RectOf(*this);
}

void RectTransformScaler::CalculateScale() {
    const Base::Vec2 ownSize = RectTransform().SizeDelta();
    // No scale makes something of nothing, and an infinite one would spoil every position below.
    if (ownSize.x == 0 || ownSize.y == 0)
        return;
    Base::Vec2 scale = sourceRectTransform->Size() / ownSize;
    if (uniformScale) {
        // A source of 200 by 100 over an own size of 100 by 100 gives 2 and 1: Fit::In scales both
        // axes by 1, Fit::Out by 2.
        CompareScale(scale.x, scale.y);
        scale.y = scale.x;
    }
    Owner().SetLocalScale({scale * scaleFactor, 1});
}

void RectTransformScaler::CalculateScaleNextFrame() {
    if (Owner().IsActiveInHierarchy())
        StartRoutine(CalculateAtEndOfFrame());
}

void RectTransformScaler::CompareScale(float& a, float b) const {
    a = fit == Fit::In ? std::min(a, b) : std::max(a, b);
}

void RectTransformScaler::LateUpdate() {
    if (sourceRectTransform && executeInUpdate)
        CalculateScale();
}

Engine::Routine RectTransformScaler::CalculateAtEndOfFrame() {
    co_await EndOfFrame();
    CalculateScale();
}

}  // namespace QZR
