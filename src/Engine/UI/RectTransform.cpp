/*
 * Works out where a UI object lies in its parent's rectangle and how large it is, and moves the
 * object there. The template shorthands record a request in the placement, and Resolve turns that
 * into anchors, pivot, position and size delta; the other setters write those values directly.
 * Both ways end in Refresh, which works out the actual size, moves the owner and goes down to the
 * children if the rectangle they depend on has changed. A move made from elsewhere comes back
 * through OnMoved and is taken into the anchored position.
 */
#include "Engine/UI/RectTransform.h"

namespace Engine {

REGISTER(RectTransform)

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    // A later Resolve starts from the placement, so the new anchors go there too. The pivot is
    // pinned with them, or Resolve could derive another from the anchors' centre.
    placement.anchor = Anchor{min, max};
    placement.pivot = pivot;
    for (const Axis axis : kAxes)
        fitsContent[axis] = fitsContent[axis] && min[axis] == max[axis];
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    for (const Axis axis : kAxes) {
        // Needs the old pivot, so it comes before the assignment. With a size delta of -40, going
        // from pivot 0.5 to 0 moves the anchored position from -10 to 10, and the offsets stay 10
        // and -30.
        if (anchorMin[axis] != anchorMax[axis])
            anchoredPosition[axis] += (value[axis] - pivot[axis]) * sizeDelta[axis];
    }
    pivot = value;
    placement.pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Only the difference is added, since the anchored position also holds the margins' share,
    // which Resolve adds again.
    placement.position += value - anchoredPosition;
    anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    // Only an axis whose value changes stops fitting its content, so a new height leaves a fitted
    // width alone.
    for (const Axis axis : kAxes)
        fitsContent[axis] = fitsContent[axis] && value[axis] == sizeDelta[axis];
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Set without a Refresh of its own, as SetSizeDelta does one for both values.
    anchoredPosition = min + (max - min) * pivot;
    SetSizeDelta(max - min);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float length) {
    fitsContent[axis] = false;
    Resize(axis, length);
}

void RectTransform::Resize(Axis axis, float length) {
    // The anchored area supplies part of the length: 300 in a parent of 400, anchored from 0 to 1,
    // gives a size delta of -100.
    sizeDelta[axis] = length - ParentArea().size[axis] * (anchorMax[axis] - anchorMin[axis]);
    Refresh();
}

void RectTransform::SetNudge(Vec2 value) {
    nudge = value;
    Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = GetRect().min;
    const Vec2 max = GetRect().Max();
    const auto corner = [this](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    Base::Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners)
        bounds.Encapsulate(corner);
    return Rect::FromCorners(bounds.min, bounds.max);
}

Vec2 RectTransform::ToLocal(Vec2 worldPoint) const {
    return Owner().InverseTransformPoint({worldPoint, Owner().Position().z});
}

// Undoing every transform above the object, as ToLocal does, costs a rotation a level, and the hit test asks this of
// every button on the screen under a moving finger. Where the rectangle lies flat in the screen, the box round its
// corners, from the kept world matrix, turns away the points that are plainly outside: the margin is far wider than
// what rounding can make of the difference between the two ways.
bool RectTransform::IsClearlyOutside(Vec2 worldPoint) const {
    const Mat4& matrix = Owner().WorldMatrix();
    // False here means undecided, and Contains goes on to the exact test.
    if (matrix[0].z != 0 || matrix[1].z != 0 || matrix[2].x != 0 || matrix[2].y != 0)
        return false;
    const Rect rect = GetRect();
    const auto corner = [&](float x, float y) { return Vec2(matrix[3]) + Vec2(matrix[0]) * x + Vec2(matrix[1]) * y; };
    const Vec2 corners[] = {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.Max().y),
                            corner(rect.Max().x, rect.Max().y), corner(rect.Max().x, rect.min.y)};
    Vec2 min = corners[0], max = corners[0];
    for (const Vec2& each : corners) {
        min = glm::min(min, each);
        max = glm::max(max, each);
    }
    const Vec2 reach = glm::max(glm::max(glm::abs(min), glm::abs(max)), glm::abs(worldPoint));
    // Rounding errors grow with the coordinates, and so does the margin: it is 2 at a reach of
    // 1999. The 1 keeps some margin near the origin.
    const float margin = 1e-3f * (std::max(reach.x, reach.y) + 1);
    return glm::any(glm::lessThan(worldPoint, min - margin)) || glm::any(glm::greaterThan(worldPoint, max + margin));
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    if (IsClearlyOutside(worldPoint))
        return false;
    // Scaled to nothing, every point would map to the pivot.
    const Vec3 scale = Owner().WorldScale();
    return scale.x != 0 && scale.y != 0 && GetRect().Contains(ToLocal(worldPoint));
}

void RectTransform::SetAnchor(Anchor value) {
    placement.anchor = value;
    Resolve();
}

void RectTransform::SetPosition(Vec2 value) {
    placement.position = value;
    Resolve();
}

void RectTransform::SetMargin(Edges value) {
    placement.margin = value;
    Resolve();
}

void RectTransform::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void RectTransform::SetLength(Axis axis, std::optional<float> value) {
    placement.Length(axis) = value;
    Resolve(axis);
    Refresh();
    MarkLayoutDirty();
}

void RectTransform::SetFit(Axis axis, bool fits) {
    // Turning the fit off where it is not on does nothing, so a given width of 200 survives;
    // turning it off where it is on leaves no length at all.
    if (fits != (placement.Length(axis) == kAuto))
        SetLength(axis, fits ? std::optional(kAuto) : std::nullopt);
}

void RectTransform::Resolve() {
    for (const Axis axis : kAxes)
        Resolve(axis);
    Refresh();
    MarkLayoutDirty();
}

void RectTransform::Resolve(Axis axis) {
    const std::optional<float> length = placement.Length(axis);
    // Without an anchor of its own, an axis with a length is held at the parent's middle. This is
    // decided for each axis, so one can be centred while the other takes the default anchor.
    const Anchor anchor = placement.anchor.value_or(length ? Anchor::At(Vec2(0.5f)) : Anchor{});
    anchorMin[axis] = anchor.min[axis];
    anchorMax[axis] = anchor.max[axis];
    pivot[axis] = placement.pivot.value_or(glm::clamp(anchor.Center(), 0.0f, 1.0f))[axis];

    const bool isStretched = anchorMin[axis] != anchorMax[axis];
    fitsContent[axis] = !isStretched && length.value_or(kAuto) == kAuto;
    const float before = placement.margin.BottomLeft()[axis];
    const float after = placement.margin.TopRight()[axis];
    // A fitted axis keeps the size delta it has. Past both tests the length surely holds a value,
    // as an empty one counts as kAuto.
    if (isStretched)
        sizeDelta[axis] = -(before + after);
    else if (!fitsContent[axis])
        sizeDelta[axis] = *length;
    // Stretched with margins 10 and 30 and pivot 0.5, the position is -10 and the size delta -40,
    // which puts the edges at 10 and -30. At a point anchor, 0 takes the whole near margin and 1
    // the whole far one.
    const float towardsEnd = isStretched ? pivot[axis] : anchorMin[axis];
    anchoredPosition[axis] = placement.position[axis] + glm::mix(before, -after, towardsEnd);
}

void RectTransform::SetLayoutField(float& field, float value) {
    if (std::exchange(field, value) != value)
        MarkLayoutDirty();
}

void RectTransform::SetIgnoreLayout(bool value) {
    if (std::exchange(ignoreLayout, value) == value)
        return;
    MarkLayoutDirty();
    // The parent now has one child more or fewer to arrange.
    if (parentRect)
        parentRect->MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirty() {
    for (const Axis axis : kAxes)
        Layout::ContentChanged(*this, axis);
}

void RectTransform::Place(Axis axis, float start, float length) {
    const bool isAcross = axis == kHorizontal;
    // y runs up but `start` runs down from the top, hence the anchor at 1 and the minus signs:
    // start 10, length 40 and pivot 0.5 give -30, with the top edge at -10. The placement is left
    // alone, so what was asked for is not lost.
    anchorMin[axis] = anchorMax[axis] = isAcross ? 0 : 1;
    sizeDelta[axis] = length;
    anchoredPosition[axis] = isAcross ? start + length * pivot.x : -start - length * (1 - pivot.y);
    Refresh();
}

void RectTransform::OnFieldsChanged() {
    // No Resolve here: it would overwrite the anchors and offsets with values from the placement.
    Refresh();
    MarkLayoutDirty();
}

void RectTransform::OnAttached() {
    // Must come before FindParent, whose Refresh moves the object to where the anchored position
    // puts it.
    anchoredPosition = placement.position = Owner().LocalPosition();
    FindParent();
    // The children may have had their rectangles first.
    for (SceneObject* child : Owner().Children()) {
        if (const Ref<RectTransform> rect = child->Get<RectTransform>())
            rect->FindParent();
    }
}

void RectTransform::OnParentChanged() {
    // Told for every rectangle below the one that moved: one whose own parent holds its rectangle still has it, its
    // place in it and its layout, and only the moved one meets a new parent. A popup built ahead moves thousands.
    if (const RectTransform* parent = parentRect.Get(); parent && Owner().IsChildOf(parent->Owner()))
        return;
    FindParent();
}

void RectTransform::FindParent() {
    // A plain object between two rectangles gets one too, so that grouping objects needs no thought.
    const Ref<SceneObject> parent = Owner().Parent();
    const bool isInsideUi = parent && parent->GetInParents<RectTransform>();
    parentRect = isInsideUi ? &parent->Ensure<RectTransform>() : nullptr;
    Refresh();
    MarkLayoutDirty();
}

void RectTransform::OnMoved() {
    // Refresh's own move must not be taken for one from outside. Any other shifts the anchored
    // position by as much as the object is off its expected place; the nudge is part of that
    // place, so it is not absorbed.
    if (!isMovingOwner)
        SetAnchoredPosition(anchoredPosition + Vec2(Owner().LocalPosition()) - PivotInParent());
}

Rect RectTransform::ParentArea() const {
    return parentRect ? parentRect->GetRect() : Rect{Vec2(0), Vec2(0)};
}

Vec2 RectTransform::PivotInParent() const {
    const Rect area = ParentArea();
    // The area is in the parent's own space, with its origin at the parent's pivot: a parent 400
    // wide with pivot 0.5 starts at -200, so an anchor at 1 with position -20 gives 180.
    return area.min + area.size * glm::mix(anchorMin, anchorMax, pivot) + anchoredPosition + nudge;
}

void RectTransform::Refresh() {
    const Vec2 oldSize = std::exchange(actualSize, ParentArea().size * (anchorMax - anchorMin) + sizeDelta);
    if (const Vec3 position(PivotInParent(), Owner().LocalPosition().z); position != Owner().LocalPosition()) {
        isMovingOwner = true;
        Owner().SetLocalPosition(position);
        isMovingOwner = false;
    }
    // Children depend on this rectangle and not on where it lies, so a mere move ends here. A new
    // pivot shifts the rectangle's corner and does go on, even at the same size.
    if (std::exchange(areaGivenToChildren, GetRect()) == GetRect())
        return;
    for (SceneObject* child : Owner().Children()) {
        if (RectTransform* rect = child->Peek<RectTransform>())
            rect->Refresh();
    }
    for (const Axis axis : kAxes) {
        if (actualSize[axis] != oldSize[axis])
            Layout::Resized(*this, axis);
    }
    // Raised last, when the children have followed, so that listeners find them refreshed.
    if (actualSize != oldSize)
        onResized.Raise();
}

}  // namespace Engine
