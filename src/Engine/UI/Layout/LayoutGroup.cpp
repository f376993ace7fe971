/*
 * Adds each member's margin when measuring and takes it off again when placing, so that a group
 * reckons in outer lengths throughout.
 */
#include "Engine/UI/Layout/LayoutGroup.h"

namespace Engine {

// The pointers own nothing. A child left out here takes no room at all.
std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const SceneObject* child : Owner().Children()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect && child->IsActive() && !child->IsDestroyed() && !rect->IgnoresLayout())
            members.push_back(rect.Get());
    }
    return members;
}

LayoutSizes LayoutGroup::MeasureMember(RectTransform& member, Axis axis) {
    LayoutSizes sizes = Layout::Measure(member, axis);
    sizes.min += member.Margin().Total()[axis];
    sizes.preferred += member.Margin().Total()[axis];
    return sizes;
}

void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float start, float length) {
    const Edges& margin = member.Margin();
    member.Place(axis, start + margin.TopLeft()[axis], std::max(length - margin.Total()[axis], 0.0f));
}

float LayoutGroup::Room(Axis axis) const {
    return RectOf(*this).Size()[axis] - padding.Total()[axis];
}

// Anchors count y from the bottom but starts count from the top, hence the flip: with 100 of room
// and a length of 40, y = 1 gives 0 past the padding.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float fraction = axis == kHorizontal ? align.Center().x : 1 - align.Center().y;
    return padding.TopLeft()[axis] + (Room(axis) - length) * fraction;
}

}  // namespace Engine
