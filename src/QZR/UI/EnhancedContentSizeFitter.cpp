#include "QZR/UI/EnhancedContentSizeFitter.h"

#include "Engine/UI/RectTransform.h"

namespace QZR {

REGISTER(EnhancedContentSizeFitter)

Engine::RectTransform& EnhancedContentSizeFitter::RectTransform() const {
    return RectOf(*this);
}

void EnhancedContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled())
        RectTransform().MarkLayoutDirty();
}

void EnhancedContentSizeFitter::ClampSizeDelta() {
    for (const Engine::Axis axis : Engine::kAxes)
        ClampAxis(axis);
}

void EnhancedContentSizeFitter::OnDisable() {
    RectTransform().MarkLayoutDirty();
}

void EnhancedContentSizeFitter::SetFit(FitMode& field, FitMode value) {
    if (std::exchange(field, value) != value)
        SetDirty();
}

void EnhancedContentSizeFitter::FitAxis(Engine::Axis axis, FitMode mode) {
    if (mode != FitMode::Unconstrained) {
        const Engine::LayoutSizes sizes = Engine::Layout::Measure(RectTransform(), axis);
        RectTransform().SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
    // This axis alone: with bounds that cross, a second clamp would undo the first.
    ClampAxis(axis);
}

void EnhancedContentSizeFitter::ClampAxis(Engine::Axis axis) {
    const Base::Vec2 min = minSize;
    const Base::Vec2 max = maxSize;
    Base::Vec2 size = RectTransform().SizeDelta();
    if (min[axis] > 0 && size[axis] < min[axis])
        size[axis] = min[axis];
    else if (max[axis] > 0 && size[axis] > max[axis])
        size[axis] = max[axis];
    RectTransform().SetSizeDelta(size);
}

}  // namespace QZR
