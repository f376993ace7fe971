#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace Engine {

// Children in equal cells, row after row.
class Grid final : public LayoutGroup {
public:
    Grid() : LayoutGroup({0.5f, 1}) {}

    LayoutSizes Measure(Axis axis) const override;

private:
    using MemberList = std::span<RectTransform* const>;

    void Arrange(Axis axis) override;
    float WantedCell(MemberList members, Axis axis) const;
    float Cell(MemberList members, Axis axis) const;
    int ColumnCount(MemberList members) const;
    int RowCount(MemberList members) const;
    float Extent(int cells, float cell, Axis axis) const;

    Vec2 cellSize{0};  // 0 is the largest child's size, or, across a set number of columns, an equal share
    Vec2 spacing{0};
    int columns = 0;             // 0 is as many as fit
    bool alignsLastRow = false;  // a row that is not full follows `align` by itself

    DESCRIBE(Grid, LayoutGroup, cellSize, spacing, columns, alignsLastRow)
};

}  // namespace Engine
