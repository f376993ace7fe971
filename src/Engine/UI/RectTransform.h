#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"

#include <array>
#include <optional>

namespace Engine {

// The rectangle of a UI object, held to its parent's by two anchors. It drives the object's local position, which is
// where its pivot lies, and follows every change at once. y runs up. A new one fills its parent.
class RectTransform final : public Component {
public:
    // The width or the height has changed.
    Base::Event<> onResized;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    // The anchored position and the size delta stay as they are.
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return pivot; }
    // A stretched axis keeps its offsets, any other its anchored position.
    void SetPivot(Vec2 value);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    // The size beyond that of the anchored area.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    // From each anchor to its corner.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetSizeWithCurrentAnchors(Axis axis, float length);
    // A passing shift on top of the anchored position, which no layout undoes.
    void SetNudge(Vec2 value);

    Vec2 Size() const { return actualSize; }
    float Width() const { return actualSize.x; }
    float Height() const { return actualSize.y; }
    // In the object's own space.
    Rect GetRect() const { return {-actualSize * pivot, actualSize}; }
    // Lower left, upper left, upper right, lower right. Under a root canvas, world units are screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    // The upright box round the corners.
    Rect WorldRect() const;
    Vec2 ToLocal(Vec2 worldPoint) const;
    bool Contains(Vec2 worldPoint) const;

    Ref<RectTransform> ParentRect() const { return parentRect; }

    // --- The shorthands of templates (docs/ui-layout.md). Their order does not matter.

    void SetAnchor(Anchor value);
    void SetPosition(Vec2 value);
    void SetMargin(Edges value);
    // In a layout these are the size asked for. kAuto is the size of the content.
    static constexpr float kAuto = -1;
    void SetSize(Vec2 value);
    void SetWidth(float value) { SetLength(kHorizontal, value); }
    void SetHeight(float value) { SetLength(kVertical, value); }
    void SetFitWidth(bool fits) { SetFit(kHorizontal, fits); }
    void SetFitHeight(bool fits) { SetFit(kVertical, fits); }

    // --- Layout

    void SetFlex(float value) { SetLayoutField(flex, value); }
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    const Edges& Margin() const { return placement.margin; }
    bool HasAnchor() const { return placement.anchor.has_value(); }
    // Whether a size has been given, be it kAuto.
    bool HasLength(Axis axis) const { return placement.Length(axis).has_value(); }

    void MarkLayoutDirty();
    // For a layout group: `start` runs from the parent's left or top edge.
    void Place(Axis axis, float start, float length);

    void OnFieldsChanged() override;

private:
    friend class Layout;

    bool IsClearlyOutside(Vec2 worldPoint) const;

    // What has been asked for, from which the anchors and offsets are worked out.
    struct Placement {
        std::optional<Anchor> anchor;
        std::optional<Vec2> pivot;
        std::optional<float> width;
        std::optional<float> height;
        Vec2 position{0};
        Edges margin;

        std::optional<float>& Length(Axis axis) { return axis == kHorizontal ? width : height; }
        const std::optional<float>& Length(Axis axis) const { return axis == kHorizontal ? width : height; }

        DESCRIBE_RECORD(Placement, anchor, pivot, width, height, position, margin)
    };

    struct LayoutState {
        std::optional<LayoutSizes> measured;
        bool isDirty = false;
        bool isDirtyWithin = false;  // here or below
    };

    void OnAttached() override;
    void OnEnable() override { MarkLayoutDirty(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override { MarkLayoutDirty(); }
    void OnMoved() override;

    void FindParent();
    void SetLength(Axis axis, std::optional<float> value);
    void SetFit(Axis axis, bool fits);
    void SetLayoutField(float& field, float value);
    void Resolve();
    void Resolve(Axis axis);
    Rect ParentArea() const;
    Vec2 PivotInParent() const;
    void Resize(Axis axis, float length);
    void Refresh();

    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Placement placement;
    std::array<bool, 2> fitsContent{};

    float flex = 0;
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = 0;  // 0 is no limit
    float maxHeight = 0;
    bool ignoreLayout = false;

    Ref<RectTransform> parentRect;
    Vec2 actualSize{0};
    Rect areaGivenToChildren{Vec2(0), Vec2(0)};
    Vec2 nudge{0};
    bool isMovingOwner = false;
    std::array<LayoutState, 2> layout;

    DESCRIBE(RectTransform, Component, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, placement, fitsContent,
             flex, minWidth, minHeight, maxWidth, maxHeight, ignoreLayout, SetAnchorMin, SetAnchorMax, SetPivot,
             SetAnchoredPosition, SetSizeDelta, OffsetMin, SetOffsetMin, OffsetMax, SetOffsetMax, SetAnchor,
             SetPosition, SetMargin, Size, SetSize, Width, SetWidth, Height, SetHeight, SetFitWidth, SetFitHeight,
             nudge, SetNudge)
};

// The component's rectangle, added if the object has none.
inline RectTransform& RectOf(const Component& component) {
    return component.Owner().Ensure<RectTransform>();
}

}  // namespace Engine
