/*
 * Adds up the size deltas of the references, applies an offset and bounds to its own rectangle,
 * and rebuilds the listed layout groups at the end of the frame. Enabling and the late update can
 * each start this. Every run leaves its start and result for the next to compare with.
 */
#include "Hollowpine/UI/RectTransformReference.h"

#include "Engine/UI/RectTransform.h"

namespace Hollowpine {

using Base::Vec2;

REGISTER(RectTransformReference)

Engine::RectTransform& RectTransformReference::RectTransform() const {
    return RectOf(*this);
}

void RectTransformReference::CopyReferenceRectTransform() {
    if (!references.empty())
        StartRoutine(CoCopyReferenceRectTransform());
}

Engine::Routine RectTransformReference::CoCopyReferenceRectTransform() {
    lastStart = SizeBeforeOffset();
    RectTransform().SetSizeDelta(lastStart + sizeDeltaOffset);
    ApplyBounds();
    // Read back after the bounds, so that a clamped axis also counts as unchanged next time.
    lastResult = RectTransform().SizeDelta();

    co_await EndOfFrame();
    for (const auto& group : layoutGroups)
        Engine::Layout::RebuildNow(*group);
}

void RectTransformReference::OnEnable() {
    if (refreshOnEnable)
        CopyReferenceRectTransform();
}

void RectTransformReference::LateUpdate() {
    if (refreshOnUpdate)
        CopyReferenceRectTransform();
}

Vec2 RectTransformReference::SizeBeforeOffset() const {
    Vec2 sum{0};
    for (const auto& reference : references)
        sum += reference->SizeDelta();

    Vec2 size = RectTransform().SizeDelta();
    for (const Engine::Axis axis : Engine::kAxes) {
        if (fit == Fit::Both || fit == (axis == Engine::kHorizontal ? Fit::Horizontal : Fit::Vertical))
            size[axis] = sum[axis];
        else if (lastResult && size[axis] == (*lastResult)[axis])
            size[axis] = lastStart[axis];
    }
    return size;
}

void RectTransformReference::ApplyBounds() const {
    Engine::RectTransform& rect = RectTransform();
    for (const Engine::Axis axis : Engine::kAxes) {
        const auto setSizeDelta = [&](float length) {
            Vec2 size = rect.SizeDelta();
            size[axis] = length;
            rect.SetSizeDelta(size);
        };
        if (maxSize[axis] > 0 && rect.Size()[axis] > maxSize[axis])
            setSizeDelta(maxSize[axis]);
        // Tested after the maximum, so the minimum wins where the two conflict.
        if (minSize[axis] > 0 && rect.Size()[axis] < minSize[axis])
            setSizeDelta(minSize[axis]);
    }
}

}  // namespace Hollowpine
