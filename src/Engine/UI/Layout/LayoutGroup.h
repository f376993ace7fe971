#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

// What Row, Column and Grid share: they place their active children, and are as big as those need.
class LayoutGroup : public Component, public LayoutElement, public LayoutController {
public:
    const Edges& Padding() const { return padding; }
    void SetPadding(Edges value) { Change(padding, value); }

    int LayoutPriority() const final { return 10; }
    bool ControlsChildren() const final { return true; }
    void SetLayoutHorizontal() final { Arrange(kHorizontal); }
    void SetLayoutVertical() final { Arrange(kVertical); }

    void OnFieldsChanged() override { RectOf(*this).MarkLayoutDirty(); }

protected:
    explicit LayoutGroup(Vec2 alignment) : align(Anchor::At(alignment)) {}

    virtual void Arrange(Axis axis) = 0;

    std::vector<RectTransform*> Members() const;
    // With the member's margin.
    static LayoutSizes MeasureMember(RectTransform& member, Axis axis);
    static void PlaceMember(RectTransform& member, Axis axis, float start, float length);
    // Inside the padding.
    float Room(Axis axis) const;
    // Of something that long, from the left or top edge.
    float AlignedStart(Axis axis, float length) const;

    template <class Value>
    void Change(Value& field, const Value& value) {
        if (std::exchange(field, value) != value)
            OnFieldsChanged();
    }

private:
    void OnAttached() override { OnFieldsChanged(); }
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { OnFieldsChanged(); }

    Edges padding;
    Anchor align;  // where the content stands when there is room to spare

    DESCRIBE(LayoutGroup, Component, padding, align)
};

}  // namespace Engine
