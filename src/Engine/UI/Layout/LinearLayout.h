#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace Engine {

// Children one after another. Those with `flex` share what the others leave; when room is short, the others shrink
// towards their minimum.
class LinearLayout : public LayoutGroup {
public:
    LayoutSizes Measure(Axis axis) const override;
    // The last child first.
    bool IsReversed() const { return reverse; }
    void SetReversed(bool value) { Change(reverse, value); }

protected:
    LinearLayout(Axis direction, Vec2 alignment, bool stretch)
        : LayoutGroup(alignment), direction(direction), stretch(stretch) {}

private:
    void Arrange(Axis axis) override;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
    float Gaps(size_t memberCount) const;

    Axis direction;
    float spacing = 0;
    bool stretch;  // children without a size of their own fill the layout across
    bool reverse = false;

    DESCRIBE(LinearLayout, LayoutGroup, spacing, stretch, reverse)
};

// From left to right, centred.
class Row final : public LinearLayout {
public:
    Row() : LinearLayout(kHorizontal, {0.5f, 0.5f}, false) {}
};

// From the top down, each child as wide as the column.
class Column final : public LinearLayout {
public:
    Column() : LinearLayout(kVertical, {0.5f, 1}, true) {}
};

}  // namespace Engine
